// The teacher's tools on a main window: the context menu with its items and keys, the zoom and
// presentation commands that the keys run too, the graph and table windows beside the main window
// (made when first asked for, in step with the model only while open, at the main window's zoom,
// closed by Esc), the table read as a table, and the pictures and files they give.
#include "shell/app/display.h"
#include "shell/files/savefile.h"
#include "shell/files/tabletext.h"
#include "shell/graph/graphstrokes.h"
#include "shell/teacher/graphview.h"
#include "shell/teacher/graphwindow.h"
#include "shell/teacher/tablewindow.h"
#include "shell/teacher/teachertools.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

using namespace shell;

namespace {

constexpr Colour Red = 0x000000FF, White = 0x00FFFFFF;

// 3000 x 2100 twips: 200 x 140 pixels at 100 %: a ball, a box and a button.
FormTable sceneTable() {
    FormTable t;
    t.caption = "Prova";
    t.clientWidth = 3000;
    t.clientHeight = 2100;
    t.rows = {
        {.name = "Ball",
         .kind = Kind::Shape,
         .left = 300,
         .top = 300,
         .width = 900,
         .height = 900,
         .back = Red,
         .backStyle = BackStyle::Opaque,
         .shape = ShapeKind::Circle},
        {.name = "Box",
         .kind = Kind::TextBox,
         .left = 1650,
         .top = 300,
         .width = 900,
         .height = 390,
         .caption = "12,3",
         .back = White},
        {.name = "Start",
         .kind = Kind::CommandButton,
         .left = 1650,
         .top = 1200,
         .width = 900,
         .height = 435,
         .caption = "Start"},
    };
    t.focusOrder = {"Start", "Box"};
    t.spokenUnits = {{"m", "metri"}, {"cm³", "centimetri cubi"}};
    return t;
}

// A model's graph and table that count how often they are asked for.
class CountingLesson : public Lesson {
public:
    explicit CountingLesson(int& graphs) : graphs_(graphs) {}
    Graph graph() const override {
        ++graphs_;
        Graph g;
        g.title = QStringLiteral("Prova");
        g.x = {QStringLiteral("x [m]"), 0, 10, true};
        g.left = {QStringLiteral("y [cm³]"), 0, 5};
        g.curves.push_back({QStringLiteral("y"), 0, GraphSide::Left, {{0, 0}, {10, 5}}});
        g.liveX = 4;
        return g;
    }
    ValueTable table() const override {
        ValueTable t;
        t.title = QStringLiteral("Prova");
        t.headers = {QStringLiteral("x [m]"), QStringLiteral("y [cm³]")};
        t.rows = {{QStringLiteral("0,0"), QStringLiteral("0,00")},
                  {QStringLiteral("10,0"), QStringLiteral("5,00")}};
        t.decimalSeparator = u',';
        return t;
    }

private:
    int& graphs_;
};

class LessonForm : public Form {
public:
    LessonForm() : Form(sceneTable()) {}
    std::unique_ptr<Lesson> makeLesson() override {
        ++lessonsMade;
        return std::make_unique<CountingLesson>(graphsAsked);
    }
    int lessonsMade = 0;
    int graphsAsked = 0;
};

// A form whose run has the teacher's commands, able to run those the test says, and which tells
// what ran.
class CommandForm : public LessonForm {
public:
    bool offers(TeacherCommand) const override { return true; }
    bool canRun(TeacherCommand command) const override { return able.contains(command); }
    void run(TeacherCommand command) override {
        if (canRun(command))
            ran << command;
    }
    QList<TeacherCommand> able;
    QList<TeacherCommand> ran;
};

QStringList itemsOf(const QMenu& menu) {
    QStringList items;
    for (const QAction* a : menu.actions())
        if (!a->isSeparator())
            items << a->text() + u'|' + a->shortcut().toString();
    return items;
}

QAction* item(const QMenu& menu, const char* text) {
    for (QAction* a : menu.actions())
        if (a->text() == QString::fromUtf8(text))
            return a;
    return nullptr;
}

bool clipboardWorks() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(QStringLiteral("prova"));
    return clipboard->text() == u"prova";
}

