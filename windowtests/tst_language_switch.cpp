// The teacher's "Lingua" menu changes the language of a running program at once: the main window,
// its menu and the open graph speak the new language, while the run, every value, every choice
// and the open graph stay as they were; the choice is remembered for the next start.
#include "programwindows.h"

#include "shell/app/display.h"
#include "shell/app/language.h"
#include "shell/model/application.h"
#include "shell/teacher/graphwindow.h"
#include "shell/teacher/teachertools.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QAction>
#include <QMenu>
#include <QTest>

Q_DECLARE_METATYPE(std::function<std::unique_ptr<shell::Form>()>)

namespace {

// What a run has made of the window: each box's text, each choice, what can be pressed, and
// whether the clock runs.
QStringList stateOf(const shell::Form& form) {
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
        case shell::Kind::Timer:
            s += QString::number(static_cast<const shell::Timer&>(*c).isRunning());
            break;
        default:
            break;
        }
        state << s + (c->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    return state;
}

// Chooses the language from the teacher's menu, as a click on its entry does.
void choose(shell::TeacherTools& tools, const QString& code) {
    auto* entry = tools.menu().findChild<QAction*>(QStringLiteral("language_") + code);
    QVERIFY2(entry, qPrintable(code));
    entry->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

QString frameCaption(const shell::Form& form) {
    for (const auto& c : form.controls())
        if (c->kind() == shell::Kind::Frame)
            return static_cast<const shell::Frame&>(*c).caption;
    return {};
}

} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuChangesTheLanguageAndKeepsTheRun_data();
    void menuChangesTheLanguageAndKeepsTheRun();
};

void TestLanguageSwitch::initTestCase() {
    // Settings of the test's own (without an organization Windows keeps none).
    QCoreApplication::setOrganizationName(QStringLiteral("DimostratoriTest"));
    shell::installFontSubstitutes();
    shell::app().path = QStringLiteral(BAROMETER_ASSETS);
    QVERIFY(shell::isProgramLanguage(QStringLiteral("en")));
}

// The choice the menu kept goes, so that it chooses no other test's language (on Windows the
// settings are the user's own).
void TestLanguageSwitch::cleanupTestCase() {
    shell::rememberLanguage(QString());
}

void TestLanguageSwitch::menuChangesTheLanguageAndKeepsTheRun_data() {
    QTest::addColumn<std::function<std::unique_ptr<shell::Form>()>>("open");
    for (const windowtests::ProgramWindow& w : windowtests::programWindows())
        if (!QByteArray(w.name()).contains("about"))
            QTest::newRow(w.name()) << w.open;
}

void TestLanguageSwitch::menuChangesTheLanguageAndKeepsTheRun() {
    QFETCH(std::function<std::unique_ptr<shell::Form>()>, open);
    shell::installProgramLanguage(QStringLiteral("it"));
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
    QVERIFY(tools.graphWindow() && tools.graphWindow()->isVisible());
    const QString italianGraph = tools.graphWindow()->windowTitle();
    const QStringList before = stateOf(*form);

    choose(tools, QStringLiteral("en"));
    QCOMPARE(shell::programLanguage(), QStringLiteral("en"));
    QCOMPARE(shell::rememberedLanguage(), QStringLiteral("en"));
    QCOMPARE(stateOf(*form), before);
    QVERIFY2(frameCaption(*form) != italianFrame, qPrintable(frameCaption(*form)));
    // A screen reader names the controls in the new language too.
    auto* frame = window.findChild<QWidget*>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->accessibleName(), form->get<shell::Frame>("Frame1").caption);
    QVERIFY(tools.graphWindow() && tools.graphWindow()->isVisible());
    QVERIFY2(tools.graphWindow()->windowTitle().endsWith(QLatin1String("Graph")),
             qPrintable(tools.graphWindow()->windowTitle()));
    QVERIFY(tools.menu().findChild<QMenu*>(QStringLiteral("languageMenu"))->title() ==
            QLatin1String("Language"));
    if (italianTitle != form->table().caption) // a window named by a translated caption
        QVERIFY(window.windowTitle() != italianTitle);

    choose(tools, QStringLiteral("it"));
    QCOMPARE(frameCaption(*form), italianFrame);
    QCOMPARE(window.windowTitle(), italianTitle);
    QCOMPARE(tools.graphWindow()->windowTitle(), italianGraph);
    QCOMPARE(stateOf(*form), before);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_language_switch.moc"
