// Zoom and presentation mode: the steps and their sizes and places, sharpness against a dense
// screen, the fit to small screens and full screens, the zoom remembered between runs, the keys
// and the wheel, and the sharper copies of pictures.
#include "shell/app/display.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"
#include "shell/window/screenfit.h"
#include "shell/window/zoom.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace shell;

namespace {

// Builds small forms from tables, puts them in form windows and checks sizes, places and single
// pixels as the zoom changes; other tests check the zoom arithmetic on plain numbers. A table
// becomes a Form, a FormWindow is built on the Form, and grabWindow turns the window into an image
// to sample. They are declared in that order, so a window is destroyed before the form it refers
// to. The tests share the application's settings, which are pointed at a test folder first and
// cleared after each test. Colours are written 0x00BBGGRR, so 0x000000FF is red.
constexpr Colour Red = 0x000000FF, Green = 0x0000FF00, Blue = 0x00FF0000, White = 0x00FFFFFF;

// 3000 x 2100 twips: 200 x 140 pixels at 100 %, with a frame holding a box.
FormTable sceneTable() {
    FormTable t;
    t.clientWidth = 3000;
    t.clientHeight = 2100;
    // Box names Values as its container although the Values row comes later, so the form has to
    // cope with a child listed before its container. The box's place counts from the frame's
    // corner: 300 twips / 15 = 20 pixels.
    t.rows = {
        {.name = "Diagonal",
         .kind = Kind::Line,
         .left = 150,
         .top = 1950,
         .width = 1350,
         .height = 1200,
         .border = Red,
         .borderWidth = 2},
        {.name = "Ball",
         .kind = Kind::Shape,
         .left = 300,
         .top = 300,
         .width = 900,
         .height = 900,
         .back = Red,
         .backStyle = BackStyle::Opaque,
         .shape = ShapeKind::Circle},
        {.name = "Sea",
         .kind = Kind::Shape,
         .left = 0,
         .top = 1200,
         .width = 1500,
         .height = 900,
         .back = Blue,
         .backStyle = BackStyle::Opaque,
         .borderStyle = BorderStyle::None},
        {.name = "Box",
         .kind = Kind::TextBox,
         .container = "Values",
         .left = 300,
         .top = 300,
         .width = 900,
         .height = 390,
         .caption = "12,3",
         .back = White},
        {.name = "Values",
         .kind = Kind::Frame,
         .left = 1650,
         .top = 150,
         .width = 1200,
         .height = 900},
        {.name = "Depth",
         .kind = Kind::Label,
         .left = 1650,
         .top = 1350,
         .width = 1200,
         .height = 300,
         .caption = "-10 m"},
    };
    return t;
}

// Renders the window into an image of device pixels: a 200 x 140 window at ratio 2.0 gives 400 x
// 280. The ratio is set on the image before rendering, so the painter scales the drawing up to
// fill it. The transparent fill keeps an unpainted spot from passing for a colour the tests look
// for.
QImage grabWindow(FormWindow& window, qreal devicePixelRatio = 1.0) {
    // Changes made by timer ticks wait for the next display frame; without this the image could
    // show the state before them.
    window.flushFrame();
    QImage image(window.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    window.render(&image);
    return image;
}

// The share of pixels whose colours differ by more than a quarter of the range in any channel.
double differingShare(const QImage& a, const QImage& b) {
    // Images of different size count as wholly different, which fails any threshold below 1 and
    // keeps the loops inside both images.
    if (a.size() != b.size())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 64 || std::abs(p.green() - q.green()) > 64 ||
                std::abs(p.blue() - q.blue()) > 64)
                ++differing;
        }
    // The widening to qint64 comes before the multiplication, so the pixel count of a large image
    // cannot overflow an int.
    return double(differing) / (qint64(a.width()) * a.height());
}

// The size is in the image's own pixels: 80 x 80 at ratio 2 is drawn 40 x 40.
QImage filled(QSize size, Qt::GlobalColor colour, qreal devicePixelRatio = 1.0) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

