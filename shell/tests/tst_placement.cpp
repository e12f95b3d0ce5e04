// Where the graph and the table open: beside the main window where there is room, clear of each
// other, smaller rather than over the main window, on a second screen when the main window fills
// its own; and where the main window moves when it stands where there is no room beside it.
#include "shell/lesson/placement.h"

#include <QTest>

using namespace shell;

// Checks the geometry of window placement against fixed rectangles, without opening a window. Each
// test is a pair: the function ending in _data fills a table of named rows, and Qt Test runs its
// partner once per row, which fetches the columns by name and compares one result exactly. Column
// names and types must therefore agree with the QFETCH lines. A QRect is given as x, y, width,
// height, so a window 834 wide at x 0 touches its neighbour at x 834.
Q_DECLARE_METATYPE(std::vector<QRect>)
Q_DECLARE_METATYPE(std::optional<QPoint>)

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void placeBesideTheMainWindow_data();
    void placeBesideTheMainWindow();
    void mainWindowMovesToMakeRoom_data();
    void mainWindowMovesToMakeRoom();
};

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
    // Beside the graph only 1920 - 1570 = 350 pixels are left, so the table goes below, where 1050
    // - 393 = 657 are free. It shrinks in proportion: 560 * 657 / 700 = 525.6, cut to 525.
    QTest::newRow("table below, clear of the graph")
        << QRect(0, 0, 834, 393) << QSize(560, 700) << std::vector<QRect>{QRect(834, 0, 736, 540)}
        << std::vector<QRect>{fullHd} << QRect(0, 393, 525, 657);
    QTest::newRow("room only on the left")
        << QRect(1086, 500, 834, 393) << graph << std::vector<QRect>{} << std::vector<QRect>{fullHd}
        << QRect(350, 500, 736, 540);
    // Left and right both offer 550 pixels and the right is expected; 540 * 550 / 736 = 403.5 is
    // cut to 403.
    QTest::newRow("smaller rather than over it")
        << QRect(550, 350, 820, 378) << graph << std::vector<QRect>{} << std::vector<QRect>{fullHd}
        << QRect(1370, 350, 550, 403);
    // The projector could show the table 800 high, yet the 632 pixels under the main window win.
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
    // An empty optional means that the main window stays where it is.
    QTest::addColumn<std::optional<QPoint>>("movedTo");
    const QSize graph(736, 540);
    const QRect schoolPc(0, 0, 1366, 738);
    QTest::newRow("room where it stands")
        << QRect(0, 0, 834, 393) << graph << schoolPc << std::optional<QPoint>();
    // Either side has 266 pixels; from the left edge, 1366 - 834 = 532 are free on the right. The
    // top, 172, is kept.
    QTest::newRow("middle of a small screen: to the left edge")
        << QRect(266, 172, 834, 393) << graph << schoolPc << std::optional<QPoint>(QPoint(0, 172));
    QTest::newRow("too large for any room")
        << QRect(100, 100, 1200, 600) << graph << schoolPc << std::optional<QPoint>();
    // At the top edge 1024 - 400 = 624 pixels are free below; at the left edge only 1280 - 900 =
    // 380 beside it.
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

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