// A main window as a program shows it, with the teacher's tools.
struct MainWindow {
    LessonForm form;
    FormWindow window{form};
    TeacherTools& tools;
    MainWindow() : tools(installTeacherTools(window)) {}
    bool show() {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

struct CommandWindow {
    CommandForm form;
    FormWindow window{form};
    TeacherTools& tools;
    CommandWindow() : tools(installTeacherTools(window)) {}
};

} // namespace

class TestTeacherTools : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void menuOffersTheCommandsWithTheirKeys();
    void menuZoomsAsTheKeysDo();
    void rightClickAndKeysOpenTheMenu();
    void runCommandsRunOnlyWhenTheyCan();
    void graphMenuRunsTheRunsCommands_data();
    void graphMenuRunsTheRunsCommands();
    void menuGrowsWithTheZoom_data();
    void menuGrowsWithTheZoom();
    void textBoxKeepsItsOwnMenu();
    void graphAndTableOpenBesideAndCloseWithEsc();
    void toolsLeaveTheKeyboardInTheMainWindow_data();
    void toolsLeaveTheKeyboardInTheMainWindow();
    void toolWindowsFollowTheZoom();
    void graphFollowsTheModelOnlyWhileOpen();
    void pictureIsAtLeastTwiceTheWindow_data();
    void pictureIsAtLeastTwiceTheWindow();
    void picturesAndTablesAreSaved();
    void failedSaveIsTold();
    void tableIsCopiedWithItsHeader();
    void tableIsReadAsATable();
    void graphIsAChartThatPointsToTheTable();
    void narrowGraphWrapsItsHeading();
};

void TestTeacherTools::initTestCase() {
    installFontSubstitutes();
}

