// The command line: what each set of arguments asks for, the display options it produces, the
// errors for what cannot be used, and the line printed when there is no display.
#include "shell/app/commandline.h"
#include "shell/app/nodisplayguard.h"

#include <QTest>

using shell::CommandLine;

// Drives shell::parseCommandLine with argument lists and compares the action, display options and
// text it returns; the functions for the no-display message and for merging options are called
// directly. Each slot ending in _data fills a table, and Qt Test runs the slot of the same name
// once for each of its rows, with QFETCH reading the columns by name. The slots share only the
// constant Corvalen, so none relies on another having run. Declaring Action as a metatype lets it
// be a column of such a table.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void arguments_data();
    void arguments();
    void helpNamesTheProgramAndItsOptions();
    void errorsNameTheProgramAndTheFault_data();
    void errorsNameTheProgramAndTheFault();
    void noDisplayMessage_data();
    void noDisplayMessage();
    void typedOptionsWinOverGivenOnes();
};

namespace {

// The expected texts spell these values out: the name opens the usage line and each error, and 1,
// 2, 3 must print as "1.2.3".
const shell::ProgramInfo Corvalen{"Corvalen", 1, 2, 3};

CommandLine parse(const QStringList& arguments) {
    // A program path goes first, as in argv, so the rows hold only what is typed after it.
    return shell::parseCommandLine(QStringList{QStringLiteral("/usr/bin/Corvalen")} + arguments,
                                   Corvalen);
}

} // namespace

void TestCommandLine::arguments_data() {
    using Action = CommandLine::Action;
    // Names and types here must match the QFETCH calls in arguments(), and each row must stream
    // its values in this order; a mismatch shows up only when the test runs.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("zoomPercent");
    QTest::addColumn<bool>("fullScreen");
    // A zoom of 0 means that none was asked for.
    QTest::newRow("none: remembered zoom") << QStringList{} << Action::Run << 0 << false;
    QTest::newRow("--zoom 150") << QStringList{"--zoom", "150"} << Action::Run << 150 << false;
    QTest::newRow("--zoom=200%") << QStringList{"--zoom=200%"} << Action::Run << 200 << false;
    // Both limits are inclusive: 50 and 300 run, while 49 and 301 further down are refused.
    QTest::newRow("lowest zoom") << QStringList{"--zoom", "50"} << Action::Run << 50 << false;
    QTest::newRow("highest zoom") << QStringList{"--zoom", "300"} << Action::Run << 300 << false;
    QTest::newRow("--fullscreen") << QStringList{"--fullscreen"} << Action::Run << 0 << true;
    QTest::newRow("both") << QStringList{"--fullscreen", "--zoom", "120"} << Action::Run << 120
                          << true;
    // The parser sees Qt's options unstripped here, so it must also take "offscreen" as the value
    // of -platform and not refuse it as a stray argument.
    QTest::newRow("Qt's own options pass")
        << QStringList{"-platform", "offscreen", "-reverse"} << Action::Run << 0 << false;
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << 0 << false;
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << 0 << false;
    QTest::newRow("--help-all") << QStringList{"--help-all"} << Action::ShowHelp << 0 << false;
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << 0 << false;
    // Help wins although 7 alone would be out of range, and the bad value leaves the zoom at 0.
    QTest::newRow("help before a bad zoom")
        << QStringList{"--help", "--zoom", "7"} << Action::ShowHelp << 0 << false;
    QTest::newRow("zoom below 50") << QStringList{"--zoom", "49"} << Action::Refuse << 0 << false;
    QTest::newRow("zoom above 300") << QStringList{"--zoom", "301"} << Action::Refuse << 0 << false;
    QTest::newRow("zoom not a number")
        << QStringList{"--zoom", "big"} << Action::Refuse << 0 << false;
    // 150.5 lies between the limits, so it is the fraction that gets it refused.
    QTest::newRow("zoom with a fraction")
        << QStringList{"--zoom", "150.5"} << Action::Refuse << 0 << false;
    QTest::newRow("zoom without value") << QStringList{"--zoom"} << Action::Refuse << 0 << false;
    QTest::newRow("unknown option") << QStringList{"--colour"} << Action::Refuse << 0 << false;
    QTest::newRow("stray argument") << QStringList{"file.txt"} << Action::Refuse << 0 << false;
}

