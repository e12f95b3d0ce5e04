// The teacher's tools on the three programs' main windows, as a program opens them: opening and
// closing the menu, the graph and the table changes no pixel of the window at 100 %; the graph
// and the table open beside it, on the second screen while it presents; its picture is twice its
// size. Run on two screens side by side, 1920 x 1080 and 1280 x 800.
#include "programwindows.h"

#include "shell/app/display.h"
#include "shell/model/application.h"
#include "shell/teacher/graphwindow.h"
#include "shell/teacher/screenlayout.h"
#include "shell/teacher/tablewindow.h"
#include "shell/teacher/teachertools.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(std::function<std::unique_ptr<shell::Form>()>)

namespace {

const QRect MainScreen(0, 0, 1920, 1080);
const QRect SecondScreen(1920, 0, 1280, 800);

QImage grab(shell::FormWindow& window) {
    window.flushFrame();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window.render(&image);
    return image;
}

bool activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// A program's main window as the program shows it, at 100 %, near the main screen's top-left.
struct Shown {
    std::unique_ptr<shell::Form> form;
    std::unique_ptr<shell::FormWindow> window;
    shell::TeacherTools* tools = nullptr;
    explicit Shown(const std::function<std::unique_ptr<shell::Form>()>& open)
        : form(open()), window(std::make_unique<shell::FormWindow>(*form)) {
        window->move(40, 40);
        shell::showMainWindow(*window, {.zoomPercent = 100});
        tools = &shell::installTeacherTools(*window);
    }
    ~Shown() { window.reset(); }
};

} // namespace

class TestTeacherToolsOnPrograms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void toolsLeaveTheWindowAsItWas_data() { addProgramRows(); }
    void toolsLeaveTheWindowAsItWas();
    void toolsOpenBesideTheWindow_data() { addProgramRows(); }
    void toolsOpenBesideTheWindow();
    void presentingSendsTheGraphToTheSecondScreen_data() { addProgramRows(); }
    void presentingSendsTheGraphToTheSecondScreen();
    void pictureIsTwiceTheWindow_data() { addProgramRows(); }
    void pictureIsTwiceTheWindow();
    void ascentAndStepByTheirKeys();

private:
    // One row for each program's main window.
    static void addProgramRows();
};

void TestTeacherToolsOnPrograms::initTestCase() {
    shell::installFontSubstitutes();
    shell::app().path = QStringLiteral(BAROMETER_ASSETS);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2 || screens[0]->geometry() != MainScreen ||
        screens[1]->geometry() != SecondScreen)
        QSKIP("Needs the offscreen platform's two screens, 1920 x 1080 and 1280 x 800.");
}

void TestTeacherToolsOnPrograms::addProgramRows() {
    QTest::addColumn<std::function<std::unique_ptr<shell::Form>()>>("open");
    for (const windowtests::ProgramWindow& w : windowtests::programWindows())
        if (!QByteArray(w.name()).contains("about"))
            QTest::newRow(w.name()) << w.open;
}

void TestTeacherToolsOnPrograms::toolsLeaveTheWindowAsItWas() {
    QFETCH(std::function<std::unique_ptr<shell::Form>()>, open);
    Shown shown(open);
    shell::FormWindow& window = *shown.window;
    QVERIFY(activate(window));
    const QImage before = grab(window);

    QWidget* scene = window.content()->findChild<QWidget*>(QStringLiteral("canvas"));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            scene->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(scene, &click);
    QMenu& menu = shown.tools->menu();
    QTRY_VERIFY(menu.isVisible());
    // Nine items and two separators, the run's commands the program has after a third, and
    // "Lingua" after a last one.
    int commands = 0;
    for (const shell::TeacherCommand command :
         {shell::TeacherCommand::Ascent, shell::TeacherCommand::Step,
          shell::TeacherCommand::ClearKeptRun})
        commands += shown.form->offers(command) ? 1 : 0;
    QCOMPARE(menu.actions().size(), 11 + (commands > 0 ? commands + 1 : 0) + 2);
    menu.close();
    QTRY_VERIFY(!menu.isVisible());

    QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
    QPointer<shell::GraphWindow> graph = shown.tools->graphWindow();
    QVERIFY(graph && graph->isVisible());
    QVERIFY(activate(window));
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    QPointer<shell::TableWindow> table = shown.tools->tableWindow();
    QVERIFY(table && table->isVisible());
    for (QWidget* tool :
         {static_cast<QWidget*>(graph.data()), static_cast<QWidget*>(table.data())}) {
        QVERIFY(activate(*tool));
        QTest::keyClick(tool, Qt::Key_Escape);
    }
    QTRY_VERIFY(!graph && !table);
    QVERIFY(activate(window));
    QCOMPARE(grab(window), before);
}