// A 1500 x 1500 twips window with a picture box and an image, each 40 x 40 pixels.
FormTable pictureTable() {
    FormTable t;
    t.clientWidth = 1500;
    t.clientHeight = 1500;
    // The picture box is 630 / 15 = 42 pixels wide, two more than the 40-pixel picture put into
    // it, so that x = 41 lies in the box but beside the picture. The image control starts at 750 /
    // 15 = 50, which puts its middle at 70.
    t.rows = {
        {.name = "Box",
         .kind = Kind::PictureBox,
         .left = 0,
         .top = 0,
         .width = 630,
         .height = 630,
         .noBorder = true},
        {.name = "Picture",
         .kind = Kind::Image,
         .left = 750,
         .top = 750,
         .width = 600,
         .height = 600},
    };
    return t;
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests. The order matters: test mode changes what writableLocation
    // returns, and the format, path and names must all be set before the first QSettings object is
    // made, because a default-constructed one takes its file from them.
    void initTestCase() {
        installFontSubstitutes();
        QStandardPaths::setTestModeEnabled(true);
        // A file in the test's own folder, on Windows too, where settings would be in the
        // registry: a developer's own settings are never touched.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        QCoreApplication::setOrganizationName(QStringLiteral("DimostratoriTest"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_zoom"));
        // Removes what an earlier, interrupted run may have left in the file.
        QSettings().clear();
    }
    // Qt Test calls this after each test function and each data row, failed ones too, so a zoom
    // remembered by one test cannot change how the next one opens.
    void cleanup() { QSettings().clear(); }

    void stepsSizeAndPlace_data();
    void stepsSizeAndPlace();
    void zoomedMatchesDenseScreen();
    void stepping_data();
    void stepping();
    void keysAndWheel();
    void stepOnSmallScreen_data();
    void stepOnSmallScreen();
    void presentationFit_data();
    void presentationFit();
    void presentationModeInAndOut();
    void zoomRestoredFromSettings();
    void dialogOpensAtOpenersZoom();
    void sharperPictureChosen_data();
    void sharperPictureChosen();
    void tablePicturesLoadTheirSharperCopies();
};

// Every expected number is twips / 15 * percent / 100 and comes out whole: the frame's left is
// 1650 / 15 = 110 at 100 %, 55 at 50 % and 220 at 200 %.
void TestZoom::stepsSizeAndPlace_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("box"); // inside the frame
    QTest::newRow("50") << 50 << QSize(100, 70) << QRect(55, 5, 40, 30) << QRect(10, 10, 30, 13);
    QTest::newRow("100") << 100 << QSize(200, 140) << QRect(110, 10, 80, 60)
                         << QRect(20, 20, 60, 26);
    QTest::newRow("200") << 200 << QSize(400, 280) << QRect(220, 20, 160, 120)
                         << QRect(40, 40, 120, 52);
}

void TestZoom::stepsSizeAndPlace() {
    QFETCH(int, percent);
    QFETCH(QSize, client);
    QFETCH(QRect, frame);
    QFETCH(QRect, box);
    const FormTable table = sceneTable();
    Form form(table);
    FormWindow window(form);
    window.setZoomPercent(percent);
    QCOMPARE(window.zoomPercent(), percent);
    QCOMPARE(window.size(), client);
    QCOMPARE(window.content()->size(), client);
    QCOMPARE(window.widgetOf(form.find(QStringLiteral("Values")))->geometry(), frame);
    QWidget* edit = window.widgetOf(form.find(QStringLiteral("Box")));
    QCOMPARE(edit->geometry(), box);
    // The text grows with the zoom, in whole pixels, the smaller size where the zoom falls
    // between two, so that it still fits its box.
    const Font font = form.find(QStringLiteral("Box"))->font();
    // The order of rounding counts: first to whole pixels at 100 %, then an integer division that
    // cuts off the rest. A font of 8.25 points gives 11 pixels, and at 50 % 11 * 50 / 100 = 5.
    QCOMPARE(edit->font().pixelSize(), qRound(font.size * 96.0 / 72.0) * percent / 100);
    // Shapes grow too: the ball's middle is red, the sea under the diagonal blue.
    const QImage image = grabWindow(window);
    // The sample points are given in 100 % pixels. The ball spans 20 to 80 both ways, so (50, 50)
    // is its centre; the sea spans 0 to 100 across and 80 to 140 down, so (90, 135) is inside it.
    const double s = percent / 100.0;
    QCOMPARE(image.pixelColor(int(50 * s), int(50 * s)), QColor(Qt::red));
    QCOMPARE(image.pixelColor(int(90 * s), int(135 * s)), QColor(Qt::blue));
}

