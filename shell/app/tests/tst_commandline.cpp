// The command line: what each set of arguments asks for, the display options it produces, the
// Italian help and errors for what cannot be used (a style sheet that is no file to read), and the
// line printed when there is no display.
#include "shell/app/commandline.h"
#include "shell/app/language.h"
#include "shell/app/nodisplayguard.h"
#include "shell/testing/hostilefiles.h"

#include <QTemporaryDir>
#include <QTest>

using shell::CommandLine;

// Feeds argument lists to the parser and compares the resulting action, display options, language
// and text with expected values, down to the exact wording of messages. Most tests are tables: a
// slot ending in _data adds rows, and Qt Test runs the slot of the same name once for each row.
// The parser is called directly through one helper, so no window is opened and no program started;
// two tests call the display message and the merging of options instead.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void arguments_data();
    void arguments();
    void helpNamesTheProgramAndItsOptions();
    void errorsNameTheProgramAndTheFault_data();
    void errorsNameTheProgramAndTheFault();
    void styleSheetIsReadOnlyFromAFile_data();
    void styleSheetIsReadOnlyFromAFile();
    void displayTriedIsTheTypedOne_data();
    void displayTriedIsTheTypedOne();
    void noDisplayMessage_data();
    void noDisplayMessage();
    void typedOptionsWinOverGivenOnes();
    void languageIsTheTypedOne_data();
    void languageIsTheTypedOne();
    void helpInTheTypedLanguage();
};

namespace {

// The help and version texts expected below spell out this title and 1.2.3, so a change here has
// to be made there too.
const shell::ProgramInfo Corvalen{"Corvalen", 1, 2, 3};

// Puts a program path in front, as argv has it, so that the rows list just what a user types after
// the program's name.
CommandLine parse(const QStringList& arguments) {
    return shell::parseCommandLine(QStringList{QStringLiteral("/usr/bin/Corvalen")} + arguments,
                                   Corvalen);
}

} // namespace

void TestCommandLine::arguments_data() {
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // 0 stands for no zoom typed, which leaves the remembered one in force; refused and help rows
    // expect it as well.
    QTest::addColumn<int>("zoomPercent");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("none: remembered zoom") << QStringList{} << Action::Run << 0 << false;
    QTest::newRow("--zoom 150") << QStringList{"--zoom", "150"} << Action::Run << 150 << false;
    QTest::newRow("--zoom=200%") << QStringList{"--zoom=200%"} << Action::Run << 200 << false;
    // This row and the next hold the two ends of the range, 50 and 300, as accepted; 49 and 301
    // further down are refused.
    QTest::newRow("lowest zoom") << QStringList{"--zoom", "50"} << Action::Run << 50 << false;
    QTest::newRow("highest zoom") << QStringList{"--zoom", "300"} << Action::Run << 300 << false;
    QTest::newRow("--fullscreen") << QStringList{"--fullscreen"} << Action::Run << 0 << true;
    QTest::newRow("both") << QStringList{"--fullscreen", "--zoom", "120"} << Action::Run << 120
                          << true;
    // The parser has to know that -platform takes a value: otherwise "offscreen" would count as a
    // stray argument and the row would end in Refuse.
    QTest::newRow("Qt's own options pass")
        << QStringList{"-platform", "offscreen", "-reverse"} << Action::Run << 0 << false;
    // Here ":3" is the value of --display in the next argument, while the platform's value follows
    // '='. Both spellings must pass without touching the zoom or the full screen.
    QTest::newRow("Qt's options with two dashes and '='")
        << QStringList{"--platform=offscreen", "--display", ":3"} << Action::Run << 0 << false;
    // A single dash starts a long name here, not a cluster of one-letter options: -zoom=120 is
    // read like --zoom=120.
    QTest::newRow("one dash, value after '='")
        << QStringList{"-zoom=120", "-fullscreen"} << Action::Run << 120 << true;
    // A repeated option is no error: 120 is read first, then 80 replaces it.
    QTest::newRow("the last zoom holds")
        << QStringList{"--zoom", "120", "--zoom", "80"} << Action::Run << 80 << false;
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << 0 << false;
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << 0 << false;
    QTest::newRow("--help-all") << QStringList{"--help-all"} << Action::ShowHelp << 0 << false;
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << 0 << false;
    // A zoom of 7 alone would be refused as below 50. Asking for help wins over the fault, and the
    // bad value does not reach the display options.
    QTest::newRow("help before a bad zoom")
        << QStringList{"--help", "--zoom", "7"} << Action::ShowHelp << 0 << false;
    // The order does not matter either: the stray argument comes first and the help is still
    // shown.
    QTest::newRow("help before a stray argument")
        << QStringList{"notes.txt", "-?"} << Action::ShowHelp << 0 << false;
    QTest::newRow("zoom below 50") << QStringList{"--zoom", "49"} << Action::Refuse << 0 << false;
    QTest::newRow("zoom above 300") << QStringList{"--zoom", "301"} << Action::Refuse << 0 << false;
    QTest::newRow("zoom not a number")
        << QStringList{"--zoom", "big"} << Action::Refuse << 0 << false;
    // The value is refused as it stands, not cut down to 150.
    QTest::newRow("zoom with a fraction")
        << QStringList{"--zoom", "150.5"} << Action::Refuse << 0 << false;
    QTest::newRow("zoom without value") << QStringList{"--zoom"} << Action::Refuse << 0 << false;
    QTest::newRow("unknown option") << QStringList{"--colour"} << Action::Refuse << 0 << false;
    QTest::newRow("stray argument") << QStringList{"file.txt"} << Action::Refuse << 0 << false;
    // After a bare "--" the next word is no longer an option, so the program refuses it and
    // fullScreen stays false.
    QTest::newRow("an option after --")
        << QStringList{"--", "--fullscreen"} << Action::Refuse << 0 << false;
    QTest::newRow("a value for a switch")
        << QStringList{"--fullscreen=yes"} << Action::Refuse << 0 << false;
}