void TestTeacherTools::cleanup() {
    setSavePathChooser(nullptr);
    setFailureReporter(nullptr);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void TestTeacherTools::menuOffersTheCommandsWithTheirKeys() {
    MainWindow main;
    QCOMPARE(main.form.lessonsMade, 0); // nothing of the graph or the table at start
    QVERIFY(main.window.contextMenuPolicy() == Qt::CustomContextMenu);
    QCOMPARE(itemsOf(main.tools.menu()), (QStringList{
                                             QStringLiteral("Ingrandisci|Ctrl++"),
                                             QStringLiteral("Riduci|Ctrl+-"),
                                             QStringLiteral("Dimensione reale|Ctrl+0"),
                                             QStringLiteral("Schermo intero|F11"),
                                             QStringLiteral("Grafico|Ctrl+G"),
                                             QStringLiteral("Tabella dei valori|Ctrl+T"),
                                             QStringLiteral("Copia immagine|Ctrl+Shift+C"),
                                             QStringLiteral("Salva immagine…|Ctrl+S"),
                                             QStringLiteral("Salva scheda PDF…|Ctrl+P"),
                                         }));
}

// The items call what the keys call, so that whatever limits the keys limits them too.
void TestTeacherTools::menuZoomsAsTheKeysDo() {
    MainWindow main;
    QList<int> remembered;
    main.window.onZoomChanged = [&remembered](int percent) { remembered << percent; };
    installTeacherTools(main.window); // once only: the same tools, the zoom still followed
    main.window.enableZoomKeys();
    QVERIFY(main.show());
    QMenu& menu = main.tools.menu();
    item(menu, "Ingrandisci")->trigger();
    QCOMPARE(main.window.zoomPercent(), 110);
    QTest::keyClick(&main.window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(main.window.zoomPercent(), 125);
    item(menu, "Riduci")->trigger();
    QCOMPARE(main.window.zoomPercent(), 110);
    item(menu, "Dimensione reale")->trigger();
    QCOMPARE(main.window.zoomPercent(), 100);
    QCOMPARE(main.window.size(), QSize(200, 140));
    QCOMPARE(remembered, (QList<int>{110, 125, 110, 100}));
    item(menu, "Schermo intero")->trigger();
    QVERIFY(main.window.isPresenting());
    // In presentation mode the zoom items have nothing to do; the full-screen item is ticked.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                            main.window.content()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(main.window.content(), &click);
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(!item(menu, "Ingrandisci")->isEnabled());
    QVERIFY(item(menu, "Schermo intero")->isChecked());
    menu.close();
    item(menu, "Schermo intero")->trigger();
    QVERIFY(!main.window.isPresenting());
    QCOMPARE(main.window.zoomPercent(), 100);
}

void TestTeacherTools::rightClickAndKeysOpenTheMenu() {
    MainWindow main;
    QVERIFY(main.show());
    QMenu& menu = main.tools.menu();
    // A right click on the scene.
    QWidget* canvas = main.window.content()->findChild<QWidget*>(QStringLiteral("canvas"));
    QVERIFY(canvas);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 30),
                            canvas->mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(canvas, &click);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(QApplication::activePopupWidget(), &menu);
    menu.close();
    // Shift+F10 with the focus on a button, as the Menu key does.
    QTRY_VERIFY(QApplication::focusWidget() == main.window.widgetOf(main.form.find("Start")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu.isVisible());
    menu.close();
}

// The run's commands come after the others with their keys; an item is enabled only where its
// command can run now, and its key, whichever control has the focus, runs it only then.
void TestTeacherTools::runCommandsRunOnlyWhenTheyCan() {
    CommandWindow main;
    main.window.show();
    QApplication::setActiveWindow(&main.window);
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    QMenu& menu = main.tools.menu();
    QCOMPARE(itemsOf(menu).mid(9),
             (QStringList{QStringLiteral("Risalita|F9"), QStringLiteral("Un passo|F8"),
                          QStringLiteral("Cancella confronto|")}));
    QWidget* box = main.window.widgetOf(main.form.find("Box"));
    box->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == box);
    QTest::keyClick(box, Qt::Key_F9);
    QTest::keyClick(box, Qt::Key_F8);
    QVERIFY(main.form.ran.isEmpty());
    main.form.able = {TeacherCommand::Step};
    QTest::keyClick(box, Qt::Key_F9);
    QTest::keyClick(box, Qt::Key_F8);
    QCOMPARE(main.form.ran, QList<TeacherCommand>{TeacherCommand::Step});

    QWidget* canvas = main.window.content()->findChild<QWidget*>(QStringLiteral("canvas"));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 30),
                            canvas->mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(canvas, &click);
    QTRY_VERIFY(menu.isVisible());
    QVERIFY(!item(menu, "Risalita")->isEnabled());
    QVERIFY(item(menu, "Un passo")->isEnabled());
    QVERIFY(!item(menu, "Cancella confronto")->isEnabled());
    menu.close();
}

void TestTeacherTools::graphMenuRunsTheRunsCommands_data() {
    QTest::addColumn<QList<TeacherCommand>>("able");
    QTest::newRow("nothing to run greys them all out") << QList<TeacherCommand>{};
    QTest::newRow("a run kept can be cleared from the graph")
        << QList<TeacherCommand>{TeacherCommand::ClearKeptRun};
    QTest::newRow("a stopped dive goes up or steps from the graph")
        << QList<TeacherCommand>{TeacherCommand::Ascent, TeacherCommand::Step};
}

