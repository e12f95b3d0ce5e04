// Corvalen with the keyboard alone and with a screen reader: what the accessibility interface
// reports for every control that takes the focus and for the painted labels, the value boxes
// read whole, what is said once at the end of a dive and at Stop (and never during the ticks),
// the marks shown as they are placed, the Tab order, the focus after each run command, Enter
// and Space on a button, the arrows in Mare and Lago.
#include "divefixture.h"

#include "shell/testing/accessprobe.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/valuebox.h"
#include "shell/window/formwindow.h"

#include <QTest>

using namespace divetest;
using namespace accessprobe;

class TestDiveAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shell::installFontSubstitutes(); }
    void controlsReportRoleNameAndState_data();
    void controlsReportRoleNameAndState();
    void cliffNamesTheWaterChosen_data();
    void cliffNamesTheWaterChosen();
    void comboKeepsItsLabelNameWhateverItShows();
    void windowIsAFrameAndTheSceneReadsItsLabels();
    void unitsReadWithTheirBoxes();
    void tabWalksInReadingOrderFromStart();
    void aWholeLessonRunsWithSpaceAlone();
    void runCommandsHandTheFocusOverDirectly();
    void endOfRunLeavesAFocusInAParameterBox();
    void enterOrSpaceClicksTheFocusedButton_data();
    void enterOrSpaceClicksTheFocusedButton();
    void arrowsMoveTheChoiceOfWater_data();
    void arrowsMoveTheChoiceOfWater();
    void readOnlyBoxTakesTheFocusWithoutSelection();
    void valueBoxesReadWhole_data();
    void valueBoxesReadWhole();
    void theEndIsSaidOnce();
    void theEndSaysTheMarksOnShow_data();
    void theEndSaysTheMarksOnShow();
    void stopSaysWhereTheBalloonIs();
    void speedListShowsItsEntryAsSelectedText();
    void correctedMaxDepthIsSaidOnce_data();
    void correctedMaxDepthIsSaidOnce();
};

void TestDiveAccess::controlsReportRoleNameAndState_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("checked");
    const int text = QAccessible::EditableText;
    const int button = QAccessible::PushButton;
    const int radio = QAccessible::RadioButton;
    QTest::newRow("Mare") << "Option1" << radio << "Mare" << false << true;
    QTest::newRow("Lago") << "Option2" << radio << "Lago" << false << false;
    QTest::newRow("density") << "RhoText" << text << "Densità, chilogrammi per metro cubo" << false
                             << false;
    QTest::newRow("max depth") << "ProfMaxText" << text << "Profondità max, metri" << false
                               << false;
    QTest::newRow("speed") << "Combo1" << int(QAccessible::ComboBox) << "Velocità" << false
                           << false;
    QTest::newRow("Start") << "StartButton" << button << "Start" << false << false;
    QTest::newRow("Continua") << "ContinuaButton" << button << "Continua" << false << false;
    QTest::newRow("marks") << "Check1" << int(QAccessible::CheckBox)
                           << "Visualizza V mezzi e V quarti" << false << false;
    QTest::newRow("?") << "About" << button << "Informazioni" << false << false;
    QTest::newRow("depth") << "ProfonditàText" << text << "Profondità, metri" << true << false;
    QTest::newRow("pressure") << "PressioneText" << text << "Pressione, atmosfere" << true << false;
    QTest::newRow("radius") << "ErreText" << text << "Raggio, centimetri" << true << false;
    QTest::newRow("volume") << "VolumeText" << text << "Volume, centimetri cubi" << true << false;
    QTest::newRow("cliff") << "Picture1" << int(QAccessible::Graphic) << "La scogliera, sul mare"
                           << false << false;
    QTest::newRow("frame") << "Frame1" << int(QAccessible::Grouping) << "Parametri" << false
                           << false;
}

