// Every program started as a launcher or a technician starts them, with no display at all:
// --help and --version print and end with 0, a bad option ends with 2, and a plain start prints
// one line on the error output and ends with 1 instead of aborting; and started where a named
// pipe stands for its settings or its style sheet, it neither waits on it nor reads it.
#include "programlist.h"
#include "shell/testing/hostilefiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplay_data();
    void withoutDisplay();
    void pipeInTheWay_data();
    void pipeInTheWay();
};

namespace {

const QString ProgramFolder = QStringLiteral(PROGRAM_FOLDER);

struct Outcome {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

Outcome runWithoutDisplay(const QString& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    // As text: the line ends that Windows writes (CR LF) read as '\n'.
    process.start(ProgramFolder + QLatin1Char('/') + program, arguments,
                  QIODevice::ReadOnly | QIODevice::Text);
    if (!process.waitForFinished(30000))
        process.kill();
    return {process.exitCode(), process.exitStatus(),
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

void TestProgramStart::withoutDisplay_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");      // what the output starts with
    QTest::addColumn<QString>("errorOutput"); // what the only line of the error output says
    for (const demo::ProgramName& name : demo::Programs) {
        const QString program = QString::fromLatin1(name.name);
        // The row's name lives until the end of the statement that adds the row.
        auto row = [&](const char* what) { return (program + ' ' + what).toUtf8(); };
        QTest::newRow(row("--help").constData()) << program << QStringList{"--help"} << 0
                                                 << "Uso: " + program + " [opzioni]" << QString();
        QTest::newRow(row("--version").constData())
            << program << QStringList{"--version"} << 0 << program + " " + PROJECT_VERSION "\n"
            << QString();
        QTest::newRow(row("no display").constData())
            << program << QStringList{} << 1 << QString()
            << program + ": impossibile aprire la finestra: nessun display grafico";
        QTest::newRow(row("no display, full screen").constData())
            << program << QStringList{"--fullscreen", "--zoom", "150"} << 1 << QString()
            << program + ": impossibile aprire la finestra: nessun display grafico";
        QTest::newRow(row("the display typed does not answer").constData())
            << program << QStringList{"-display", ":9999"} << 1 << QString()
            << program + ": impossibile aprire la finestra: impossibile collegarsi al display "
                         "\":9999\"\n";
        QTest::newRow(row("a platform that is not there").constData())
            << program << QStringList{"-platform", "xxx"} << 1 << QString()
            << program + ": impossibile aprire la finestra: la piattaforma grafica \"xxx\" non è "
                         "disponibile (disponibili: ";
        QTest::newRow(row("bad zoom").constData())
            << program << QStringList{"--zoom", "0"} << 2 << QString()
            << program + ": --zoom accetta una percentuale intera";
    }
}

void TestProgramStart::withoutDisplay() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errorOutput);
#ifdef Q_OS_WIN
    if (exitCode == 1)
        QSKIP("a Windows session always has a desktop to open the window on");
#endif
    // The texts in Italian whatever the desktop's language (Windows gives Wine's English).
    const Outcome outcome = runWithoutDisplay(program, arguments << QStringLiteral("--lingua=it"));
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(outcome.out.startsWith(output), qPrintable(outcome.out));
    if (errorOutput.isEmpty()) {
        QCOMPARE(outcome.err, QString());
    } else {
        QVERIFY2(outcome.err.startsWith(errorOutput), qPrintable(outcome.err));
        QCOMPARE(outcome.err.count(QLatin1Char('\n')), 1);
        QVERIFY(outcome.err.endsWith(QLatin1Char('\n')));
    }
}

// A named pipe where the settings file or the style sheet is read: the start goes on without it,
// and says so in one line, or refuses the style sheet. The window opens on Qt's offscreen
// platform, and the test ends the program once the line is out.
void TestProgramStart::pipeInTheWay_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("settings"); // the pipe stands for the settings, else the style sheet
    QTest::addColumn<QString>("errorOutput");
    for (const demo::ProgramName& name : demo::Programs) {
        const QString program = QString::fromLatin1(name.name);
        auto row = [&](const char* what) { return (program + ' ' + what).toUtf8(); };
        QTest::newRow(row("settings file that is a named pipe").constData())
            << program << true << program + ": l'ingrandimento non sarà ricordato: ";
        QTest::newRow(row("style sheet that is a named pipe").constData())
            << program << false << program + ": -stylesheet ";
    }
}

void TestProgramStart::pipeInTheWay() {
#ifdef Q_OS_LINUX
    QFETCH(QString, program);
    QFETCH(bool, settings);
    QFETCH(QString, errorOutput);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString config = home.filePath(QStringLiteral(".config"));
    QVERIFY(QDir().mkpath(config + QStringLiteral("/Dimostratori")));
    const QString pipe = settings ? config + "/Dimostratori/" + program + ".conf"
                                  : home.filePath(QStringLiteral("foglio.qss"));
    QCOMPARE(testsupport::make(testsupport::Made::Pipe, pipe), QString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QStringList arguments;
    if (!settings)
        arguments << QStringLiteral("-stylesheet") << pipe;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.start(ProgramFolder + QLatin1Char('/') + program, arguments);
    QVERIFY(process.waitForStarted());
    QString said;
    while (!said.contains(errorOutput) && process.waitForReadyRead(30000))
        said += QString::fromLocal8Bit(process.readAllStandardError());
    said += QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(said.contains(errorOutput), qPrintable(said));
    if (settings) {
        QCOMPARE(process.state(), QProcess::Running); // past the settings, with its window
        process.terminate();
    }
    QVERIFY(process.waitForFinished(30000));
    if (!settings)
        QCOMPARE(process.exitCode(), 2);
    QCOMPARE(testsupport::typeAt(pipe), mode_t(S_IFIFO));
#else
    QSKIP("named pipes are POSIX's");
#endif
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
