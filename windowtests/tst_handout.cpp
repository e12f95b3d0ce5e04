// The lesson's worksheet of each program: one A4 page whose texts a PDF reader finds (the
// program's name, the date, the window's own labels, the graph's title and the whole table of
// values), saved with Ctrl+P as the other files are. Read with pdfinfo and pdftotext
// (poppler-utils).
#include "programwindows.h"

#include "shell/app/display.h"
#include "shell/files/handout.h"
#include "shell/files/savefile.h"
#include "shell/model/application.h"
#include "shell/teacher/teachertools.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(std::function<std::unique_ptr<shell::Form>()>)

namespace {

// A program's main window as the program shows it, with the teacher's tools.
struct Shown {
    std::unique_ptr<shell::Form> form;
    std::unique_ptr<shell::FormWindow> window;
    shell::TeacherTools* tools = nullptr;
    explicit Shown(const std::function<std::unique_ptr<shell::Form>()>& open)
        : form(open()), window(std::make_unique<shell::FormWindow>(*form)) {
        shell::showMainWindow(*window, {.zoomPercent = 100});
        tools = &shell::installTeacherTools(*window);
    }
    ~Shown() { window.reset(); }
};

// What a poppler tool prints of `pdf`; empty when it cannot run.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of `text`, whatever lines and columns the page sets them in.
QString words(const QString& text) {
    return text.simplified();
}

const QDateTime LessonTime(QDate(2026, 3, 9), QTime(10, 5));

// The caption of the window's first label in its table: a text of its own, drawn on the page.
QString firstLabel(const shell::FormTable& table) {
    for (const shell::ControlRow& row : table.rows)
        if (row.kind == shell::Kind::Label && row.visible && row.caption && *row.caption)
            return QString::fromUtf8(row.caption);
    return {};
}

} // namespace

class TestHandout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void handoutIsOnePageWithTheLesson_data();
    void handoutIsOnePageWithTheLesson();
    void ctrlPSavesTheHandout();
    void handoutNamesTheWeatherApplied();
    void handoutKeepsTheDiveToCompare();
};

void TestHandout::initTestCase() {
    shell::installFontSubstitutes();
    shell::app().path = QStringLiteral(BAROMETER_ASSETS);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils, tools/setup.sh) read the page");
}

void TestHandout::cleanup() {
    shell::setSavePathChooser(nullptr);
}

void TestHandout::handoutIsOnePageWithTheLesson_data() {
    QTest::addColumn<std::function<std::unique_ptr<shell::Form>()>>("open");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("label"); // one of the window's own texts
    for (const demo::ProgramForms& program : demo::programForms()) {
        const auto form = program.mainForm();
        QTest::newRow(program.name)
            << std::function<std::unique_ptr<shell::Form>()>([make = program.mainForm] {
                   auto opened = make();
                   opened->load();
                   return opened;
               })
            << QString::fromLatin1(program.name) << firstLabel(form->table());
    }
}