void TestDiveAccess::controlsReportRoleNameAndState() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(bool, checked);
    auto form = loadedForm();
    shell::FormView view(*form);
    QAccessibleInterface* iface = of(view, control.toUtf8().constData());
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(bool(iface->state().readOnly), readOnly);
    QCOMPARE(bool(iface->state().checked), checked);
}

void TestDiveAccess::cliffNamesTheWaterChosen_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name");
    QTest::newRow("the lake chosen names the lake") << "Option2"
                                                    << "La scogliera, sul lago";
    QTest::newRow("the sea again names the sea") << "Option1"
                                                 << "La scogliera, sul mare";
}

void TestDiveAccess::cliffNamesTheWaterChosen() {
    QFETCH(QString, option);
    QFETCH(QString, name);
    auto form = loadedForm();
    shell::FormView view(*form);
    form->get<shell::OptionButton>("Option2").click();
    form->get<shell::OptionButton>(option.toUtf8().constData()).click();
    QCOMPARE(of(view, "Picture1")->text(QAccessible::Name), name);
}

void TestDiveAccess::comboKeepsItsLabelNameWhateverItShows() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QAccessibleInterface* speed = of(view, "Combo1");
    QCOMPARE(speed->text(QAccessible::Value), QString("4"));
    form->get<shell::ComboBox>("Combo1").setText("6");
    QCOMPARE(speed->text(QAccessible::Name), QString("Velocità"));
    QCOMPARE(speed->text(QAccessible::Value), QString("6"));
}

void TestDiveAccess::windowIsAFrameAndTheSceneReadsItsLabels() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Corvalen"));
    QAccessibleInterface* scene = canvasOf(view, nullptr);
    QCOMPARE(scene->role(), QAccessible::Canvas);
    QVERIFY(scene->text(QAccessible::Name).startsWith("Scena, "));
    QVERIFY(!scene->state().focusable);
    // The depth scale, top to bottom; the marks are hidden until a tick places them.
    QCOMPARE(visibleLabels(scene),
             QStringList({"0 metri", "-10 metri", "-20 metri", "-30 metri", "-40 metri"}));
    form->get<shell::CheckBox>("Check1").click();
    click(*form, "StartButton");
    tick(*form, 700);
    QVERIFY(visibleLabels(scene).contains("V mezzi"));
    // A label reports where it is painted, on the screen.
    QAccessibleInterface* top = scene->child(0);
    const QRect place = top->rect();
    QCOMPARE(place.topLeft(), view.window()->mapToGlobal(QPoint(4710 / 15, 810 / 15)));
    QCOMPARE(scene->childAt(place.center().x(), place.center().y()), top);
    QCOMPARE(top->parent(), scene);
}

// The labels and units beside the boxes read in words, each the label of its box, so that a
// screen reader reads them with the box's name and not again on entering the frame; the same
// for the rest of the check box's caption. The small "3" over "[ cm  ]" of the volume belongs to
// it, not to the radius just above.
void TestDiveAccess::unitsReadWithTheirBoxes() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    QAccessibleInterface* values = canvasOf(view, "Frame2");
    QCOMPARE(visibleLabels(values),
             QStringList({"Profondità", "metri", "Pressione", "atmosfere", "Raggio", "centimetri",
                          "Volume", "centimetri cubi"}));
    const QStringList boxes = {"ProfonditàText", "ProfonditàText", "PressioneText", "PressioneText",
                               "ErreText",       "ErreText",       "VolumeText",    "VolumeText"};
    for (int i = 0; i < values->childCount(); ++i)
        QCOMPARE(labelled(values->child(i)), of(view, boxes[i].toUtf8().constData()));
    QCOMPARE(of(view, "VolumeText")->relations(QAccessible::Label).size(), 0); // its own name
    QCOMPARE(visibleLabels(canvasOf(view, "Frame1")),
             QStringList(
                 {"Densità", "chilogrammi per metro cubo", "Profondità max", "metri", "Velocità"}));
    QAccessibleInterface* marks = canvasOf(view, "Frame3");
    QCOMPARE(labelled(marks->child(0)), of(view, "Check1"));
    QCOMPARE(of(view, "ErreText")->text(QAccessible::Name), QString("Raggio, centimetri"));
}