void TestCommandLine::arguments() {
    // QFETCH looks a column up by name and type, so both must match what addColumn declared in the
    // data slot.
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, zoomPercent);
    QFETCH(bool, fullScreen);
    const CommandLine line = parse(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.display.zoomPercent, zoomPercent);
    QCOMPARE(line.display.fullScreen, fullScreen);
}

// In Italian, as the windows are, in plain ASCII, each line within a terminal's 80 columns.
void TestCommandLine::helpNamesTheProgramAndItsOptions() {
    const QString help = parse({QStringLiteral("--help")}).text;
    // The help is split at the language entry: the part before it is compared word for word, the
    // part from it on is searched for codes, as its content depends on the list of languages.
    const qsizetype languageEntry = help.indexOf(QLatin1String("  --lingua <CODICE>  "));
    QVERIFY(languageEntry > 0);
    // The last entry names every language the programs speak.
    const QString languages = help.mid(languageEntry).simplified();
    // The comma or semicolon must follow the code directly, which keeps a code from being found at
    // the start or in the middle of a longer word.
    for (const QString& code : shell::programLanguages())
        QVERIFY2(languages.contains(code + u',') || languages.contains(code + u';'),
                 qPrintable(languages));
    // Line breaks and column padding count too, so an option added before the language entry, or a
    // text wrapped differently, has to be entered here.
    QCOMPARE(help.left(languageEntry),
             QStringLiteral(
                 "Uso: Corvalen [opzioni]\n"
                 "Corvalen 1.2.3, un dimostratore per i corsi di subacquea.\n"
                 "\n"
                 "Opzioni:\n"
                 "  -h, --help              Mostra queste opzioni.\n"
                 "  -v, --version           Mostra il nome e la versione del programma.\n"
                 "  --zoom <PERCENTUALE>    Apre la finestra con questo ingrandimento, da 50 a\n"
                 "                          300; senza, con l'ultimo usato.\n"
                 "  --fullscreen            Apre la finestra a schermo intero, per la\n"
                 "                          presentazione; F11 o Esc ne esce.\n"));
    // The version text ends in a newline, ready to be printed as it is.
    QCOMPARE(parse({QStringLiteral("-v")}).text, QStringLiteral("Corvalen 1.2.3\n"));
}

// One Italian line that names the program, the fault as it was typed, and where to read on.
void TestCommandLine::errorsNameTheProgramAndTheFault_data() {
    QTest::addColumn<QStringList>("arguments");
    // Just the middle of the line; the test adds the program's name before it and the pointer to
    // --help after it.
    QTest::addColumn<QString>("fault");
    QTest::newRow("bad zoom") << QStringList{"--zoom", "20"}
                              << "--zoom accetta una percentuale intera da 50 a 300, non \"20\"";
    // "--zoom=" has a value, an empty one, and gets the message about the range. "--zoom" as the
    // last argument has none and gets the message about a missing value, two rows below.
    QTest::newRow("empty zoom") << QStringList{"--zoom="}
                                << "--zoom accetta una percentuale intera da 50 a 300, non \"\"";
    QTest::newRow("unknown option")
        << QStringList{"--colour"} << "opzione sconosciuta \"--colour\"";
    // The option is quoted with the single dash that was typed, and without the "=red" that
    // followed it.
    QTest::newRow("unknown option with a value")
        << QStringList{"-colour=red"} << "opzione sconosciuta \"-colour\"";
    QTest::newRow("zoom without value")
        << QStringList{"--fullscreen", "--zoom"} << "l'opzione \"--zoom\" richiede un valore";
    QTest::newRow("a value for a switch")
        << QStringList{"-fullscreen=sì"} << "l'opzione \"-fullscreen\" non accetta valori";
    QTest::newRow("stray argument")
        << QStringList{"notes.txt"} << "argomento inatteso \"notes.txt\"";
    // The codes are taken from the program's own list, in its order, so a new language does not
    // break this row or the next.
    QTest::newRow("unknown language")
        << QStringList{"--lingua", "xx"}
        << "--lingua accetta uno di questi codici: " +
               shell::programLanguages().join(QStringLiteral(", ")) + ", non \"xx\"";
    // "en" is accepted, but the longer "en_US" is not shortened to it.
    QTest::newRow("a language named by its locale")
        << QStringList{"--lingua=en_US"}
        << "--lingua accetta uno di questi codici: " +
               shell::programLanguages().join(QStringLiteral(", ")) + ", non \"en_US\"";
}

