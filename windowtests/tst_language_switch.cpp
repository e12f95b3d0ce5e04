// The teacher's "Lingua" menu changes the language of a running program at once: the main window,
// its menu and the open graph speak the new language, while the run, every value, every choice
// and the open graph stay as they were; the choice is remembered for the next start. What the
// model and the tools wrote before the change (a kept run's name, a picture's description, a
// readout) speaks the new language too, without waiting for its next change.
#include "programwindows.h"

#include "shell/app/display.h"
#include "shell/app/language.h"
#include "shell/model/application.h"
#include "shell/model/numbertext.h"
#include "shell/teacher/graphview.h"
#include "shell/teacher/graphwindow.h"
#include "shell/teacher/tablewindow.h"
#include "shell/teacher/teachertools.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

// QTest keeps the cells of a data column by their meta type, so a function can be a column's value
// once its type is declared here.
Q_DECLARE_METATYPE(std::function<std::unique_ptr<shell::Form>()>)

// What a case does to a running program before the language changes, and how it reads the text
// it follows.
using Prepare = std::function<void(shell::FormWindow&, shell::TeacherTools&)>;
using Read = std::function<QString(shell::FormWindow&, shell::TeacherTools&)>;
// Prepare and Read differ in their return type and so are two meta types; a row that gives a bare
// lambda or function name must wrap it in the right one, since QTest checks a cell's type against
// its column.
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Read)