void TestDiveAccess::tabWalksInReadingOrderFromStart() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    // Stop and Continua are disabled in Ready; Tab stops only at the chosen one of Mare and Lago.
    QCOMPARE(tabWalk(view),
             QStringList({"StartButton", "ResetButton", "Check1", "About", "ProfonditàText",
                          "PressioneText", "ErreText", "VolumeText", "Option1", "RhoText",
                          "ProfMaxText", "Combo1"}));
}

void TestDiveAccess::aWholeLessonRunsWithSpaceAlone() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    auto space = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); };
    space();
    QCOMPARE(runState(*form), QString("Running"));
    QCOMPARE(focused(view), QString("StopButton"));
    tick(*form, 3);
    space();
    QCOMPARE(runState(*form), QString("Stopped"));
    QCOMPARE(focused(view), QString("ContinuaButton"));
    space();
    QCOMPARE(runState(*form), QString("Running"));
    QCOMPARE(focused(view), QString("StopButton"));
    runToEnd(*form);
    QCOMPARE(runState(*form), QString("Finished"));
    QCOMPARE(focused(view), QString("ResetButton"));
    space();
    QCOMPARE(runState(*form), QString("Ready"));
    QCOMPARE(focused(view), QString("StartButton"));
    space();
    QCOMPARE(runState(*form), QString("Running"));
}

// A screen reader says every control that takes the focus: a run button that disables itself
// hands the focus straight to the next run button, never through another control on the way.
void TestDiveAccess::runCommandsHandTheFocusOverDirectly() {
    auto form = loadedForm();
    QStringList stops; // outlives the window, which still moves the focus as it closes
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    QObject::connect(qApp, &QApplication::focusChanged, view.window(),
                     [&](QWidget*, QWidget* now) { stops << (now ? now->objectName() : "none"); });
    auto press = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::processEvents(); // what the event loop does between two key presses
    };
    press(); // Start
    press(); // Stop
    press(); // Continua
    runToEnd(*form);
    QCOMPARE(focused(view), QString("ResetButton")); // the frame that shows the end has come
    press();                                         // Reset
    QCOMPARE(stops, (QStringList{"StopButton", "ContinuaButton", "StopButton", "ResetButton",
                                 "StartButton"}));
}

void TestDiveAccess::endOfRunLeavesAFocusInAParameterBox() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    form->get<shell::TextBox>("ProfMaxText").setText("2");
    click(*form, "StartButton");
    view.widget("RhoText")->setFocus(Qt::MouseFocusReason);
    runToEnd(*form);
    QCOMPARE(runState(*form), QString("Finished"));
    QCOMPARE(focused(view), QString("RhoText"));
}

void TestDiveAccess::enterOrSpaceClicksTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestDiveAccess::enterOrSpaceClicksTheFocusedButton() {
    QFETCH(int, key);
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    QCOMPARE(focused(view), QString("StartButton"));
    QTest::keyClick(view.widget("StartButton"), Qt::Key(key));
    QCOMPARE(runState(*form), QString("Running"));
    QTest::keyClick(view.widget("StopButton"), Qt::Key(key));
    QCOMPARE(runState(*form), QString("Stopped"));
}

void TestDiveAccess::arrowsMoveTheChoiceOfWater_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Left, around") << int(Qt::Key_Left);
    QTest::newRow("Up, around") << int(Qt::Key_Up);
}

