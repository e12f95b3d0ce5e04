// Velmora with the keyboard alone and with a screen reader: roles, names and states of the
// controls that take the focus and of the painted labels, the Tab order, the focus through a
// lesson, and the arrows in Mare and Lago.
#include "velmoradriver.h"

#include "shell/testing/accessprobe.h"
#include "shell/widgets/fonts.h"

#include <QTest>

using namespace accessprobe;

// Builds a form with VelmoraDriver, wraps it in a FormView and compares what the accessible
// interfaces, the focus and the announcements report with fixed Italian texts. The driver is
// created before the view because the view is made from the driver's form. Tests that press keys
// or ask for the focus go through showActive first, since the focus needs an active window. The
// body sinks when a test asks the driver for ticks, and the numbers in the expected texts follow
// from how many were asked for.
class TestBuoyancyAccess : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the substitutes are in place before a view
    // is built.
    void initTestCase() { shell::installFontSubstitutes(); }
    void controlsReportRoleNameAndState_data();
    void controlsReportRoleNameAndState();
    void windowIsAFrameAndItsLabelsRead();
    void tabWalksInReadingOrderFromStart();
    void aWholeLessonRunsWithSpaceAlone();
    void arrowOnMareChoosesLago();
    void theEndSaysWhereTheBodyIs_data();
    void theEndSaysWhereTheBodyIs();
    void stopSaysTheValuesAlone();
};

// The rows describe the form as loaded: legno in sea water at speed 3, with nothing displaced yet.
// An empty value means that the value is not compared, as for the radio button and the push
// button.
void TestBuoyancyAccess::controlsReportRoleNameAndState_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("readOnly");
    const int text = QAccessible::EditableText;
    const int combo = QAccessible::ComboBox;
    QTest::newRow("Mare") << "Option1" << int(QAccessible::RadioButton) << "Mare"
                          << "" << false;
    QTest::newRow("density") << "RhoText" << text << "Densità, chilogrammi per metro cubo"
                             << "1025" << false;
    QTest::newRow("material") << "Combo2" << combo << "Materiale"
                              << "legno" << false;
    QTest::newRow("speed") << "Combo1" << combo << "Velocità"
                           << "3" << false;
    QTest::newRow("Reset") << "ResetButton" << int(QAccessible::PushButton) << "Reset"
                           << "" << false;
    QTest::newRow("body weight") << "PesoCorpoText" << text << "Peso corpo, chilogrammi"
                                 << "9,0" << true;
    QTest::newRow("water weight") << "PesoAcquaSpostText" << text
                                  << "Peso acqua spostata, chilogrammi"
                                  << "0" << true;
    QTest::newRow("force") << "ForzaVelmoraText" << text << "Forza di Velmora, newton"
                           << "0" << true;
}

void TestBuoyancyAccess::controlsReportRoleNameAndState() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, readOnly);
    VelmoraDriver v;
    shell::FormView view(v.form);
    QAccessibleInterface* iface = of(view, control.toUtf8().constData());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A control with a text interface is read through it, and one without gives its Value text
    // instead. The text is trimmed, so padding in a box does not count.
    if (!value.isEmpty()) {
        QAccessibleTextInterface* t = iface->textInterface();
        const QString shown = t ? t->text(0, t->characterCount()) : iface->text(QAccessible::Value);
        QCOMPARE(shown.trimmed(), value);
    }
    QCOMPARE(bool(iface->state().readOnly), readOnly);
    // Holds for the read-only boxes too: a keyboard user must be able to reach the results to have
    // them read.
    QVERIFY(iface->state().focusable);
}

void TestBuoyancyAccess::windowIsAFrameAndItsLabelsRead() {
    VelmoraDriver v;
    shell::FormView view(v.form);
    QVERIFY(showActive(view));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Principio di Velmora"));
    // The prefix alone is compared, which leaves the rest of the scene's description free to
    // change.
    QVERIFY(canvasOf(view, nullptr)->text(QAccessible::Name).startsWith("Scena, "));
    // In words, each the label of its box: read with the box's name, not again on entering the
    // frame ("Peso acqua spostata" has words enough to be taken for a text of its own).
    QCOMPARE(visibleLabels(canvasOf(view, "Frame1")),
             QStringList({"Densità", "chilogrammi per metro cubo", "Materiale", "Velocità"}));
    QAccessibleInterface* values = canvasOf(view, "Frame2");
    QCOMPARE(visibleLabels(values), QStringList({"Peso corpo", "chilogrammi", "Peso acqua spostata",
                                                 "chilogrammi", "Forza di Velmora", "newton"}));
    // These are positions among the frame's children, so a child added before them shifts the
    // indexes.
    QCOMPARE(labelled(values->child(2)), of(view, "PesoAcquaSpostText"));
    QCOMPARE(labelled(values->child(5)), of(view, "ForzaVelmoraText"));
}