namespace {

// What a run has made of the window: each box's text, each choice, what can be pressed, and
// whether the clock runs.
QStringList stateOf(const shell::Form& form) {
    // One entry for each control, in the form's own order: an enabled text box A holding 12 gives
    // "A=12 on". Captions are left out on purpose, since the language changes them; that is what
    // lets the lists taken before and after a switch be compared for equality.
    QStringList state;
    for (const auto& c : form.controls()) {
        QString s = c->name() + u'=';
        switch (c->kind()) {
        case shell::Kind::TextBox:
            s += static_cast<const shell::TextBox&>(*c).text();
            break;
        case shell::Kind::ComboBox:
            s += QString::number(static_cast<const shell::ComboBox&>(*c).listIndex());
            break;
        case shell::Kind::OptionButton:
            s += QString::number(static_cast<const shell::OptionButton&>(*c).value());
            break;
        case shell::Kind::CheckBox:
            s += QString::number(static_cast<const shell::CheckBox&>(*c).value());
            break;
        // A timer is described twice: whether it runs here, and whether it is enabled in the
        // ending that all kinds share.
        case shell::Kind::Timer:
            s += QString::number(static_cast<const shell::Timer&>(*c).isRunning());
            break;
        default:
            break;
        }
        // Kinds without a case above, such as buttons and labels, still get an entry with their
        // name and whether they can be used, so a switch that enables a button shows as a
        // difference.
        state << s + (c->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    return state;
}

// Chooses the language from the teacher's menu, as a click on its entry does.
void choose(shell::TeacherTools& tools, const QString& code) {
    // The entries are found by object name, "language_en" for "en", and not by their text;
    // findChild searches submenus too, so the entry may stand at any depth under the menu.
    auto* entry = tools.menu().findChild<QAction*>(QStringLiteral("language_") + code);
    // QVERIFY2 returns from this helper alone: after a missing entry the failure is recorded, but
    // the calling test goes on to its next check.
    QVERIFY2(entry, qPrintable(code));
    entry->trigger();
    // Language changes that were posted wait for the event loop, which a test function does not
    // run by itself. They are delivered first, to all receivers, and then whatever their handlers
    // posted in turn is processed, so the caller can read the new texts at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// Finds a window by its whole label, such as "Corvalen" or "Corvalen, about", and opens it. An
// unknown label gives null, which the caller has to check before it uses the form.
std::unique_ptr<shell::Form> openProgram(const QString& name) {
    for (const windowtests::ProgramWindow& w : windowtests::programWindows())
        if (QString::fromStdString(w.label) == name)
            return w.open();
    return nullptr;
}

// Presses the button through the model, with no mouse event, so it needs no widget under the
// pointer.
void click(shell::Form& form, const char* button) {
    form.get<shell::CommandButton>(button).click();
}

// Ticks the clock until the run ends.
void runToTheEnd(shell::Form& form) {
    // The run's end is read from the clock being disabled. Firing it by hand spends no real time
    // between ticks, and the limit of 5000 keeps a run that does not end from hanging the test; at
    // the limit the function returns without a failure.
    auto& clock = form.get<shell::Timer>("Timer1");
    for (int tick = 0; tick < 5000 && clock.isEnabled(); ++tick)
        clock.fire();
}

// A run to the end, then another from the start once `change` has changed what it runs with:
// the first is kept to compare, and the graph shows both.
Prepare twoRuns(std::function<void(shell::Form&)> change) {
    // Nothing runs yet: the steps are stored in the row and carried out when the test calls them
    // with its window, so `change` is moved into the lambda to outlive this call.
    return [change = std::move(change)](shell::FormWindow& window, shell::TeacherTools& tools) {
        shell::Form& form = window.form();
        click(form, "StartButton");
        runToTheEnd(form);
        click(form, "ResetButton");
        // The change comes after the reset and before the second start, so the first run is
        // complete under the old choice and the second runs wholly under the new one.
        change(form);
        click(form, "StartButton");
        runToTheEnd(form);
        tools.showGraph();
    };
}

// Gives a reference, so the empty graph has to be static to outlive the call. It stands in when
// the graph window is not open or holds no GraphView named "graph"; the readers below then return
// empty text and the comparison fails instead of a null pointer being followed.
const shell::Graph& graphShown(shell::TeacherTools& tools) {
    static const shell::Graph none;
    const auto* view = tools.graphWindow()
                           ? dynamic_cast<const shell::GraphView*>(
                                 tools.graphWindow()->findChild<QWidget*>(QStringLiteral("graph")))
                           : nullptr;
    return view ? view->graph() : none;
}

// Names of several kept curves are joined, so a second kept curve would also fail a row that
// expects one name.
QString keptCurveNames(shell::FormWindow&, shell::TeacherTools& tools) {
    QStringList names;
    for (const shell::GraphCurve& curve : graphShown(tools).curves)
        if (curve.kept)
            names << curve.name;
    return names.join(QStringLiteral("; "));
}

// The readout's last item, after the values.
QString readoutEnd(shell::FormWindow&, shell::TeacherTools& tools) {
    // Items are parted by three blanks, and -1 takes the last: "a   b c" gives "b c". Single
    // blanks inside an item do not split it.
    return graphShown(tools).readout.section(QStringLiteral("   "), -1);
}

// The lambda keeps the bare pointer and is called long after the row was made, so `control` must
// be a string literal or something that lives as long. "no widget" tells a missing picture from
// one whose spoken name is empty.
Read spokenNameOf(const char* control) {
    return [control](shell::FormWindow& window, shell::TeacherTools&) {
        const auto* widget = window.findChild<QWidget*>(QLatin1String(control));
        return widget ? widget->accessibleName() : QStringLiteral("no widget");
    };
}

// The first cell of the row the table highlights.
QString highlightedRow(shell::FormWindow&, shell::TeacherTools& tools) {
    // A negative current row means that nothing is highlighted. The answer "no row" covers this
    // and a table that is not open, so prepare has to open the table first.
    const shell::TableWindow* table = tools.tableWindow();
    if (!table || table->currentRow() < 0)
        return QStringLiteral("no row");
    return table->table().rows.at(std::size_t(table->currentRow())).front();
}

// The caption of the first frame in the form's order, empty if it has none. The switch test
// requires this caption to change, so each window in its table needs a frame.
QString frameCaption(const shell::Form& form) {
    for (const auto& c : form.controls())
        if (c->kind() == shell::Kind::Frame)
            return static_cast<const shell::Frame&>(*c).caption;
    return {};
}

} // namespace

// QTest calls each test once for each row of the function with the same name and "_data". The
// language in use, shell::app() and the remembered choice are shared by all of them, so each test
// installs the language it needs before it opens a window, and does not rely on what the one
// before left.
class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuChangesTheLanguageAndKeepsTheRun_data();
    void menuChangesTheLanguageAndKeepsTheRun();
    void textsWrittenBeforeTheSwitchFollowIt_data();
    void textsWrittenBeforeTheSwitchFollowIt();
    void menuNamesEachLanguageInItsOwnWords_data();
    void menuNamesEachLanguageInItsOwnWords();
    void aboutDialogShowsTheSentenceWhereItsTranslatorBrokeIt_data();
    void aboutDialogShowsTheSentenceWhereItsTranslatorBrokeIt();
};

void TestLanguageSwitch::initTestCase() {
    // Settings of the test's own (without an organization Windows keeps none).
    QCoreApplication::setOrganizationName(QStringLiteral("DimostratoriTest"));
    shell::installFontSubstitutes();
    shell::app().path = QStringLiteral(BAROMETER_ASSETS);
    // Stops the whole run early if English is not among the program's languages, since the cases
    // below could not switch to it.
    QVERIFY(shell::isProgramLanguage(QStringLiteral("en")));
}

// The choice the menu kept goes, so that it chooses no other test's language (on Windows the
// settings are the user's own).
void TestLanguageSwitch::cleanupTestCase() {
    shell::rememberLanguage(QString());
}

void TestLanguageSwitch::menuChangesTheLanguageAndKeepsTheRun_data() {
    QTest::addColumn<std::function<std::unique_ptr<shell::Form>()>>("open");
    // The about windows are left out, since they are tested on their own below. The row stores the
    // function and does not call it, so the form is built inside the test, after Italian is
    // installed.
    for (const windowtests::ProgramWindow& w : windowtests::programWindows())
        if (!QByteArray(w.name()).contains("about"))
            QTest::newRow(w.name()) << w.open;
}

void TestLanguageSwitch::menuChangesTheLanguageAndKeepsTheRun() {
    QFETCH(std::function<std::unique_ptr<shell::Form>()>, open);
    shell::installProgramLanguage(QStringLiteral("it"));
    // The form is declared before the window that is built on it, so it is destroyed after it.
    std::unique_ptr<shell::Form> form = open();
    shell::FormWindow window(*form);
    shell::showMainWindow(window, {.zoomPercent = 100});
    shell::TeacherTools& tools = shell::installTeacherTools(window);
    const QString italianFrame = frameCaption(*form);
    const QString italianTitle = window.windowTitle();
    // A run paused half way where the program has one, and its graph open.
    if (auto* start =
            dynamic_cast<shell::CommandButton*>(form->find(QStringLiteral("StartButton"))))
        start->click();
    if (auto* clock = dynamic_cast<shell::Timer*>(form->find(QStringLiteral("Timer1"))))
        for (int tick = 0; tick < 5; ++tick)
            clock->fire();
    // Paused, so that the clock moves no value while the language changes.
    if (auto* stop = dynamic_cast<shell::CommandButton*>(form->find(QStringLiteral("StopButton"))))
        stop->click();
    tools.showGraph();
    tools.showTable();
    QVERIFY(tools.graphWindow() && tools.graphWindow()->isVisible());
    const QString italianGraph = tools.graphWindow()->windowTitle();
    // The windows beside stay the same windows, where they are.
    const QPointer<shell::GraphWindow> graph = tools.graphWindow();
    // A QPointer turns null when its window is deleted, so a window that was closed and built anew
    // during the switch is caught below.
    const QPointer<shell::TableWindow> table = tools.tableWindow();
    const QRect graphPlace = graph->geometry();
    // Taken after the pause and after both windows are open, so a difference found later comes
    // from the switch and not from these steps.
    const QStringList before = stateOf(*form);

    choose(tools, QStringLiteral("en"));
    // The language in use and the one kept for the next start are checked apart, since one could
    // change without the other.
    QCOMPARE(shell::programLanguage(), QStringLiteral("en"));
    QCOMPARE(shell::rememberedLanguage(), QStringLiteral("en"));
    QCOMPARE(stateOf(*form), before);
    QVERIFY2(frameCaption(*form) != italianFrame, qPrintable(frameCaption(*form)));
    // A screen reader names the controls in the new language too.
    auto* frame = window.findChild<QWidget*>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->accessibleName(), form->get<shell::Frame>("Frame1").caption);
    QVERIFY(graph && table && graph->isVisible() && table->isVisible());
    QCOMPARE(tools.graphWindow(), graph.data());
    QCOMPARE(tools.tableWindow(), table.data());
    QCOMPARE(graph->geometry(), graphPlace);
    QVERIFY2(table->windowTitle().endsWith(QLatin1String("Table of values")),
             qPrintable(table->windowTitle()));
    QVERIFY2(tools.graphWindow()->windowTitle().endsWith(QLatin1String("Graph")),
             qPrintable(tools.graphWindow()->windowTitle()));
    QVERIFY(tools.menu().findChild<QMenu*>(QStringLiteral("languageMenu"))->title() ==
            QLatin1String("Language"));
    // Where the title is just the caption from the form's own table, it is not required to change;
    // any other title has to.
    if (italianTitle != form->table().caption) // a window named by a translated caption
        QVERIFY(window.windowTitle() != italianTitle);

    // Going back has to restore the exact Italian texts recorded above, with the run's state still
    // untouched after two switches.
    choose(tools, QStringLiteral("it"));
    QCOMPARE(frameCaption(*form), italianFrame);
    QCOMPARE(window.windowTitle(), italianTitle);
    QCOMPARE(tools.graphWindow()->windowTitle(), italianGraph);
    QCOMPARE(stateOf(*form), before);
}

void TestLanguageSwitch::textsWrittenBeforeTheSwitchFollowIt_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QString>("italian");
    QTest::addColumn<QString>("english");
    // The same decimal separator goes into the Italian and the English text: where the system uses
    // a comma, both expect "5,0". The switch changes the words and not the way numbers are
    // written.
    const QChar point = shell::NumberText::system().separator();
    const Prepare asOpened = [](shell::FormWindow&, shell::TeacherTools&) {};
    // The first run is the one kept, so its name must still tell the water of that run, 1025
    // kg/m³, although Option2 is chosen before the second.
    QTest::newRow("Corvalen's graph names the dive kept to compare by its water and depth")
        << "Corvalen"
        << twoRuns([](shell::Form& form) { form.get<shell::OptionButton>("Option2").click(); })
        << Read(keptCurveNames) << "Confronto: volume a 1025 kg/m³ fino a 40 m"
        << "Compare: volume at 1025 kg/m³ down to 40 m";
    // The ascent starts from the end of a finished dive. At 40 m sea water adds about four
    // atmospheres to the one at the surface, so air brought up from there fills about five times
    // its volume.
    QTest::newRow("Corvalen's graph tells how much the volume grew on the way up")
        << "Corvalen" << Prepare([](shell::FormWindow& window, shell::TeacherTools& tools) {
               click(window.form(), "StartButton");
               runToTheEnd(window.form());
               window.form().run(shell::TeacherCommand::Ascent);
               runToTheEnd(window.form());
               tools.showGraph();
           })
        << Read(readoutEnd) << QStringLiteral("volume 5%1 volte quello a 40 m").arg(point + u'0')
        << QStringLiteral("volume 5%1 times that at 40 m").arg(point + u'0');
    // Nothing is done to the program here: the spoken name written when the window opened has to
    // follow the switch by itself.
    QTest::newRow("Corvalen's cliff tells a screen reader the water it stands by")
        << "Corvalen" << asOpened << spokenNameOf("Picture1") << "La scogliera, sul mare"
        << "The cliff, over the sea";
    // The body picked for the second run must not show in the name: the kept curve still tells the
    // material of the first, wood.
    QTest::newRow("Velmora's graph names the body kept to compare by its material")
        << "Velmora"
        << twoRuns([](shell::Form& form) { form.get<shell::ComboBox>("Combo2").pick(3); })
        << Read(keptCurveNames) << "Confronto: peso del corpo di legno [kg]"
        << "Compare: weight of the wood body [kg]";
    QTest::newRow("Velmora's table of values highlights the material in the list")
        << "Velmora"
        << Prepare([](shell::FormWindow&, shell::TeacherTools& tools) { tools.showTable(); })
        << Read(highlightedRow) << "legno"
        << "wood";
    QTest::newRow("Quimbrel's sky tells a screen reader the weather picked")
        << "Quimbrel" << Prepare([](shell::FormWindow& window, shell::TeacherTools&) {
               window.form().get<shell::ComboBox>("ComboMeteo").pick(5);
           })
        << spokenNameOf("Picture1") << "Il cielo, Pioggia"
        << "The sky, Rain";
    QTest::newRow("Quimbrel's pictures of the window name the weather in force")
        << "Quimbrel" << Prepare([](shell::FormWindow& window, shell::TeacherTools&) {
               window.form().get<shell::ComboBox>("ComboMeteo").pick(5);
           })
        << Read([](shell::FormWindow& window, shell::TeacherTools&) {
               const shell::Form& form = window.form();
               return form.textInPictures(form.get<shell::ComboBox>("ComboMeteo"));
           })
        << "Pioggia"
        << "Rain";
}