void TestCommandLine::errorsNameTheProgramAndTheFault() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, fault);
    const CommandLine line = parse(arguments);
    QCOMPARE(line.action, CommandLine::Action::Refuse);
    // The whole line is compared, for example: Corvalen: argomento inatteso "notes.txt" (vedere
    // Corvalen --help). Unlike the version text, it carries no newline at its end.
    QCOMPARE(line.text, "Corvalen: " + fault + " (vedere Corvalen --help)");
}

// Qt reads the style sheet whole as the application starts: only a regular file of a sane size
// is let through, never a pipe or a device that would be read without end.
void TestCommandLine::styleSheetIsReadOnlyFromAFile_data() {
    using testsupport::Made;
    QTest::addColumn<QString>("name"); // in the test's folder
    // What is put at the path before parsing. With Nothing, the test makes a regular file itself
    // if the size is 0 or more.
    QTest::addColumn<Made>("made");
    // -1 means that no file is made, which gives the row for a missing one.
    QTest::addColumn<qint64>("size"); // of a regular file
    QTest::addColumn<bool>("equals"); // the value after '='
    QTest::addColumn<QString>("fault");
    // An empty fault marks the row that must be let through.
    QTest::newRow("a style sheet") << "foglio.qss" << Made::Nothing << qint64(40) << false << "";
    QTest::newRow("a named pipe") << "pipe.qss" << Made::Pipe << qint64(0) << false
                                  << "serve un file, non una pipe (FIFO)";
    QTest::newRow("a named pipe after '='")
        << "pipe.qss" << Made::Pipe << qint64(0) << true << "serve un file, non una pipe (FIFO)";
    QTest::newRow("a folder") << "cartella" << Made::Folder << qint64(0) << false
                              << "serve un file, non una cartella";
    // 2 << 20 is 2097152 bytes, twice 1 MB, so the file is over the limit by a wide margin.
    QTest::newRow("a file of 2 MB") << "grande.qss" << Made::Nothing << qint64(2 << 20) << false
                                    << "il file supera 1 MB, troppo per un foglio di stile";
    QTest::newRow("no such file") << "manca.qss" << Made::Nothing << qint64(-1) << false
                                  << "il file non esiste";
}

void TestCommandLine::styleSheetIsReadOnlyFromAFile() {
#ifdef Q_OS_LINUX
    QFETCH(QString, name);
    QFETCH(testsupport::Made, made);
    QFETCH(qint64, size);
    QFETCH(bool, equals);
    QFETCH(QString, fault);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    // Setting the length is enough, as the rows differ in kind and size and not in content.
    if (made == testsupport::Made::Nothing && size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
    }
    // An empty string must come back before the parser is tried; otherwise a fixture that could
    // not be made would look like a parser's fault.
    QCOMPARE(testsupport::make(made, path), QString());
    // Both spellings must lead to the same check: the path as the next argument, or joined to the
    // option by '='.
    const CommandLine line =
        parse(equals ? QStringList{"-stylesheet=" + path} : QStringList{"-stylesheet", path});
    if (fault.isEmpty()) {
        QCOMPARE(line.action, CommandLine::Action::Run);
    } else {
        QCOMPARE(line.action, CommandLine::Action::Refuse);
        // The path appears in the message exactly as it was passed, followed by the reason.
        QCOMPARE(line.text,
                 QStringLiteral("Corvalen: -stylesheet \"%1\": %2 (vedere Corvalen --help)")
                     .arg(path, fault));
    }
#else
    QSKIP("named pipes are POSIX's");
#endif
}

// The display that Qt will try: the one -display names, else none (the caller takes $DISPLAY).
void TestCommandLine::displayTriedIsTheTypedOne_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::newRow("none typed") << QStringList{"--zoom", "150"} << "";
    QTest::newRow("-display :9999") << QStringList{"-display", ":9999"} << ":9999";
    // The value is handed on whole, with the host and the ".0" after the display number.
    QTest::newRow("--display=host:1") << QStringList{"--display=host:1.0"} << "host:1.0";
}