// The graph's own menu has the run's commands before "Chiudi", greyed out as in the main
// window's; they and their keys in the graph run the main window's run.
void TestTeacherTools::graphMenuRunsTheRunsCommands() {
    QFETCH(QList<TeacherCommand>, able);
    CommandWindow main;
    main.window.show();
    main.tools.showGraph();
    GraphWindow* graph = main.tools.graphWindow();
    QApplication::setActiveWindow(graph);
    QVERIFY(QTest::qWaitForWindowActive(graph));
    main.form.able = able;
    QMenu& menu = graph->menu();
    QCOMPARE(itemsOf(menu).mid(4),
             (QStringList{QStringLiteral("Risalita|F9"), QStringLiteral("Un passo|F8"),
                          QStringLiteral("Cancella confronto|"), QStringLiteral("Chiudi|Esc")}));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 30),
                            graph->view().mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(&graph->view(), &click);
    QTRY_VERIFY(menu.isVisible());
    const std::pair<TeacherCommand, const char*> items[] = {
        {TeacherCommand::Ascent, "Risalita"},
        {TeacherCommand::Step, "Un passo"},
        {TeacherCommand::ClearKeptRun, "Cancella confronto"}};
    for (const auto& [command, text] : items)
        QCOMPARE(item(menu, text)->isEnabled(), able.contains(command));
    menu.close();
    for (const auto& [command, text] : items)
        item(menu, text)->trigger();
    QCOMPARE(main.form.ran, able);
    main.form.ran.clear();
    QTest::keyClick(graph, Qt::Key_F9);
    QTest::keyClick(graph, Qt::Key_F8);
    QList<TeacherCommand> keyed = able;
    keyed.removeAll(TeacherCommand::ClearKeptRun);
    QCOMPARE(main.form.ran, keyed);
}

// The menu reads at the back of the room as the window does: its text, its rows and its marks
// grow with the zoom.
void TestTeacherTools::menuGrowsWithTheZoom_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
}

void TestTeacherTools::menuGrowsWithTheZoom() {
    QFETCH(int, zoom);
    MainWindow main;
    QVERIFY(main.show());
    QMenu& menu = main.tools.menu();
    const auto openAt = [&](int percent) {
        main.window.setZoomPercent(percent);
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                main.window.content()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(main.window.content(), &click);
        const QSize size = menu.sizeHint();
        const int text = QFontMetrics(menu.font()).height();
        const int mark = menu.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &menu);
        menu.close();
        return std::tuple{size, text, mark};
    };
    const auto [normalSize, normalText, normalMark] = openAt(100);
    const auto [size, text, mark] = openAt(zoom);
    const double scale = zoom / 100.0;
    const auto grown = [scale](double now, double normal) {
        return now >= 0.9 * scale * normal && now <= 1.1 * scale * normal;
    };
    QVERIFY2(grown(text, normalText), qPrintable(QStringLiteral("text %1 px").arg(text)));
    QVERIFY2(grown(mark, normalMark), qPrintable(QStringLiteral("marks %1 px").arg(mark)));
    QVERIFY2(
        grown(size.height(), normalSize.height()),
        qPrintable(
            QStringLiteral("%1 px tall, %2 at 100 %").arg(size.height()).arg(normalSize.height())));
}

void TestTeacherTools::textBoxKeepsItsOwnMenu() {
    MainWindow main;
    QVERIFY(main.show());
    auto* box = qobject_cast<QLineEdit*>(main.window.widgetOf(main.form.find("Box")));
    QVERIFY(box);
    bool seen = false, seenTeachersMenu = false;
    // The text box's own menu runs its own loop; it is looked at and closed from a timer. It
    // deletes itself once closed, so it is told from the teacher's menu while it is open.
    QTimer::singleShot(100, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        seen = popup != nullptr;
        seenTeachersMenu = popup == &main.tools.menu();
        if (popup)
            popup->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &click);
    QTRY_VERIFY(seen);
    QVERIFY(!seenTeachersMenu);
}

