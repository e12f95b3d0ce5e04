// Where the graph and the table open: beside the main window where there is room, clear of each
// other, smaller rather than over the main window, on a second screen when the main window fills
// its own; and where the main window moves when it stands where there is no room beside it. The
// lesson layout of every program's windows on a projector's, a laptop's and two desktops'
// screens: none over another, all on the screen, every table column shown, the zooms it gives.
#include "programforms.h"

#include "shell/teacher/placement.h"
#include "shell/teacher/screenlayout.h"

#include "shell/window/zoom.h"

#include <QTest>

#include <map>
#include <set>

using namespace shell;

Q_DECLARE_METATYPE(std::vector<QRect>)
Q_DECLARE_METATYPE(std::optional<QPoint>)

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void placeBesideTheMainWindow_data();
    void placeBesideTheMainWindow();
    void mainWindowMovesToMakeRoom_data();
    void mainWindowMovesToMakeRoom();
    void screenLayoutSharesTheScreen_data();
    void screenLayoutSharesTheScreen();
    void zoomStepsLeaveRoomForTheTools_data();
    void zoomStepsLeaveRoomForTheTools();
    void windowPutByHandStays();
    void presentationSharesTheScreenWithTheTools_data();
    void presentationSharesTheScreenWithTheTools();
};

namespace {

// The windows of a program at 100 %, in pixels: the main window's client area, and the table
// with every row, with its header and first rows, and at its least, as they measure under openbox.
struct ProgramWindows {
    QByteArray name;
    QSize main;
    QSize table;
    int tableLeastHeight;
};

// Every program of the project's list, the main window's size from its control table.
const std::vector<ProgramWindows>& programs() {
    static const std::vector<ProgramWindows> all = [] {
        std::vector<ProgramWindows> windows;
        for (const demo::ProgramForms& program : demo::programForms()) {
            const std::unique_ptr<Form> form = program.mainForm();
            const FormTable& table = form->table();
            windows.push_back(
                {program.name,
                 QSize(qRound(table.clientWidth / 15), qRound(table.clientHeight / 15)),
                 program.tableWindow.client, program.tableWindow.leastHeight});
        }
        return windows;
    }();
    return all;
}

int indexOf(const char* name) {
    const auto& all = programs();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [name](const ProgramWindows& p) { return p.name == name; });
    return it == all.end() ? -1 : int(it - all.begin());
}

const ToolNeed GraphWindow{{720, 544}, 0, {402, 244}};
const QSize TableLeast(188, 148);
const QMargins Openbox(1, 24, 1, 5);
const QSize Screens[] = {{1024, 768}, {1366, 768}, {1600, 1000}, {1920, 1080}};

enum Open { GraphOnly = 1, TableOnly = 2, Both = 3 };

LayoutRequest requestFor(const ProgramWindows& program, QSize screen, int open) {
    LayoutRequest r;
    r.area = QRect(QPoint(), screen);
    r.frame = Openbox;
    r.main = program.main;
    if (open & GraphOnly)
        r.graph = GraphWindow;
    if (open & TableOnly)
        r.table = ToolNeed{program.table, program.tableLeastHeight, TableLeast};
    return r;
}

QByteArray describe(const ScreenLayout& l) {
    QString text = QStringLiteral("main %1,%2 %3x%4 at %5 %")
                       .arg(l.main.x())
                       .arg(l.main.y())
                       .arg(l.main.width())
                       .arg(l.main.height())
                       .arg(l.zoom);
    for (const auto& [name, tool] : {std::pair{"graph", l.graph}, std::pair{"table", l.table}})
        if (tool)
            text += QStringLiteral("; %1 %2,%3 %4x%5 at %6")
                        .arg(QLatin1String(name))
                        .arg(tool->frame.x())
                        .arg(tool->frame.y())
                        .arg(tool->frame.width())
                        .arg(tool->frame.height())
                        .arg(tool->zoom);
    return text.toUtf8();
}

std::vector<QRect> framesOf(const ScreenLayout& l) {
    std::vector<QRect> frames{l.main};
    for (const std::optional<PlacedTool>& tool : {l.graph, l.table})
        if (tool)
            frames.push_back(tool->frame);
    return frames;
}