void TestCommandLine::displayTriedIsTheTypedOne() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    const CommandLine line = parse(arguments);
    QCOMPARE(line.action, CommandLine::Action::Run);
    QCOMPARE(line.x11Display, display);
}

void TestCommandLine::noDisplayMessage_data() {
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("message");
    // Both names empty: the message names the DISPLAY variable and tells the user to start from a
    // graphical session, advice that the other two rows do not carry.
    QTest::newRow("no display set")
        << ""
        << ""
        << "Quimbrel: impossibile aprire la finestra: nessun display grafico (la variabile "
           "DISPLAY non è impostata); avviare il programma da una sessione grafica";
    QTest::newRow("X display that does not answer")
        << ":5"
        << ""
        << "Quimbrel: impossibile aprire la finestra: impossibile collegarsi al display \":5\"";
    // With no X display, the Wayland one is named in the same sentence.
    QTest::newRow("Wayland only") << ""
                                  << "wayland-0"
                                  << "Quimbrel: impossibile aprire la finestra: impossibile "
                                     "collegarsi al display \"wayland-0\"";
}

void TestCommandLine::noDisplayMessage() {
    QFETCH(QString, x11);
    QFETCH(QString, wayland);
    QFETCH(QString, message);
    // No language is passed, so the default applies and the text is Italian.
    QCOMPARE(shell::noDisplayMessage(QStringLiteral("Quimbrel"), x11, wayland), message);
}

// A caller's options (a benchmark's) hold where nothing was typed.
void TestCommandLine::typedOptionsWinOverGivenOnes() {
    const shell::DisplayOptions given{200, true};
    // An empty DisplayOptions is what parsing gives when nothing was typed: zoom 0 and fullScreen
    // false count as "not typed", so 200 and true survive.
    const shell::DisplayOptions nothingTyped = shell::typedOver(given, {});
    QCOMPARE(nothingTyped.zoomPercent, 200);
    QCOMPARE(nothingTyped.fullScreen, true);
    const shell::DisplayOptions zoomTyped = shell::typedOver({}, {150, false});
    QCOMPARE(zoomTyped.zoomPercent, 150);
    QCOMPARE(zoomTyped.fullScreen, false);
    // A typed 75 replaces the given 200, although the given zoom is the larger.
    QCOMPARE(shell::typedOver(given, {75, false}).zoomPercent, 75);
    // The two options are merged separately: full screen is taken over even though the typed zoom
    // is 0.
    QCOMPARE(shell::typedOver({}, {0, true}).fullScreen, true);
}

// The language --lingua names; the settings and the desktop are asked only as the program starts.
void TestCommandLine::languageIsTheTypedOne_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    // An empty language is no fault: the action stays Run, and runProgram hands the empty string
    // on to choose the language at the start.
    QTest::newRow("none typed: the start chooses, from the settings or the desktop")
        << QStringList{} << "";
    QTest::newRow("English typed") << QStringList{"--lingua", "en"} << "en";
    QTest::newRow("with '='") << QStringList{"--lingua=en"} << "en";
    QTest::newRow("Italian typed") << QStringList{"-lingua", "it"} << "it";
    // The same rule as for the zoom: "en" is read first, then "it" replaces it.
    QTest::newRow("the last one typed holds")
        << QStringList{"--lingua", "en", "--lingua", "it"} << "it";
}

void TestCommandLine::languageIsTheTypedOne() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    const CommandLine line = parse(arguments);
    QCOMPARE(line.action, CommandLine::Action::Run);
    QCOMPARE(line.language, language);
}

// The help and the refusals speak the language typed, in plain ASCII.
void TestCommandLine::helpInTheTypedLanguage() {
    const QString help = parse({QStringLiteral("--lingua=en"), QStringLiteral("--help")}).text;
    QVERIFY2(help.startsWith(QLatin1String("Usage: Corvalen [options]\n")), qPrintable(help));
    // Accented letters and typographic quotes have codes of 128 and above, so one of them anywhere
    // in the help fails the test and prints the text.
    for (const QChar c : help)
        QVERIFY2(c.unicode() < 128, qPrintable(help));
    // The language applies to a refusal too, in the sentence and in the pointer to --help.
    const CommandLine refused = parse({QStringLiteral("--lingua=en"), QStringLiteral("x.txt")});
    QCOMPARE(refused.text, QStringLiteral("Corvalen: unexpected argument \"x.txt\" (see Corvalen "
                                          "--help)"));
}

// Runs the tests with a QCoreApplication and no GUI, so they also pass on a machine without a
// display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