void TestTeacherToolsOnPrograms::toolsOpenBesideTheWindow() {
    QFETCH(std::function<std::unique_ptr<shell::Form>()>, open);
    Shown shown(open);
    QVERIFY(activate(*shown.window));
    shown.tools->showGraph();
    shown.tools->showTable();
    const QRect main = shown.window->frameGeometry();
    const QRect graph = shown.tools->graphWindow()->frameGeometry();
    const QRect table = shown.tools->tableWindow()->frameGeometry();
    QVERIFY2(!graph.intersects(main), qPrintable(QStringLiteral("graph over the window")));
    QVERIFY2(!table.intersects(main), qPrintable(QStringLiteral("table over the window")));
    QVERIFY(!table.intersects(graph));
    QVERIFY(MainScreen.contains(graph) && MainScreen.contains(table));
    // Where there is room, the graph reads well beside the main window at its zoom.
    QVERIFY(shown.tools->graphWindow()->zoom() >= shell::ReadableGraphZoom);
    // Zoomed in, the main window grows over where they stood, and they move clear of it.
    shown.window->runZoomCommand(shell::ZoomCommand::In);
    shown.window->runZoomCommand(shell::ZoomCommand::In);
    QCOMPARE(shown.window->zoomPercent(), 125);
    const QRect zoomed = shown.window->frameGeometry();
    QVERIFY(!shown.tools->graphWindow()->frameGeometry().intersects(zoomed));
    QVERIFY(!shown.tools->tableWindow()->frameGeometry().intersects(zoomed));
}

void TestTeacherToolsOnPrograms::presentingSendsTheGraphToTheSecondScreen() {
    QFETCH(std::function<std::unique_ptr<shell::Form>()>, open);
    Shown shown(open);
    QVERIFY(activate(*shown.window));
    shown.window->setPresenting(true);
    QTRY_COMPARE(shown.window->geometry(), MainScreen);
    shown.tools->showGraph();
    QVERIFY(SecondScreen.contains(shown.tools->graphWindow()->frameGeometry()));
    shown.window->setPresenting(false);
}

void TestTeacherToolsOnPrograms::pictureIsTwiceTheWindow() {
    QFETCH(std::function<std::unique_ptr<shell::Form>()>, open);
    Shown shown(open);
    QVERIFY(activate(*shown.window));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(shown.window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    if (clipboard->image().isNull())
        QSKIP("This platform's clipboard gives no picture back.");
    QCOMPARE(clipboard->image().size(), shown.window->normalClientSize() * 2);
}

// Corvalen by the keyboard alone: F9 takes a dive that reached its depth back up, F8 steps it once
// stopped, and the table's highlighted row follows.
void TestTeacherToolsOnPrograms::ascentAndStepByTheirKeys() {
    std::function<std::unique_ptr<shell::Form>()> open;
    for (const windowtests::ProgramWindow& w : windowtests::programWindows())
        if (QByteArray(w.name()) == "Corvalen")
            open = w.open;
    QVERIFY(open);
    Shown shown(open);
    shell::Form& form = *shown.form;
    shown.tools->showTable();
    QVERIFY(activate(*shown.window));
    const auto depth = [&form] {
        return QString(form.get<shell::TextBox>("ProfonditàText").text())
            .replace(u',', u'.')
            .toDouble();
    };
    auto& timer = form.get<shell::Timer>("Timer1");
    form.get<shell::CommandButton>("StartButton").click();
    while (timer.isEnabled())
        timer.fire();
    QCOMPARE(depth(), 40.0);
    QVERIFY(activate(*shown.window));
    QTest::keyClick(shown.window.get(), Qt::Key_F9);
    QVERIFY(timer.isEnabled());
    for (int i = 0; i < 100; ++i)
        timer.fire();
    QCOMPARE(depth(), 30.1);
    form.get<shell::CommandButton>("StopButton").click();
    QTest::keyClick(shown.window.get(), Qt::Key_F8);
    QCOMPARE(depth(), 30.0);
    QVERIFY(!timer.isEnabled());
    shell::TableWindow& table = *shown.tools->tableWindow();
    table.refresh();
    QTRY_COMPARE(table.view().item(table.currentRow(), 0)->text().replace(u',', u'.'),
                 QStringLiteral("30.0"));
}

// Two screens side by side, written where the offscreen platform reads them: in a folder below
// the working one, named without a drive letter, whose colon would end the platform's argument.
int main(int argc, char** argv) {
    QTemporaryDir folder(QStringLiteral("screens-XXXXXX"));
    const QString config =
        QDir::current().relativeFilePath(folder.filePath(QStringLiteral("screens.json")));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "aula", "x": 0, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "proiettore", "x": 1920, "y": 0, "width": 1280, "height": 800,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestTeacherToolsOnPrograms test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_teacher_tools.moc"