// Reaches the same 400 x 280 pixels in two ways, by zooming to 200 % on an ordinary screen and by
// drawing at 100 % for a screen with twice the density, and expects nearly the same picture. Each
// window has its own form, so that the zoomed one cannot affect the other.
void TestZoom::zoomedMatchesDenseScreen() {
    const FormTable table = sceneTable();
    Form form(table);
    FormWindow zoomed(form);
    zoomed.setZoomPercent(200);
    const QImage big = grabWindow(zoomed);
    Form other(table);
    FormWindow dense(other);
    QImage twice = grabWindow(dense, 2.0);
    twice.setDevicePixelRatio(1.0);
    QCOMPARE(big.size(), twice.size());
    // Text and borders are laid out anew at 200 %, so a few edge pixels differ.
    QVERIFY2(differingShare(big, twice) < 0.02,
             qPrintable(QString::number(differingShare(big, twice))));
}

// A zoom between steps goes to the neighbouring step on the side asked for, not to the nearest one
// first: 130 goes up to 150 and down to 125. At either end the zoom stays as it is.
void TestZoom::stepping_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("to");
    QTest::newRow("up from 100") << 100 << +1 << 110;
    QTest::newRow("down from 100") << 100 << -1 << 90;
    QTest::newRow("up from 67") << 67 << +1 << 75;
    QTest::newRow("top stays") << 300 << +1 << 300;
    QTest::newRow("bottom stays") << 50 << -1 << 50;
    QTest::newRow("between steps, up") << 130 << +1 << 150;
    QTest::newRow("between steps, down") << 130 << -1 << 125;
}

void TestZoom::stepping() {
    QFETCH(int, from);
    QFETCH(int, direction);
    QFETCH(int, to);
    QCOMPARE(nextZoomStep(from, direction), to);
}

void TestZoom::keysAndWheel() {
    const FormTable table = sceneTable();
    Form form(table);
    FormWindow window(form);
    QList<int> chosen;
    // Collects what the window reports, so that the last check covers the number and order of
    // reports as well as the zoom reached.
    window.onZoomChanged = [&chosen](int percent) { chosen << percent; };
    window.enableZoomKeys();
    window.show();
    // Key events go through the active window's shortcuts, so the test waits until the window is
    // active before it types.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.zoomPercent(), 110);
    // The keypad's plus arrives with an extra modifier and has to work like the one on the main
    // keys.
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(window.zoomPercent(), 125);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window.zoomPercent(), 110);
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window.zoomPercent(), 100);
    QCOMPARE(window.size(), QSize(200, 140));
    // Ctrl with the wheel over a box zooms; the box does not scroll.
    QWidget* edit = window.widgetOf(form.find(QStringLiteral("Box")));
    const QPointF at(5, 5);
    // An angle of 120 is one notch of an ordinary wheel. The event is sent to the text box, not to
    // the window, since that is where it arrives when the pointer is over the box; the window must
    // still act on it.
    QWheelEvent up(at, edit->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &up);
    QCOMPARE(window.zoomPercent(), 110);
    QWheelEvent plain(at, edit->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &plain);
    QCOMPARE(window.zoomPercent(), 110);
    // Five entries for four key presses and one notch with Ctrl; the plain notch adds none.
    QCOMPARE(chosen, (QList<int>{110, 125, 110, 100, 110}));
}

// The answer is the largest step, no greater than the wanted one, at which the whole window fits.
// On 1024 x 740 a step of 125 would need 820 * 1.25 = 1025 pixels, one too many, so 110 is taken.
// When not even the lowest step fits, 50 is still the answer.
void TestZoom::stepOnSmallScreen_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("opens");
    // The dive window, 820 x 360 pixels at 100 %.
    QTest::newRow("640x480") << QSize(820, 360) << QSize(640, 450) << 100 << 75;
    QTest::newRow("1024x768 at 150") << QSize(820, 360) << QSize(1024, 740) << 150 << 110;
    QTest::newRow("1920x1080 at 300") << QSize(820, 360) << QSize(1920, 1050) << 300 << 200;
    QTest::newRow("fits as wanted") << QSize(713, 450) << QSize(1920, 1050) << 125 << 125;
    QTest::newRow("nothing fits") << QSize(820, 360) << QSize(200, 100) << 100 << 50;
}

void TestZoom::stepOnSmallScreen() {
    QFETCH(QSize, client);
    QFETCH(QSize, available);
    QFETCH(int, wanted);
    QFETCH(int, opens);
    QCOMPARE(fittingZoomStep(client, available, wanted), opens);
    QCOMPARE(openingZoom(wanted, 0, client, available), opens);
    // A zoom off the steps, from the command line, is taken to the nearest step first.
    QCOMPARE(openingZoom(wanted + 2, 0, client, available), opens);
}

