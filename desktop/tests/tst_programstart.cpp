// Every program started as a launcher or a technician starts them, with no display at all:
// --help and --version print and end with 0, a bad option ends with 2, and a plain start prints
// one line on the error output and ends with 1 instead of aborting.
#include "programlist.h"

#include <QProcess>
#include <QTest>

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplay_data();
    void withoutDisplay();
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
    const Outcome outcome = runWithoutDisplay(program, arguments);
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

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