void TestDiveAccess::arrowsMoveTheChoiceOfWater() {
    QFETCH(int, key);
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    view.widget("Option1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view.widget("Option1"), Qt::Key(key));
    QVERIFY(form->get<shell::OptionButton>("Option2").value());
    QCOMPARE(form->Density, 1000.0);
    QCOMPARE(text(*form, "RhoText").trimmed(), QString("1000"));
    QCOMPARE(focused(view), QString("Option2"));
    QVERIFY(of(view, "Option2")->state().checked);
    QVERIFY(!of(view, "Option1")->state().checked);
    QTest::keyClick(view.widget("Option2"), Qt::Key(key)); // and back, around the group of two
    QVERIFY(form->get<shell::OptionButton>("Option1").value());
    QCOMPARE(form->Density, 1025.0);
    QCOMPARE(focused(view), QString("Option1"));
}

void TestDiveAccess::readOnlyBoxTakesTheFocusWithoutSelection() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    view.widget("About")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(view.widget("About"), Qt::Key_Tab);
    QCOMPARE(focused(view), QString("ProfonditàText"));
    auto* box = qobject_cast<shell::ValueBox*>(view.widget("ProfonditàText"));
    QVERIFY(box);
    QVERIFY(!box->hasSelectedText());
    QVERIFY(of(view, "ProfonditàText")->state().focused);
}

void TestDiveAccess::valueBoxesReadWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    // After a dive to 20 m in a lake; each box with the caret at its start, middle and end.
    const std::pair<const char*, const char*> boxes[] = {{"ProfonditàText", "20,0"},
                                                         {"PressioneText", "2,96"},
                                                         {"ErreText", "3,43"},
                                                         {"VolumeText", "16,88"},
                                                         {"RhoText", "1000"}};
    for (const auto& [box, shown] : boxes)
        for (const int caret : {0, int(qstrlen(shown)) / 2, int(qstrlen(shown))})
            QTest::addRow("%s at %d", box, caret) << box << QString::fromUtf8(shown) << caret;
}

// A screen reader builds the line it says from the runs of attributes: one run over the whole
// text, wherever the caret stands, or the last character is lost ("16,8" for "16,88").
void TestDiveAccess::valueBoxesReadWhole() {
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    auto form = loadedForm();
    form->get<shell::OptionButton>("Option2").click(); // a lake
    form->get<shell::TextBox>("ProfMaxText").setText("20");
    click(*form, "StartButton");
    runToEnd(*form);
    shell::FormView view(*form);
    QAccessibleTextInterface* t = of(view, box.toUtf8().constData())->textInterface();
    QVERIFY(t);
    t->setCursorPosition(caret);
    QCOMPARE(t->cursorPosition(), caret);
    QCOMPARE(t->text(0, t->characterCount()), shown);
    int start = -1, end = -1;
    QCOMPARE(t->textAtOffset(caret, QAccessible::LineBoundary, &start, &end), shown);
    for (int offset = 0; offset < shown.size(); ++offset) {
        t->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, int(shown.size()));
    }
    if (caret < shown.size())
        QCOMPARE(t->textAtOffset(caret, QAccessible::WordBoundary, &start, &end), shown);
}

// At the end of a dive the window says the values once, in reading order with the units in
// words, and nothing during the ticks; Reset says nothing more.
void TestDiveAccess::theEndIsSaidOnce() {
    auto form = loadedForm();
    form->get<shell::OptionButton>("Option2").click(); // a lake
    form->get<shell::TextBox>("ProfMaxText").setText("20");
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    QTest::keyClick(view.widget("StartButton"), Qt::Key_Space);
    for (int i = 0; i < 150; ++i) {
        tick(*form);
        QCoreApplication::processEvents();
    }
    QCOMPARE(said(view), QString());
    runToEnd(*form);
    QTRY_COMPARE(said(view), QString("Profondità 20,0 metri, pressione 2,96 atmosfere, raggio "
                                     "3,43 centimetri, volume 16,88 centimetri cubi"));
    QCOMPARE(focused(view), QString("ResetButton"));
}