void TestLanguageSwitch::textsWrittenBeforeTheSwitchFollowIt() {
    QFETCH(QString, program);
    QFETCH(Prepare, prepare);
    QFETCH(Read, read);
    QFETCH(QString, italian);
    QFETCH(QString, english);
    shell::installProgramLanguage(QStringLiteral("it"));
    std::unique_ptr<shell::Form> form = openProgram(program);
    // A program name that matches no window ends the case here, before the null form is used.
    QVERIFY(form);
    shell::FormWindow window(*form);
    shell::showMainWindow(window, {.zoomPercent = 100});
    shell::TeacherTools& tools = shell::installTeacherTools(window);
    prepare(window, tools);
    // The Italian text is checked first, so that a preparation that produced nothing fails here
    // and is not taken for a fault of the switch. Nothing is prepared again after it: the two
    // later readings must change through the switch alone.
    QCOMPARE(read(window, tools), italian);
    choose(tools, QStringLiteral("en"));
    QCOMPARE(read(window, tools), english);
    choose(tools, QStringLiteral("it"));
    QCOMPARE(read(window, tools), italian);
}

// Each language under "Lingua" is named as one who reads it names it, not after a country
// ("American English"), and the same whatever language the windows speak.
void TestLanguageSwitch::menuNamesEachLanguageInItsOwnWords_data() {
    QTest::addColumn<QString>("inUse");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    // The names go through fromUtf8 because some hold letters beyond ASCII, such as "Español". In
    // each row the language named differs from the one in use, so a name translated into the
    // window's language would show.
    const auto row = [](const char* name, const char* inUse, const char* code, const char* own) {
        QTest::newRow(name) << QString::fromUtf8(inUse) << QString::fromUtf8(code)
                            << QString::fromUtf8(own);
    };
    row("English, in the Italian windows", "it", "en", "English");
    row("Spanish, in the Italian windows", "it", "es", "Español");
    row("French, in the German windows", "de", "fr", "Français");
    row("German, in the English windows", "en", "de", "Deutsch");
    row("Italian, in the Spanish windows", "es", "it", "Italiano");
}