// Every window on the screen, none over another.
bool sharesWithoutCover(const ScreenLayout& l, const QRect& screen) {
    const std::vector<QRect> frames = framesOf(l);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!screen.contains(frames[i]))
            return false;
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            if (frames[i].intersects(frames[j]))
                return false;
    }
    return true;
}

// The table's frame holds all its columns and at least its first rows at its zoom.
bool tableWhole(const ScreenLayout& l, const LayoutRequest& r) {
    if (!l.table)
        return true;
    const QSize client = l.table->frame.size().shrunkBy(r.frame);
    return client.width() >= r.table->client.width() * l.table->zoom - 1 &&
           client.height() >= r.table->leastHeight * l.table->zoom - 1;
}

} // namespace

void TestPlacement::placeBesideTheMainWindow_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<std::vector<QRect>>("taken");
    QTest::addColumn<std::vector<QRect>>("screens");
    QTest::addColumn<QRect>("placed");
    const QRect fullHd(0, 0, 1920, 1050);
    const QRect projector(1920, 0, 1280, 800);
    const QSize graph(736, 540);
    QTest::newRow("room on the right") << QRect(0, 0, 834, 393) << graph << std::vector<QRect>{}
                                       << std::vector<QRect>{fullHd} << QRect(834, 0, 736, 540);
    QTest::newRow("table below, clear of the graph")
        << QRect(0, 0, 834, 393) << QSize(560, 700) << std::vector<QRect>{QRect(834, 0, 736, 540)}
        << std::vector<QRect>{fullHd} << QRect(0, 393, 525, 657);
    QTest::newRow("room only on the left")
        << QRect(1086, 500, 834, 393) << graph << std::vector<QRect>{} << std::vector<QRect>{fullHd}
        << QRect(350, 500, 736, 540);
    QTest::newRow("smaller rather than over it")
        << QRect(550, 350, 820, 378) << graph << std::vector<QRect>{} << std::vector<QRect>{fullHd}
        << QRect(1370, 350, 550, 403);
    QTest::newRow("smaller at home before the second screen")
        << QRect(40, 40, 820, 378) << QSize(576, 1012)
        << std::vector<QRect>{QRect(860, 40, 736, 540)} << std::vector<QRect>{fullHd, projector}
        << QRect(40, 418, 359, 632);
    QTest::newRow("presentation: the second screen")
        << fullHd << graph << std::vector<QRect>{} << std::vector<QRect>{fullHd, projector}
        << QRect(2192, 130, 736, 540);
    QTest::newRow("presentation on one screen: least over it")
        << fullHd << graph << std::vector<QRect>{} << std::vector<QRect>{fullHd}
        << QRect(1184, 0, 736, 540);
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 400, 300) << QSize(2000, 1200) << std::vector<QRect>{}
        << std::vector<QRect>{QRect(0, 0, 1024, 740)} << QRect(0, 0, 1024, 740);
}

void TestPlacement::placeBesideTheMainWindow() {
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(std::vector<QRect>, taken);
    QFETCH(std::vector<QRect>, screens);
    QFETCH(QRect, placed);
    QCOMPARE(placeBeside(main, size, taken, screens, 0), placed);
}

void TestPlacement::mainWindowMovesToMakeRoom_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<std::optional<QPoint>>("movedTo");
    const QSize graph(736, 540);
    const QRect schoolPc(0, 0, 1366, 738);
    QTest::newRow("room where it stands")
        << QRect(0, 0, 834, 393) << graph << schoolPc << std::optional<QPoint>();
    QTest::newRow("middle of a small screen: to the left edge")
        << QRect(266, 172, 834, 393) << graph << schoolPc << std::optional<QPoint>(QPoint(0, 172));
    QTest::newRow("too large for any room")
        << QRect(100, 100, 1200, 600) << graph << schoolPc << std::optional<QPoint>();
    QTest::newRow("to the top edge, which leaves the most room")
        << QRect(300, 300, 900, 400) << QSize(700, 700) << QRect(0, 0, 1280, 1024)
        << std::optional<QPoint>(QPoint(300, 0));
}

