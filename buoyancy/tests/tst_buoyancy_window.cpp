// The drawn window: a lead body on the bottom of the tank, seen at a few pixels (15 twips each),
// and the tank's walls and floor, of one width and with square corners at every zoom.
#include "velmoradriver.h"

#include "shell/testing/linewidths.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formview.h"

#include <QTest>

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shell::installFontSubstitutes(); }
    void bodyOnTheBottom_data();
    void bodyOnTheBottom();
    void tankLinesKeepOneWidth_data();
    void tankLinesKeepOneWidth();
};

namespace {

// Whether a pixel within `radius` of (x, y) has the colour: lines are 2 or 3 pixels wide and
// where those pixels fall around the exact twip position is the painter's business.
bool colourNear(const QImage& image, int x, int y, int radius, QColor colour) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.pixelColor(x + dx, y + dy).rgb() == colour.rgb())
                return true;
    return false;
}

} // namespace

void TestWindow::bodyOnTheBottom_data() {
    QTest::addColumn<int>("x"); // pixels
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("body") << 113 << 256 << 0 << QColor(0x40, 0, 0);
    QTest::newRow("water beside it") << 50 << 200 << 0 << QColor(0, 0xC0, 0xC0);
    QTest::newRow("weight arrow in the body") << 146 << 300 << 1 << QColor(0xFF, 0, 0);
    QTest::newRow("upthrust arrow above it") << 146 << 226 << 1 << QColor(0xFF, 0xFF, 0);
    QTest::newRow("floor line over the body") << 120 << 308 << 1 << QColor(0, 0, 0x80);
    QTest::newRow("slack rope's grey field") << 20 << 40 << 0 << QColor(0xEF, 0xEF, 0xEF);
}

void TestWindow::bodyOnTheBottom() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, radius);
    QFETCH(QColor, colour);
    VelmoraDriver v;
    v.perform({"material:piombo", "start", "end"});
    QCOMPARE(v.lowerEdge(), 4635.0);
    shell::FormView view(v.form);
    const QImage image = view.grab(1.0);
    QCOMPARE(image.size(), QSize(829, 373));
    QVERIFY2(colourNear(image, x, y, radius, colour),
             qPrintable(image.pixelColor(x, y).name() + " at " + QString::number(x) + "," +
                        QString::number(y)));
}

void TestWindow::tankLinesKeepOneWidth_data() {
    linewidths::addTeachingScales(QSize(829, 373));
}

// The tank's two walls and its floor, 3 pixels at 100 %, keep one width at every scale, and the
// floor ends square under the walls: its rows all start and end at the same column.
void TestWindow::tankLinesKeepOneWidth() {
    QFETCH(double, scale);
    using namespace linewidths;
    const QColor tank(0, 0, 0x80);
    VelmoraDriver v;
    shell::FormView view(v.form);
    const QImage image = grabAt(view, scale);
    const int width = widthAt(3, scale);
    const QList<int> walls = runsAcross(image, pixelAt(3000, scale), 0, pixelAt(4000, scale), tank);
    QVERIFY2(walls == QList<int>({width, width}), describe(walls));
    const int top = pixelAt(4400, scale), bottom = pixelAt(4800, scale);
    const QList<int> floor = runsDown(image, pixelAt(2000, scale), top, bottom, tank);
    QVERIFY2(floor == QList<int>({width}), describe(floor));
    QList<int> starts, ends;
    for (int y = top; y < bottom; ++y) {
        const QList<int> row = runsAcross(image, y, 0, pixelAt(4000, scale), tank);
        if (row.size() == 1 && row.front() > width * 10) { // a row of the floor alone
            int x = 0;
            while (image.pixelColor(x, y).rgb() != tank.rgb())
                ++x;
            starts << x;
            ends << x + row.front();
        }
    }
    QCOMPARE(starts.size(), width);
    QCOMPARE(std::count(starts.cbegin(), starts.cend(), starts.front()), starts.size());
    QCOMPARE(std::count(ends.cbegin(), ends.cend(), ends.front()), ends.size());
}

QTEST_MAIN(TestWindow)
#include "tst_buoyancy_window.moc"