void TestDiveAccess::theEndSaysTheMarksOnShow_data() {
    QTest::addColumn<bool>("marks");
    QTest::addColumn<QString>("ticks"); // a whole dive, or the ticks before Stop
    QTest::addColumn<QString>("said");
    QTest::newRow("the end of a dive with the marks on says both depths")
        << true << "all"
        << "Profondità 40,0 metri, pressione 5,02 atmosfere, raggio 2,88 centimetri, volume "
           "9,96 centimetri cubi, V mezzi a 10,0 metri, V quarti a 29,9 metri";
    QTest::newRow("a stop past the half mark says that one")
        << true << "150"
        << "Profondità 15,0 metri, pressione 2,51 atmosfere, raggio 3,62 centimetri, volume "
           "19,93 centimetri cubi, V mezzi a 10,0 metri";
    QTest::newRow("the marks off say no depth")
        << false << "all"
        << "Profondità 40,0 metri, pressione 5,02 atmosfere, raggio 2,88 centimetri, volume "
           "9,96 centimetri cubi";
}

// With "Visualizza V/2 e V/4" ticked, the sentence at the end or at Stop gives the depths that
// the window marks.
void TestDiveAccess::theEndSaysTheMarksOnShow() {
    QFETCH(bool, marks);
    QFETCH(QString, ticks);
    QFETCH(QString, said);
    auto form = loadedForm();
    if (marks)
        form->get<shell::CheckBox>("Check1").click();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    QTest::keyClick(view.widget("StartButton"), Qt::Key_Space);
    if (ticks == u"all") {
        runToEnd(*form);
    } else {
        tick(*form, ticks.toInt() + 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Stop
    }
    QTRY_COMPARE(accessprobe::said(view), said);
}

void TestDiveAccess::stopSaysWhereTheBalloonIs() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    QTest::keyClick(view.widget("StartButton"), Qt::Key_Space);
    tick(*form, 101);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Stop
    QTRY_COMPARE(said(view), QString("Profondità 10,0 metri, pressione 2,01 atmosfere, raggio "
                                     "3,90 centimetri, volume 24,93 centimetri cubi"));
    QCOMPARE(focused(view), QString("ContinuaButton"));
}

// A dropdown list's entry is its text, selected as the list shows it: a screen reader says the
// entry with the label on focus, and each new entry that arrives while the list has the focus.
void TestDiveAccess::speedListShowsItsEntryAsSelectedText() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QAccessibleInterface* speed = of(view, "Combo1");
    QAccessibleTextInterface* t = speed->textInterface();
    QVERIFY(t);
    QCOMPARE(t->text(0, t->characterCount()), QString("4"));
    int start = -1, end = -1;
    t->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 1));
    t->attributes(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 1));
    form->get<shell::ComboBox>("Combo1").setText("6");
    QCOMPARE(t->text(0, t->characterCount()), QString("6"));
    QCOMPARE(speed->text(QAccessible::Name), QString("Velocità"));
    QVERIFY(!speed->state().readOnly);
}

void TestDiveAccess::correctedMaxDepthIsSaidOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leave"); // Tab away after typing
    QTest::addColumn<QString>("said");
    QTest::newRow("too deep") << "99" << false << "Profondità max, metri, 40,0";
    QTest::newRow("no number") << "abc" << true << "Profondità max, metri, 40,0";
    QTest::newRow("too shallow") << "0" << false << "Profondità max, metri, 1,0";
    QTest::newRow("kept, in its own form") << "25" << true << "";
    QTest::newRow("kept while typing") << "2" << false << "";
}

// A sighted user sees the box change; a screen reader hears the corrected value once.
void TestDiveAccess::correctedMaxDepthIsSaidOnce() {
    QFETCH(QString, typed);
    QFETCH(bool, leave);
    QFETCH(QString, said);
    auto form = loadedForm();
    shell::FormView view(*form);
    QVERIFY(showActive(view));
    QWidget* box = view.widget("ProfMaxText");
    QVERIFY(of(view, "ProfMaxText")); // as a screen reader holds it
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
    if (leave)
        QTest::keyClick(box, Qt::Key_Tab);
    QTest::qWait(50);
    QCOMPARE(accessprobe::said(view), said);
}

QTEST_MAIN(TestDiveAccess)
#include "tst_dive_access.moc"