void TestPlacement::mainWindowMovesToMakeRoom() {
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, screen);
    QFETCH(std::optional<QPoint>, movedTo);
    QCOMPARE(mainPlaceWithRoom(main, size, screen), movedTo);
}

// Each program on each screen with its graph, its table or both, at the zoom the user chose
// (100 %): all on the screen and clear of each other, the main window at 100 % where the tools
// keep half their size beside it, the tools at least at that half and as large as the room lets
// them (the graph's zoom is what its frame gives both ways).
void TestPlacement::screenLayoutSharesTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("mainZoom"); // 0: a program whose windows were not measured here
    // The programs whose zooms are known here: 100 %, but where 100 % would leave a tool under
    // half its size.
    const std::set<QByteArray> measured{"Corvalen", "Velmora", "Quimbrel"};
    const std::map<QByteArray, int> smaller{
        {"1024x768 Velmora, both", 67},
        {"1024x768 Quimbrel, graph", 90},
        {"1024x768 Quimbrel, both", 90},
    };
    for (const QSize screen : Screens)
        for (int program = 0; program < int(programs().size()); ++program)
            for (const auto& [open, what] :
                 {std::pair{GraphOnly, "graph"}, std::pair{TableOnly, "table"},
                  std::pair{Both, "both"}}) {
                const QByteArray name =
                    QStringLiteral("%1x%2 %3, %4")
                        .arg(screen.width())
                        .arg(screen.height())
                        .arg(QLatin1String(programs()[program].name), QLatin1String(what))
                        .toUtf8();
                const auto it = smaller.find(name);
                const int zoom = !measured.contains(programs()[program].name) ? 0
                                 : it == smaller.end()                        ? 100
                                                                              : it->second;
                QTest::newRow(name.constData()) << screen << program << int(open) << zoom;
            }
}

void TestPlacement::screenLayoutSharesTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(int, program);
    QFETCH(int, open);
    QFETCH(int, mainZoom);
    const LayoutRequest request = requestFor(programs()[program], screen, open);
    const ScreenLayout layout = screenLayout(request);
    QVERIFY2(sharesWithoutCover(layout, request.area), describe(layout));
    QVERIFY2(tableWhole(layout, request), describe(layout));
    if (mainZoom > 0)
        QCOMPARE(layout.zoom, mainZoom);
    else
        QVERIFY2(layout.zoom <= 100, describe(layout)); // what holds of every layout, below
    QCOMPARE(layout.main.size(), scaledSize(request.main, layout.zoom / 100.0).grownBy(Openbox));
    for (const std::optional<PlacedTool>& tool : {layout.graph, layout.table})
        if (tool)
            QVERIFY2(tool->zoom >= LeastToolZoom, describe(layout));
    if (layout.graph) {
        const QSize client = layout.graph->frame.size().shrunkBy(Openbox);
        const double fit = std::min({1.5, double(client.width()) / GraphWindow.client.width(),
                                     double(client.height()) / GraphWindow.client.height()});
        QVERIFY2(qAbs(layout.graph->zoom - fit) < 0.01, describe(layout));
    }
}

