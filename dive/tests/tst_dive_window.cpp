// Corvalen's window as the user sees it: the sky band, the sea column, the cliff picture, the
// ball before and after the first tick, a placed half-volume mark, and the depth scale's ticks
// of one width at every zoom.
#include "divefixture.h"

#include "shell/testing/linewidths.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formview.h"

#include <QTest>

using namespace divetest;

class TestDiveWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { shell::installFontSubstitutes(); }
    void sceneShowsSkySeaCliffAndBall();
    void placedMarkIsDrawnBelowTheBall();
    void depthTicksKeepOneWidth_data();
    void depthTicksKeepOneWidth();
};

namespace {

constexpr int TwipsPerPixel = 15;

QColor at(const QImage& image, int xTwips, int yTwips) {
    return image.pixelColor(xTwips / TwipsPerPixel, yTwips / TwipsPerPixel);
}

const QColor White(255, 255, 255);
const QColor Cyan(0, 255, 255);
const QColor Red(255, 0, 0);
const QColor DarkYellow(192, 192, 0);
const QColor Black(0, 0, 0);

} // namespace

void TestDiveWindow::sceneShowsSkySeaCliffAndBall() {
    auto form = loadedForm();
    shell::FormView view(*form);
    QImage image = view.grab(1.0);
    QCOMPARE(image.size(), QSize(12270 / TwipsPerPixel, 5295 / TwipsPerPixel));
    QCOMPARE(at(image, 5000, 600), White); // sky band, right of the ball
    QCOMPARE(at(image, 4200, 2500), Cyan); // sea column
    QCOMPARE(at(image, 3300, 4500), Cyan); // just right of the cliff picture
    // The cliff picture, unscaled from the box's top-left corner at (270, 570).
    const QImage cliff = form->get<shell::PictureBox>("Picture1").picture();
    QCOMPARE(image.pixelColor(18 + 30, 38 + 40), cliff.pixelColor(30, 40));
    QCOMPARE(image.pixelColor(18 + 100, 38 + 290), cliff.pixelColor(100, 290));
    // The ball as the table puts it (top 450), then at the surface place (top 480).
    QCOMPARE(at(image, 3832, 960), Red);
    QCOMPARE(at(image, 3832, 470), Red);
    click(*form, "StartButton");
    tick(*form);
    image = view.grab(1.0);
    QCOMPARE(at(image, 3832, 460), White);
    QCOMPARE(at(image, 3832, 980), Red);
}

void TestDiveWindow::placedMarkIsDrawnBelowTheBall() {
    auto form = loadedForm();
    shell::FormView view(*form);
    form->get<shell::CheckBox>("Check1").click();
    click(*form, "StartButton");
    tick(*form, 201); // the half mark at 10.0 m, the ball now at 20.0 m
    const QImage image = view.grab(1.0);
    QCOMPARE(at(image, 3832, 1630), DarkYellow); // the circle, above its "V/2" label
    QCOMPARE(at(image, 5355, 1765), DarkYellow); // the depth label's opaque corner
    QCOMPARE(at(image, 3832, 2900), Red);        // the ball further down
}

void TestDiveWindow::depthTicksKeepOneWidth_data() {
    linewidths::addTeachingScales(QSize(12270 / TwipsPerPixel, 5295 / TwipsPerPixel));
}

// The four ticks of the depth scale, a pixel high at 100 %, stay equal at every scale.
void TestDiveWindow::depthTicksKeepOneWidth() {
    QFETCH(double, scale);
    using namespace linewidths;
    auto form = loadedForm();
    shell::FormView view(*form);
    const QImage image = grabAt(view, scale);
    const QList<int> ticks = runsDown(image, pixelAt(4475, scale), 0, image.height(), Black);
    QVERIFY2(ticks == QList<int>(4, widthAt(1, scale)), describe(ticks));
}

QTEST_MAIN(TestDiveWindow)
#include "tst_dive_window.moc"