void TestLanguageSwitch::menuNamesEachLanguageInItsOwnWords() {
    QFETCH(QString, inUse);
    QFETCH(QString, code);
    QFETCH(QString, name);
    shell::installProgramLanguage(inUse);
    std::unique_ptr<shell::Form> form = openProgram(QStringLiteral("Corvalen"));
    QVERIFY(form);
    shell::FormWindow window(*form);
    shell::showMainWindow(window, {.zoomPercent = 100});
    auto* entry = shell::installTeacherTools(window).menu().findChild<QAction*>(
        QStringLiteral("language_") + code);
    // A failed check returns at once and skips the return to Italian below; the next test is not
    // harmed, as it installs its own language first.
    QVERIFY2(entry, qPrintable(code));
    QCOMPARE(entry->text(), name);
    shell::installProgramLanguage(QStringLiteral("it"));
}

void TestLanguageSwitch::aboutDialogShowsTheSentenceWhereItsTranslatorBrokeIt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    // The lists are compared line by line and exactly, so the blank that ends "della Corvalen su
    // un " counts, as do the number of lines and the places where they break.
    QTest::newRow("Corvalen's in Italian, as the window has it, blanks kept")
        << "it"
        << "Corvalen"
        << "About Corvalen"
        << QStringList{"Questo dimostratore mostra l'effetto", "della Corvalen su un ",
                       "palloncino pieno di aria immerso", "a profondità crescenti."};
    QTest::newRow("Corvalen's in English, broken where its translator broke it")
        << "en"
        << "Corvalen"
        << "About Corvalen"
        << QStringList{"This demonstrator shows the effect", "of Corvalen on an air-filled",
                       "balloon taken down to", "ever greater depths."};
    QTest::newRow("Quimbrel's in German, the program's name where German puts it")
        << "de"
        << "Quimbrel" << QString::fromUtf8("Über Quimbrel")
        << QStringList{"Mit diesem Demonstrator",
                       QString::fromUtf8("lässt sich beurteilen, wie eine"),
                       QString::fromUtf8("Änderung von Quimbrel auf ein"),
                       "\"Torricelli-Barometer\" wirkt."};
}

void TestLanguageSwitch::aboutDialogShowsTheSentenceWhereItsTranslatorBrokeIt() {
    QFETCH(QString, language);
    QFETCH(QString, program);
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    shell::installProgramLanguage(language);
    // The about window is opened with the program's title in the shared application data. The
    // whole record is copied and put back right after opening, before the first check, since a
    // failed check would return and leave the changed title to later cases.
    const shell::Application kept = shell::app();
    shell::app().title = program;
    std::unique_ptr<shell::Form> about = openProgram(program + QStringLiteral(", about"));
    shell::app() = kept;
    QVERIFY(about);
    QCOMPARE(about->caption(), caption);
    QCOMPARE(about->get<shell::ListBox>("List1").entries, lines);
    shell::installProgramLanguage(QStringLiteral("it"));
}

// Makes the application object that widgets need and runs the tests. The .moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