void TestTeacherTools::graphAndTableOpenBesideAndCloseWithEsc() {
    MainWindow main;
    QVERIFY(main.show());
    QTest::keyClick(&main.window, Qt::Key_G, Qt::ControlModifier);
    QPointer<GraphWindow> graph = main.tools.graphWindow();
    QVERIFY(graph && graph->isVisible());
    QCOMPARE(main.form.lessonsMade, 1);
    QVERIFY(!graph->frameGeometry().intersects(main.window.frameGeometry()));
    QVERIFY(graph->windowTitle().endsWith(QStringLiteral("Grafico")));
    QApplication::setActiveWindow(&main.window);
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    QTest::keyClick(&main.window, Qt::Key_T, Qt::ControlModifier);
    QPointer<TableWindow> table = main.tools.tableWindow();
    QVERIFY(table && table->isVisible());
    QCOMPARE(main.form.lessonsMade, 1); // one lesson for both
    QVERIFY(!table->frameGeometry().intersects(main.window.frameGeometry()));
    QVERIFY(!table->frameGeometry().intersects(graph->frameGeometry()));
    // Ctrl+G again brings the open graph forward, no second one.
    QTest::keyClick(&main.window, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(main.tools.graphWindow(), graph.data());

    QApplication::setActiveWindow(graph);
    QVERIFY(QTest::qWaitForWindowActive(graph));
    QTest::keyClick(graph, Qt::Key_Escape);
    QTRY_VERIFY(!graph);
    QVERIFY(main.window.onFormChanged); // the table is still open
    QApplication::setActiveWindow(table);
    QVERIFY(QTest::qWaitForWindowActive(table));
    QTest::keyClick(table, Qt::Key_Escape);
    QTRY_VERIFY(!table);
    QVERIFY(!main.window.onFormChanged); // nobody is told of the model's changes any more
}

void TestTeacherTools::toolsLeaveTheKeyboardInTheMainWindow_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("the graph, Ctrl+G") << int(Qt::Key_G);
    QTest::newRow("the table, Ctrl+T") << int(Qt::Key_T);
}

// Opening the graph or the table leaves the keyboard in the main window, where a lesson runs with
// the Space bar alone; the same key again takes it there; F11 there presents the main window.
void TestTeacherTools::toolsLeaveTheKeyboardInTheMainWindow() {
    QFETCH(int, key);
    MainWindow main;
    QVERIFY(main.show());
    QTest::keyClick(&main.window, Qt::Key(key), Qt::ControlModifier);
    ToolWindow* tool = key == Qt::Key_G ? static_cast<ToolWindow*>(main.tools.graphWindow())
                                        : main.tools.tableWindow();
    QVERIFY(tool && tool->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &main.window);
    QTest::keyClick(&main.window, Qt::Key(key), Qt::ControlModifier);
    QTRY_COMPARE(QApplication::activeWindow(), tool);
    QTest::keyClick(tool, Qt::Key_F11);
    QVERIFY(main.window.isPresenting());
    QVERIFY(!tool->isFullScreen());
    main.window.setPresenting(false);
}

void TestTeacherTools::toolWindowsFollowTheZoom() {
    MainWindow main;
    main.window.enableZoomKeys();
    QVERIFY(main.show());
    main.tools.showGraph();
    GraphWindow* graph = main.tools.graphWindow();
    const double atNormal = graph->zoom();
    const QRect placedAtNormal = graph->geometry();
    // A step in lays the windows out anew: the graph clear of the grown main window.
    main.window.runZoomCommand(ZoomCommand::In);
    QCOMPARE(main.window.zoomPercent(), 110);
    QVERIFY(!graph->geometry().intersects(main.window.geometry()));
    // The zoom keys in the graph window zoom the main window, and the graph takes its place and
    // zoom at 100 % again.
    QApplication::setActiveWindow(graph);
    QVERIFY(QTest::qWaitForWindowActive(graph));
    QTest::keyClick(graph, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(main.window.zoomPercent(), 100);
    QCOMPARE(graph->zoom(), atNormal);
    QCOMPARE(graph->geometry(), placedAtNormal);
}

void TestTeacherTools::graphFollowsTheModelOnlyWhileOpen() {
    MainWindow main;
    QVERIFY(main.show());
    auto& box = main.form.get<TextBox>("Box");
    main.tools.showGraph();
    const int atOpening = main.form.graphsAsked;
    box.setText(QStringLiteral("1"));
    box.setText(QStringLiteral("2"));
    QTRY_COMPARE(main.form.graphsAsked, atOpening + 1); // two changes, one frame
    main.tools.graphWindow()->close();
    QTRY_VERIFY(!main.tools.graphWindow());
    const int atClosing = main.form.graphsAsked;
    box.setText(QStringLiteral("3"));
    QTest::qWait(60);
    QCOMPARE(main.form.graphsAsked, atClosing);
}

void TestTeacherTools::pictureIsAtLeastTwiceTheWindow_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("picture");
    QTest::newRow("100 %: twice") << 100 << QSize(400, 280);
    QTest::newRow("150 %: twice") << 150 << QSize(400, 280);
    QTest::newRow("250 %: as zoomed") << 250 << QSize(500, 350);
}