void TestBuoyancyAccess::tabWalksInReadingOrderFromStart() {
    VelmoraDriver v;
    shell::FormView view(v.form);
    QVERIFY(showActive(view));
    // Stop, Continua and Reset are missing because they are disabled before a run, and Option2
    // because the two waters form one Tab stop, held by the chosen Option1.
    QCOMPARE(tabWalk(view),
             QStringList({"StartButton", "About", "PesoCorpoText", "PesoAcquaSpostText",
                          "ForzaVelmoraText", "Option1", "RhoText", "Combo2", "Combo1"}));
}

void TestBuoyancyAccess::aWholeLessonRunsWithSpaceAlone() {
    VelmoraDriver v;
    shell::FormView view(v.form);
    QVERIFY(showActive(view));
    // The key goes to whatever has the focus, not to a named button, so each press works only if
    // the previous step left the focus on the right control.
    auto spaceThenFocus = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        return focused(view);
    };
    QCOMPARE(spaceThenFocus(), QString("StopButton"));
    v.ticks(5);
    QCOMPARE(spaceThenFocus(), QString("ContinuaButton"));
    QCOMPARE(spaceThenFocus(), QString("StopButton"));
    // Reaching the end disables the focused Stop button, so the focus has to move on to Reset by
    // itself. A positive tick count shows that Continua had really resumed the run.
    QVERIFY(v.runToEnd() > 0);
    QCOMPARE(focused(view), QString("ResetButton"));
    QCOMPARE(spaceThenFocus(), QString("StartButton"));
    // Reset leads back to the ready state without starting; the next Space, on Start, does that.
    QVERIFY(v.running() == false);
    QCOMPARE(spaceThenFocus(), QString("StopButton"));
    QVERIFY(v.running());
}

void TestBuoyancyAccess::arrowOnMareChoosesLago() {
    VelmoraDriver v;
    shell::FormView view(v.form);
    QVERIFY(showActive(view));
    view.widget("Option1")->setFocus(Qt::TabFocusReason);
    // The arrow key must choose the water as well as move the focus, so the density and its box
    // are checked along with the option.
    QTest::keyClick(view.widget("Option1"), Qt::Key_Right);
    QVERIFY(v.get<shell::OptionButton>("Option2").value());
    QCOMPARE(v.form.WaterDensity, 1000.0);
    QCOMPARE(v.text("RhoText").trimmed(), QString("1000"));
    QCOMPARE(focused(view), QString("Option2"));
}

void TestBuoyancyAccess::theEndSaysWhereTheBodyIs_data() {
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("said");
    // A floating body shows its own weight as displaced water: 9,0 kg, and 9,0 × 9.81 = 88,3 N.
    QTest::newRow("floats") << "legno"
                            << "Peso corpo 9,0 chilogrammi, peso acqua spostata 9,0 chilogrammi, "
                               "forza di Velmora 88,3 newton, il corpo galleggia";
    // Piombo weighs more than the 18,0 kg that the whole body displaces, so the boxes stop there
    // and the ending names the bottom instead.
    QTest::newRow("on the bottom")
        << "piombo"
        << "Peso corpo 25,0 chilogrammi, peso acqua spostata 18,0 chilogrammi, forza di Velmora "
           "176,7 newton, il corpo è sul fondo";
}

// Once, at the end of the run, after the focus has moved to Reset.
void TestBuoyancyAccess::theEndSaysWhereTheBodyIs() {
    QFETCH(QString, material);
    QFETCH(QString, said);
    VelmoraDriver v;
    v.pick("Combo2", material);
    shell::FormView view(v.form);
    QVERIFY(showActive(view));
    QTest::keyClick(view.widget("StartButton"), Qt::Key_Space);
    // After 20 ticks the body has sunk 200 twips and still hangs above the water. Events are
    // processed before the check so that an announcement already queued would show up in it.
    v.ticks(20);
    QCoreApplication::processEvents();
    QCOMPARE(accessprobe::said(view), QString());
    QVERIFY(v.runToEnd() > 0);
    // The announcement may come through the event loop after the last tick, so the comparison is
    // retried until it holds or times out.
    QTRY_COMPARE(accessprobe::said(view), said);
    QCOMPARE(focused(view), QString("ResetButton"));
}

void TestBuoyancyAccess::stopSaysTheValuesAlone() {
    VelmoraDriver v;
    shell::FormView view(v.form);
    QVERIFY(showActive(view));
    QTest::keyClick(view.widget("StartButton"), Qt::Key_Space);
    // With 50 ticks the lower edge is 125 twips under water, which gives 2,1 kg and 20,2 N. The
    // text has no ending about where the body is, since the run is stopped and not over.
    v.ticks(50);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_COMPARE(accessprobe::said(view), QString("Peso corpo 9,0 chilogrammi, peso acqua spostata "
                                                  "2,1 chilogrammi, forza di Velmora 20,2 newton"));
}

// Widgets and keyboard focus need a QApplication, which this macro creates.
QTEST_MAIN(TestBuoyancyAccess)
#include "tst_buoyancy_access.moc"