void TestCommandLine::arguments() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, zoomPercent);
    QFETCH(bool, fullScreen);
    const CommandLine line = parse(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.display.zoomPercent, zoomPercent);
    QCOMPARE(line.display.fullScreen, fullScreen);
}

void TestCommandLine::helpNamesTheProgramAndItsOptions() {
    const QString help = parse({QStringLiteral("--help")}).text;
    QVERIFY2(help.startsWith(QStringLiteral("Usage: Corvalen [options]")), qPrintable(help));
    for (const char* option : {"--zoom <PERCENT>", "--fullscreen", "--version", "--help"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    // Qt's own options are accepted, yet the help must not list them.
    QVERIFY(!help.contains(QStringLiteral("platform")));
    // Compared whole, so the newline at the end counts; error texts must hold none.
    QCOMPARE(parse({QStringLiteral("-v")}).text, QStringLiteral("Corvalen 1.2.3\n"));
}

void TestCommandLine::errorsNameTheProgramAndTheFault_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fault");
    // The fault is matched as a part of the error, which must give the allowed range and quote the
    // value typed.
    QTest::newRow("bad zoom") << QStringList{"--zoom", "20"} << "from 50 to 300, not \"20\"";
    QTest::newRow("unknown option") << QStringList{"--colour"} << "colour";
    QTest::newRow("stray argument") << QStringList{"notes.txt"} << "\"notes.txt\"";
}

void TestCommandLine::errorsNameTheProgramAndTheFault() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, fault);
    const QString error = parse(arguments).text;
    QVERIFY2(error.startsWith(QStringLiteral("Corvalen: ")), qPrintable(error));
    QVERIFY2(error.contains(fault), qPrintable(error));
    QVERIFY2(!error.contains(QLatin1Char('\n')), qPrintable(error));
}

void TestCommandLine::noDisplayMessage_data() {
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("message");
    QTest::newRow("no display set")
        << ""
        << ""
        << "Quimbrel: cannot open its window: there is no graphical display (DISPLAY is not "
           "set); start it from a desktop session";
    QTest::newRow("X display that does not answer")
        << ":5"
        << ""
        << "Quimbrel: cannot open its window: cannot connect to the display \":5\"";
    QTest::newRow("Wayland only") << ""
                                  << "wayland-0"
                                  << "Quimbrel: cannot open its window: cannot connect to the "
                                     "display \"wayland-0\"";
}

// The display names are passed in as arguments, so the rows need no change to the environment.
void TestCommandLine::noDisplayMessage() {
    QFETCH(QString, x11);
    QFETCH(QString, wayland);
    QFETCH(QString, message);
    QCOMPARE(shell::noDisplayMessage(QStringLiteral("Quimbrel"), x11, wayland), message);
}

// A caller's options (a benchmark's) hold where nothing was typed.
void TestCommandLine::typedOptionsWinOverGivenOnes() {
    const shell::DisplayOptions given{200, true};
    // Typed options left at zoom 0 and no full screen count as nothing typed, so the given 200 and
    // true both survive.
    const shell::DisplayOptions nothingTyped = shell::typedOver(given, {});
    QCOMPARE(nothingTyped.zoomPercent, 200);
    QCOMPARE(nothingTyped.fullScreen, true);
    const shell::DisplayOptions zoomTyped = shell::typedOver({}, {150, false});
    QCOMPARE(zoomTyped.zoomPercent, 150);
    QCOMPARE(zoomTyped.fullScreen, false);
    // Both sides have a zoom here, and the typed 75 replaces the given 200.
    QCOMPARE(shell::typedOver(given, {75, false}).zoomPercent, 75);
    QCOMPARE(shell::typedOver({}, {0, true}).fullScreen, true);
}

// This main creates a QCoreApplication, so the tests run on a machine with no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