// The scale is the smaller of the two ratios of screen to window and need not be a zoom step. For
// 820 x 360 on 1920 x 1080 the width decides: 1920 / 820 = 2.34, the height becomes 843, and half
// of the 237 pixels left over, cut to 118, goes above. For 713 x 450 the height decides, with 1080
// / 450 = 2.4.
void TestZoom::presentationFit_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("dive on 1920x1080")
        << QSize(820, 360) << QSize(1920, 1080) << 1920.0 / 820 << QPoint(0, (1080 - 843) / 2);
    QTest::newRow("barometer on 1920x1080")
        << QSize(713, 450) << QSize(1920, 1080) << 2.4 << QPoint((1920 - 1711) / 2, 0);
    QTest::newRow("dive on 1024x768")
        << QSize(820, 360) << QSize(1024, 768) << 1024.0 / 820 << QPoint(0, (768 - 450) / 2);
    QTest::newRow("barometer on 640x480")
        << QSize(713, 450) << QSize(640, 480) << 640.0 / 713 << QPoint(0, (480 - 404) / 2);
}

void TestZoom::presentationFit() {
    QFETCH(QSize, client);
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(QPoint, offset);
    const Presentation fit = presentationFor(client, screen);
    QCOMPARE(fit.scale, scale);
    QCOMPARE(fit.offset, offset);
}

void TestZoom::presentationModeInAndOut() {
    const FormTable table = sceneTable();
    Form form(table);
    FormWindow window(form);
    // Starts away from 100 %, so that the return from presentation mode shows whether the earlier
    // zoom was kept.
    window.setZoomPercent(150);
    window.enableZoomKeys();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F11);
    QVERIFY(window.isPresenting());
    const QSize screen = window.screen()->geometry().size();
    // The window system may resize the window some time after the key press, so this check is
    // repeated until it holds or times out.
    QTRY_COMPARE(window.size(), screen);
    // The fit is worked out from the window's size at 100 %, 200 x 140, whatever zoom was set
    // before.
    const Presentation fit = presentationFor(QSize(200, 140), screen);
    QCOMPARE(window.scale(), fit.scale);
    QCOMPARE(window.content()->pos(), fit.offset);
    // Zoom keys leave the fitted scale alone; Esc returns to the window as it was.
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.scale(), fit.scale);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isPresenting());
    QCOMPARE(window.zoomPercent(), 150);
    QTRY_COMPARE(window.size(), QSize(300, 210));
    // The offset that centred the content has to be undone too, or the content would be shifted in
    // the small window.
    QCOMPARE(window.content()->pos(), QPoint(0, 0));
    // Esc outside presentation mode does nothing to the zoom.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(window.size(), QSize(300, 210));
}

void TestZoom::zoomRestoredFromSettings() {
    // Stops the test before it writes anything unless the settings file is in Qt's test-mode
    // folder.
    QVERIFY2(QSettings().fileName().contains(QStringLiteral("qttest")),
             qPrintable(QSettings().fileName()));
    const FormTable table = sceneTable();
    rememberZoom(150);
    {
        // Each block stands for one run of the program: its window and form are gone before the
        // next block starts, and only the settings carry over.
        Form form(table);
        FormWindow window(form);
        showMainWindow(window, {});
        QCOMPARE(window.zoomPercent(), 150);
        QCOMPARE(window.size(), QSize(300, 210));
        // The user's next step is remembered for the next run.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The test does not call enableZoomKeys here, so showMainWindow has to turn the keys on.
        // One step down from 150 is 125.
        QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(rememberedZoom(), 125);
    }
    {
        // The command line wins over the remembered zoom, and is not remembered itself.
        Form form(table);
        FormWindow window(form);
        showMainWindow(window, {.zoomPercent = 200});
        QCOMPARE(window.zoomPercent(), 200);
        // Still the 125 from the first block; an explicit 200 must not replace it.
        QCOMPARE(rememberedZoom(), 125);
    }
}

// The dialog is 1500 x 750 twips, or 100 x 50 pixels, and doubles with its opener to 200 x 100.
// Its place doubles as well: 600 / 15 * 2 = 80 and 300 / 15 * 2 = 40. The minimum size has to
// follow the scale too.
void TestZoom::dialogOpensAtOpenersZoom() {
    const FormTable mainTable = sceneTable();
    Form main(mainTable);
    FormWindow opener(main);
    opener.setZoomPercent(200);
    FormTable dialogTable;
    dialogTable.clientWidth = 1500;
    dialogTable.clientHeight = 750;
    dialogTable.desktopPlaced = false;
    dialogTable.left = 600;
    dialogTable.top = 300;
    dialogTable.border = FormBorder::FixedDialog;
    Form dialogForm(dialogTable);
    FormWindow dialog(dialogForm);
    openAtScaleOf(dialog, opener);
    QCOMPARE(dialog.scale(), 2.0);
    QCOMPARE(dialog.geometry(), QRect(80, 40, 200, 100));
    QCOMPARE(dialog.minimumSize(), QSize(200, 100));
}