void TestHandout::handoutIsOnePageWithTheLesson() {
    QFETCH(std::function<std::unique_ptr<shell::Form>()>, open);
    QFETCH(QString, program);
    QFETCH(QString, label);
    Shown shown(open);
    shell::app().title = program;
    shell::Lesson* lesson = shown.tools->lesson();
    QVERIFY(lesson);
    const QByteArray pdf = shell::handoutPdf(*shown.window, lesson, LessonTime);
    QTemporaryDir folder;
    const QString path = folder.filePath(program + QStringLiteral(".pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();

    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QString text =
        words(popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    QVERIFY2(
        text.contains(program + QStringLiteral(" 9 marzo 2026, ore 10:05 Scheda della lezione")),
        qPrintable(text));
    QVERIFY(!label.isEmpty());
    QVERIFY2(text.contains(label), qPrintable(text)); // the window drawn with its own texts
    QVERIFY2(text.contains(words(lesson->graph().title).section(u' ', 0, 2)), qPrintable(text));
    // The whole table, row by row, its long rows wrapped into blocks side by side.
    const shell::ValueTable table = lesson->table();
    QVERIFY(text.contains(words(table.title)));
    for (const QStringList& row : table.rows)
        QVERIFY2(text.contains(words(row.join(u' '))), qPrintable(row.join(u' ')));
}

// The words of the handout of `shown`'s window; empty when it cannot be read.
QString handoutWords(Shown& shown, const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.filePath(name + QStringLiteral(".pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(shell::handoutPdf(*shown.window, shown.tools->lesson(), LessonTime));
    file.close();
    return words(popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
}

// A weather's name typed into Quimbrel's list, with Enter, and never picked changes nothing: the
// handout names the weather whose pressures it shows, and the window keeps the text typed, its
// caret where it was.
void TestHandout::handoutNamesTheWeatherApplied() {
    Shown shown(windowtests::programWindows()[2].open);
    shell::app().title = QStringLiteral("Quimbrel");
    auto& combo = shown.form->get<shell::ComboBox>("ComboMeteo");
    combo.pick(6); // Temporale, 720 mm Hg
    QTemporaryDir folder;
    const QString applied = handoutWords(shown, folder, QStringLiteral("applied"));
    QVERIFY(applied.contains(QStringLiteral("Temporale")));
    auto* list = qobject_cast<QComboBox*>(shown.window->widgetOf(&combo));
    QVERIFY(list && list->lineEdit());
    QApplication::setActiveWindow(shown.window.get());
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    list->lineEdit()->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("Pioggia"));
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo.text(), QStringLiteral("Pioggia"));
    QCOMPARE(handoutWords(shown, folder, QStringLiteral("typed")), applied);
    QCOMPARE(list->lineEdit()->text(), QStringLiteral("Pioggia"));
    QCOMPARE(list->lineEdit()->cursorPosition(), 7);
    QVERIFY(!list->lineEdit()->isReadOnly());
}

// A lake dive after a sea dive: the page's graph names the sea's dive kept to compare.
void TestHandout::handoutKeepsTheDiveToCompare() {
    std::function<std::unique_ptr<shell::Form>()> open;
    for (const demo::ProgramForms& program : demo::programForms())
        if (QByteArray(program.name) == "Corvalen")
            open = [make = program.mainForm] {
                auto opened = make();
                opened->load();
                return opened;
            };
    QVERIFY(open);
    Shown shown(open);
    shell::Form& form = *shown.form;
    auto& timer = form.get<shell::Timer>("Timer1");
    form.get<shell::CommandButton>("StartButton").click();
    while (timer.isEnabled())
        timer.fire();
    form.get<shell::CommandButton>("ResetButton").click();
    form.get<shell::OptionButton>("Option2").click();
    form.get<shell::CommandButton>("StartButton").click();
    timer.fire();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("confronto.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(shell::handoutPdf(*shown.window, shown.tools->lesson(), LessonTime));
    file.close();
    const QString text =
        words(popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    QVERIFY2(text.contains(QStringLiteral("Confronto: volume a 1025 kg/m³ fino a 40 m")),
             qPrintable(text));
}

// Ctrl+P asks for a name as the other saves do, and writes the page whole under it.
void TestHandout::ctrlPSavesTheHandout() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QList<shell::SaveRequest> asked;
    shell::setSavePathChooser([&](QWidget*, const shell::SaveRequest& request) {
        asked << request;
        return folder.filePath(QStringLiteral("lezione")); // typed without its extension
    });
    Shown shown(windowtests::programWindows()[0].open);
    shell::app().title = QStringLiteral("Corvalen");
    QApplication::setActiveWindow(shown.window.get());
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    QTest::keyClick(shown.window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].fileName, QStringLiteral("Corvalen - scheda.pdf"));
    QCOMPARE(asked[0].suffix, QStringLiteral("pdf"));
    const QString path = folder.filePath(QStringLiteral("lezione.pdf"));
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
}

QTEST_MAIN(TestHandout)
#include "tst_handout.moc"