// A step in takes the main window to that zoom only while the tools keep half their size beside
// it; opening a tool at a large zoom takes the main window back to the largest step at which the
// tools read well, not under 100 % where they keep half their size there; Ctrl+0 gives 100 %
// wherever the tools fit at all.
void TestPlacement::zoomStepsLeaveRoomForTheTools_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("given");
    QTest::newRow("1920x1080 Corvalen: a step in to 150 %")
        << QSize(1920, 1080) << indexOf("Corvalen") << 150 << 150 << false << 150;
    QTest::newRow("1366x768 Corvalen: 150 % leaves the graph too little")
        << QSize(1366, 768) << indexOf("Corvalen") << 150 << 150 << false << 110;
    QTest::newRow("1366x768 Corvalen: opened at 150 %, readable at 100 %")
        << QSize(1366, 768) << indexOf("Corvalen") << 150 << 100 << false << 100;
    QTest::newRow("1920x1080 Quimbrel: opened at 200 %, readable at 175 %")
        << QSize(1920, 1080) << indexOf("Quimbrel") << 200 << 100 << false << 175;
    QTest::newRow("1024x768 Corvalen: a step out always")
        << QSize(1024, 768) << indexOf("Corvalen") << 90 << 90 << false << 90;
    QTest::newRow("1024x768 Quimbrel: 100 % leaves the graph too little")
        << QSize(1024, 768) << indexOf("Quimbrel") << 100 << 100 << false << 90;
    QTest::newRow("1366x768 Corvalen: Ctrl+0 gives 100 % all the same")
        << QSize(1366, 768) << indexOf("Corvalen") << 100 << 100 << true << 100;
    QTest::newRow("1024x768 Quimbrel: Ctrl+0, the graph in the strip below")
        << QSize(1024, 768) << indexOf("Quimbrel") << 100 << 100 << true << 100;
    QTest::newRow("1024x600 Quimbrel: Ctrl+0, but the graph would not fit at all")
        << QSize(1024, 600) << indexOf("Quimbrel") << 100 << 100 << true << 75;
}

void TestPlacement::zoomStepsLeaveRoomForTheTools() {
    QFETCH(QSize, screen);
    QFETCH(int, program);
    QFETCH(int, asked);
    QFETCH(int, lowest);
    QFETCH(bool, fixed);
    QFETCH(int, given);
    LayoutRequest request = requestFor(programs()[program], screen, GraphOnly);
    request.zoom = asked;
    request.lowestZoom = lowest;
    request.zoomFixed = fixed;
    const ScreenLayout layout = screenLayout(request);
    QCOMPARE(layout.zoom, given);
    QVERIFY2(sharesWithoutCover(layout, request.area), describe(layout));
    QVERIFY2(layout.graph->zoom > 0, describe(layout));
    if (!fixed)
        QVERIFY2(layout.graph->zoom >= LeastToolZoom, describe(layout));
}

// The main window where the user took it stays there; the tools go around it.
void TestPlacement::windowPutByHandStays() {
    LayoutRequest request = requestFor(programs()[indexOf("Corvalen")], QSize(1920, 1080), Both);
    request.mainCorner = QPoint(540, 300);
    const ScreenLayout moved = screenLayout(request);
    QCOMPARE(moved.main.topLeft(), QPoint(0, 0)); // to the corner that leaves the most room
    request.mainKept = true;
    const ScreenLayout kept = screenLayout(request);
    QCOMPARE(kept.main.topLeft(), QPoint(540, 300));
    QVERIFY2(sharesWithoutCover(kept, request.area), describe(kept));
    QVERIFY2(kept.graph->zoom >= ReadableGraphZoom, describe(kept));
}

// F11 with the graph open: the main window's content and the graph side by side or one above
// the other, together across the whole screen, neither over the other; the main window no smaller
// than at 100 %, and the graph not much smaller than it where the screen leaves it more.
void TestPlacement::presentationSharesTheScreenWithTheTools_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("program");
    for (const QSize screen : Screens)
        for (int program = 0; program < int(programs().size()); ++program)
            QTest::addRow("%dx%d %s", screen.width(), screen.height(),
                          programs()[program].name.constData())
                << screen << program;
}

void TestPlacement::presentationSharesTheScreenWithTheTools() {
    QFETCH(QSize, screen);
    QFETCH(int, program);
    LayoutRequest request = requestFor(programs()[program], screen, GraphOnly);
    request.presenting = true;
    const ScreenLayout layout = screenLayout(request);
    QVERIFY2(sharesWithoutCover(layout, request.area), describe(layout));
    QCOMPARE(layout.main.united(layout.graph->frame), request.area);
    QVERIFY2(layout.mainScale >= 1, describe(layout));
    const double ratio = layout.mainScale / layout.graph->zoom;
    QVERIFY2(ratio > 0.8 && (ratio < 1.25 || layout.mainScale < 1.01), describe(layout));
    QVERIFY2(layout.graph->zoom >= LeastToolZoom, describe(layout));
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