void TestTeacherTools::pictureIsAtLeastTwiceTheWindow() {
    QFETCH(int, zoom);
    QFETCH(QSize, picture);
    if (!clipboardWorks())
        QSKIP("This platform has no clipboard to read back.");
    MainWindow main;
    main.window.setZoomPercent(zoom);
    QVERIFY(main.show());
    QTest::keyClick(&main.window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), picture);
    // The ball, drawn at the picture's scale: its centre at (750, 750) twips.
    const double perTwip = picture.width() / 3000.0;
    QCOMPARE(copied.pixelColor(int(750 * perTwip), int(750 * perTwip)), QColor(255, 0, 0));
}

void TestTeacherTools::picturesAndTablesAreSaved() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QList<SaveRequest> asked;
    setSavePathChooser([&](QWidget*, const SaveRequest& request) {
        asked << request;
        return folder.filePath(request.fileName.section(u'.', 0, 0)); // no suffix typed
    });
    MainWindow main;
    QVERIFY(main.show());
    QTest::keyClick(&main.window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].suffix, QStringLiteral("png"));
    const QImage saved(folder.filePath(asked[0].fileName));
    QCOMPARE(saved.size(), QSize(400, 280));

    main.tools.showGraph();
    main.tools.graphWindow()->savePicture();
    QCOMPARE(asked.size(), 2);
    const QImage graph(folder.filePath(asked[1].fileName));
    QVERIFY(graph.width() >= 2 * GraphBaseSize.width());
    QVERIFY(graph.width() >= main.tools.graphWindow()->view().width());

    main.tools.showTable();
    main.tools.tableWindow()->saveTable();
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[2].suffix, QStringLiteral("csv"));
    QFile csv(folder.filePath(asked[2].fileName));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8, marked so for spreadsheets
    QCOMPARE(QString::fromUtf8(bytes.mid(3)),
             csvText(main.tools.tableWindow()->table(), exportSeparator()));
}

void TestTeacherTools::failedSaveIsTold() {
    QTemporaryDir folder;
    const QString nowhere = folder.filePath(QStringLiteral("missing/folder/Prova.png"));
    setSavePathChooser([&](QWidget*, const SaveRequest&) { return nowhere; });
    QStringList told;
    setFailureReporter([&told](QWidget*, const QString& message) { told << message; });
    MainWindow main;
    QVERIFY(main.show());
    main.tools.savePicture();
    QCOMPARE(told.size(), 1);
    QVERIFY(told[0].contains(QStringLiteral("non è stato salvato")));
    QVERIFY(!QFile::exists(nowhere));
    // A cancelled dialog saves nothing and tells nothing.
    setSavePathChooser([](QWidget*, const SaveRequest&) { return QString(); });
    main.tools.savePicture();
    QCOMPARE(told.size(), 1);
}