// What counts is the zoom times the screen's pixel ratio: 200 % at ratio 1 and 100 % at ratio 2
// both need the 2x copy. At 150 % the 2x copy is reduced rather than the original enlarged.
// Without copies the original serves at every zoom.
void TestZoom::sharperPictureChosen_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<bool>("withSharper");
    QTest::addColumn<QColor>("seen");
    QTest::newRow("100 %: the picture itself") << 100 << 1.0 << true << QColor(Qt::red);
    QTest::newRow("200 %: the 2x copy") << 200 << 1.0 << true << QColor(Qt::green);
    QTest::newRow("150 %: the 2x copy reduced") << 150 << 1.0 << true << QColor(Qt::green);
    QTest::newRow("300 %: the 3x copy") << 300 << 1.0 << true << QColor(Qt::blue);
    QTest::newRow("dense screen: the 2x copy") << 100 << 2.0 << true << QColor(Qt::green);
    QTest::newRow("200 % without copies") << 200 << 1.0 << false << QColor(Qt::red);
}

void TestZoom::sharperPictureChosen() {
    QFETCH(int, percent);
    QFETCH(qreal, devicePixelRatio);
    QFETCH(bool, withSharper);
    QFETCH(QColor, seen);
    const FormTable table = pictureTable();
    Form form(table);
    QList<QImage> sharper;
    if (withSharper)
        sharper = {filled(QSize(80, 80), Qt::green, 2), filled(QSize(120, 120), Qt::blue, 3)};
    form.get<PictureBox>("Box").setPicture(filled(QSize(40, 40), Qt::red), sharper);
    form.get<Image>("Picture").setPicture(filled(QSize(40, 40), Qt::red), sharper);
    FormWindow window(form);
    window.setZoomPercent(percent);
    const QImage image = grabWindow(window, devicePixelRatio);
    // Image pixels for each pixel at 100 %, so the points below hold for each row.
    const double s = percent / 100.0 * devicePixelRatio;
    // The middle of each picture, and the picture box's picture fills 40 pixels at 100 %.
    QCOMPARE(image.pixelColor(int(20 * s), int(20 * s)), seen);
    QCOMPARE(image.pixelColor(int(70 * s), int(70 * s)), seen);
    QCOMPARE(image.pixelColor(int(39 * s), int(39 * s)), seen);
    // Just past the picture's right edge: at 150 % this is x = 61, where the picture ends at 60
    // and the box at 63. A copy drawn too large would show its colour here.
    QVERIFY(image.pixelColor(int(41 * s), int(20 * s)) != seen);
}

void TestZoom::tablePicturesLoadTheirSharperCopies() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(filled(QSize(4, 4), Qt::red).save(dir.filePath(QStringLiteral("sky.png")), "PNG"));
    QVERIFY(filled(QSize(8, 8), Qt::green).save(dir.filePath(QStringLiteral("sky@2x.png")), "PNG"));
    // The table row gets a bare pointer into this array, so the array is a named variable that
    // outlives the form.
    const QByteArray path = dir.filePath(QStringLiteral("sky.png")).toUtf8();
    FormTable table;
    table.clientWidth = 300;
    table.clientHeight = 300;
    table.rows = {{.name = "Sky",
                   .kind = Kind::Image,
                   .width = 60,
                   .height = 60,
                   .picture = path.constData()}};
    // No window is made in this test: the form itself loads the picture and the copy whose name
    // adds @2x.
    Form form(table);
    const auto& image = form.get<Image>("Sky");
    QCOMPARE(image.picture().size(), QSize(4, 4));
    QCOMPARE(image.sharperPictures().size(), 1); // no 3x copy beside it
    QCOMPARE(image.sharperPictures().front().size(), QSize(8, 8));
    // The file was saved from an image of ratio 1, so the 2.0 has to be set on loading.
    QCOMPARE(image.sharperPictures().front().devicePixelRatio(), 2.0);
}

// Widgets need a QApplication, which this main creates before the tests run.
QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