void TestTeacherTools::tableIsCopiedWithItsHeader() {
    if (!clipboardWorks())
        QSKIP("This platform has no clipboard to read back.");
    MainWindow main;
    QVERIFY(main.show());
    main.tools.showTable();
    TableWindow* table = main.tools.tableWindow();
    QApplication::setActiveWindow(table);
    QVERIFY(QTest::qWaitForWindowActive(table));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), tabSeparatedText(table->table(), exportSeparator()));
    QVERIFY(copied->text().startsWith(QStringLiteral("x [m]\ty [cm³]\n")));
    QVERIFY(copied->html().contains(QStringLiteral("<th>y [cm³]</th>")));
}

void TestTeacherTools::tableIsReadAsATable() {
    MainWindow main;
    QVERIFY(main.show());
    main.tools.showTable();
    QTableWidget& view = main.tools.tableWindow()->view();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Prova"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->columnCount(), 2);
    QCOMPARE(cells->rowCount(), 2);
    QAccessibleInterface* cell = cells->cellAt(1, 1);
    // Each cell with its column's name and unit, as a row read whole says it, with the desktop's
    // separator whatever the table writes its numbers with; the header row says them once.
    QCOMPARE(cell->text(QAccessible::Name),
             QStringLiteral("y 5,00 centimetri cubi").replace(u',', exportSeparator()));
    QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name),
             QStringLiteral("x 10,0 metri").replace(u',', exportSeparator()));
    // No header of its own besides, which a screen reader would say again.
    QVERIFY(cell->tableCellInterface()->columnHeaderCells().isEmpty());
    QAccessibleInterface* header = table->child(2);
    QCOMPARE(header->role(), QAccessible::ColumnHeader);
    QCOMPARE(header->text(QAccessible::Name), QStringLiteral("y, centimetri cubi"));
}

void TestTeacherTools::graphIsAChartThatPointsToTheTable() {
    MainWindow main;
    QVERIFY(main.show());
    main.tools.showGraph();
    QAccessibleInterface* graph =
        QAccessible::queryAccessibleInterface(&main.tools.graphWindow()->view());
    QVERIFY(graph);
    QCOMPARE(graph->role(), QAccessible::Chart);
    QCOMPARE(graph->text(QAccessible::Name), QStringLiteral("Grafico, Prova"));
    QVERIFY(graph->text(QAccessible::Description).contains(QStringLiteral("tabella dei valori")));
    // Ctrl+T there opens the table, its text alternative.
    QApplication::setActiveWindow(main.tools.graphWindow());
    QVERIFY(QTest::qWaitForWindowActive(main.tools.graphWindow()));
    QTest::keyClick(main.tools.graphWindow(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(main.tools.tableWindow() && main.tools.tableWindow()->isVisible());
}

// A graph window that the screen leaves narrow keeps its whole title and readout inside it,
// over more lines, rather than cutting off both ends.
void TestTeacherTools::narrowGraphWrapsItsHeading() {
    Graph graph;
    graph.title = QStringLiteral("Volume e pressione del palloncino (densità 1025 kg/m³)");
    graph.readout = QStringLiteral("Profondità 18,4 m   Pressione 2,85 atm   Volume 17,54 cm³");
    const strokes::Fonts fonts(1);
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const double oneLine = strokes::drawHeading(p, graph, QRectF(0, 0, 600, 300), fonts, 1);
    image.fill(Qt::white);
    const QRectF narrow(200, 0, 200, 300);
    const double wrapped = strokes::drawHeading(p, graph, narrow, fonts, 1);
    p.end();
    QVERIFY(wrapped > oneLine + QFontMetricsF(fonts.title).height() / 2);
    QPoint inkOutside(-1, -1);
    for (int y = 0; y < image.height() && inkOutside.x() < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!narrow.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) {
                inkOutside = QPoint(x, y);
                break;
            }
    QCOMPARE(inkOutside, QPoint(-1, -1));
}

QTEST_MAIN(TestTeacherTools)
#include "tst_teachertools.moc"
