// Zoom and presentation mode: the steps and their sizes and places, sharpness against a dense
// screen, the style's parts grown with the zoom, the fit to small screens and full screens, the
// zoom commands and their limit, the zoom remembered between runs, the keys and the wheel, and
// the sharper copies of pictures.
#include "shell/app/display.h"
#include "shell/app/settingsfile.h"
#include "shell/testing/hostilefiles.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"
#include "shell/window/screenfit.h"
#include "shell/window/zoom.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace shell;

namespace {

constexpr Colour Red = 0x000000FF, Blue = 0x00FF0000, White = 0x00FFFFFF;

// 3000 x 2100 twips: 200 x 140 pixels at 100 %, with a frame holding a box.
FormTable sceneTable() {
    FormTable t;
    t.clientWidth = 3000;
    t.clientHeight = 2100;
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

// The controls whose parts the style draws, 140 x 80 pixels at 100 %: a dropdown list, a button,
// a selected option button, a ticked check box, and one with a caption to frame when focused.
FormTable styledTable() {
    FormTable t;
    t.clientWidth = 2100;
    t.clientHeight = 1200;
    t.rows = {
        {.name = "Speed",
         .kind = Kind::ComboBox,
         .left = 150,
         .top = 75,
         .width = 900,
         .height = 315,
         .entries = {"6", "5"},
         .style = ComboStyle::DropdownList},
        {.name = "Start",
         .kind = Kind::CommandButton,
         .left = 150,
         .top = 450,
         .width = 900,
         .height = 375,
         .caption = "Start"},
        {.name = "Sea",
         .kind = Kind::OptionButton,
         .left = 1200,
         .top = 75,
         .width = 390,
         .height = 300,
         .value = 1},
        {.name = "Marks",
         .kind = Kind::CheckBox,
         .left = 1200,
         .top = 450,
         .width = 390,
         .height = 300,
         .value = 1},
        {.name = "Halves",
         .kind = Kind::CheckBox,
         .left = 1200,
         .top = 825,
         .width = 900,
         .height = 300,
         .caption = "V/2"},
    };
    return t;
}

// A 400 x 200 pixels window: on a screen of `available` pixels the largest zoom step at which
// it fits with its frame is 175 %; `wide` makes it wider than the screen at 100 %.
FormTable sizedTable(QSize available, bool wide) {
    FormTable t;
    const int width = wide ? available.width() : int((available.width() - 16) / 1.75);
    t.clientWidth = float(width * 15);
    t.clientHeight = 1500;
    return t;
}

QImage grabWindow(FormWindow& window, qreal devicePixelRatio = 1.0) {
    window.flushFrame();
    QImage image(window.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    window.render(&image);
    return image;
}

// The share of pixels whose colours differ by more than a quarter of the range in any channel.
double differingShare(const QImage& a, const QImage& b) {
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
    return double(differing) / (qint64(a.width()) * a.height());
}

// A control's pixels as the window draws them, on white.
QImage grabControl(FormWindow& window, const char* name, qreal devicePixelRatio) {
    QWidget* w = window.widgetOf(window.form().find(QString::fromLatin1(name)));
    QImage image(w->size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    w->render(&image);
    image.setDevicePixelRatio(1.0);
    return image;
}

// How many pixels differ between two pictures of a control, by more than a quarter of the range.
qint64 differingPixels(const QImage& a, const QImage& b) {
    return qint64(std::llround(differingShare(a, b) * a.width() * a.height()));
}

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

// What is planted where the settings live.
enum class Planted { LinkElsewhere, Pipe, LinkToPipe, Device, Folder, TooLarge };

#ifdef Q_OS_LINUX
// The settings in a temporary folder of their own for one test, the user's and the system's, as
// a desktop's XDG folders name them; the test's own folder again afterwards.
class SettingsFolder {
public:
    SettingsFolder() : home_(qgetenv("XDG_CONFIG_HOME")), system_(qgetenv("XDG_CONFIG_DIRS")) {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(user()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(folder_.filePath(QStringLiteral("system"))));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user());
        QDir().mkpath(user() + QStringLiteral("/DimostratoriTest"));
    }
    ~SettingsFolder() {
        qputenv("XDG_CONFIG_HOME", home_);
        qputenv("XDG_CONFIG_DIRS", system_);
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QString user() const { return folder_.filePath(QStringLiteral("config")); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    // Every name below the folder and what it holds: a regular file's content, or its type.
    QStringList snapshot() const {
        QStringList found;
        QDirIterator it(folder_.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            QString what = QString::number(testsupport::typeAt(path));
            if (!info.isSymLink() && info.isFile() && info.size() < 1000) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly))
                    what = QString::fromUtf8(file.readAll());
            }
            found << path + QStringLiteral(": ") + what;
        }
        found.sort();
        return found;
    }

private:
    QTemporaryDir folder_;
    QByteArray home_, system_;
};
#endif

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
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
        QSettings().clear();
    }
    void cleanup() { QSettings().clear(); }

    void stepsSizeAndPlace_data();
    void stepsSizeAndPlace();
    void zoomedMatchesDenseScreen();
    void styleGrowsWithTheZoom_data();
    void styleGrowsWithTheZoom();
    void focusFrameGrowsWithTheZoom();
    void stepping_data();
    void stepping();
    void keysAndWheel();
    void zoomCommands_data();
    void zoomCommands();
    void stepOnSmallScreen_data();
    void stepOnSmallScreen();
    void presentationFit_data();
    void presentationFit();
    void presentationModeInAndOut();
    void zoomRestoredFromSettings();
    void settingsBehindNoFileAreLeftAlone_data();
    void settingsBehindNoFileAreLeftAlone();
    void dialogOpensAtOpenersZoom();
    void sharperPictureChosen_data();
    void sharperPictureChosen();
    void tablePicturesLoadTheirSharperCopies();
};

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
    QCOMPARE(edit->font().pixelSize(), qRound(font.size * 96.0 / 72.0) * percent / 100);
    // Shapes grow too: the ball's middle is red, the sea under the diagonal blue.
    const QImage image = grabWindow(window);
    const double s = percent / 100.0;
    QCOMPARE(image.pixelColor(int(50 * s), int(50 * s)), QColor(Qt::red));
    QCOMPARE(image.pixelColor(int(90 * s), int(135 * s)), QColor(Qt::blue));
}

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

void TestZoom::styleGrowsWithTheZoom_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("percent");
    // A part drawn at its size at 100 % (a 1-pixel frame, a 5-pixel arrow, a small mark) leaves
    // up to 9 % of the control's pixels unlike a dense screen's.
    for (int percent : {175, 300}) {
        const QByteArray at = ' ' + QByteArray::number(percent) + " %";
        QTest::newRow("dropdown list" + at) << QByteArray("Speed") << percent;
        QTest::newRow("button" + at) << QByteArray("Start") << percent;
        QTest::newRow("option button" + at) << QByteArray("Sea") << percent;
        QTest::newRow("check box" + at) << QByteArray("Marks") << percent;
    }
}

// Every part the style draws (the list's frame, button and arrow, the marks) grows with the
// zoom: a zoomed control looks as it does at 100 % on a screen that much denser.
void TestZoom::styleGrowsWithTheZoom() {
    QFETCH(QByteArray, control);
    QFETCH(int, percent);
    const FormTable table = styledTable();
    Form zoomedForm(table);
    FormWindow zoomed(zoomedForm);
    zoomed.setZoomPercent(percent);
    Form denseForm(table);
    FormWindow dense(denseForm);
    const QImage big = grabControl(zoomed, control, 1.0);
    const QImage fine = grabControl(dense, control, percent / 100.0);
    QCOMPARE(big.size(), fine.size());
    const double share = differingShare(big, fine);
    QVERIFY2(share < 0.012, qPrintable(QString::number(share)));
}

// The focus frame around a caption is as thick at 300 % as on a screen three times as dense:
// it changes as many pixels.
void TestZoom::focusFrameGrowsWithTheZoom() {
    const FormTable table = styledTable();
    const auto focusFramePixels = [&table](int percent, qreal devicePixelRatio) -> qint64 {
        Form form(table);
        FormWindow window(form);
        window.setZoomPercent(percent);
        const QImage plain = grabControl(window, "Halves", devicePixelRatio);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            return -1;
        window.widgetOf(form.find(QStringLiteral("Halves")))->setFocus(Qt::OtherFocusReason);
        window.setAttribute(Qt::WA_KeyboardFocusChange); // as after the Tab key
        return differingPixels(plain, grabControl(window, "Halves", devicePixelRatio));
    };
    const qint64 zoomed = focusFramePixels(300, 1.0);
    const qint64 dense = focusFramePixels(100, 3.0);
    QVERIFY(zoomed > 0 && dense > 0);
    QVERIFY2(std::abs(zoomed - dense) <= dense / 5,
             qPrintable(QStringLiteral("%1 pixels against %2").arg(zoomed).arg(dense)));
}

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
    window.onZoomChanged = [&chosen](int percent) { chosen << percent; };
    window.enableZoomKeys();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.zoomPercent(), 110);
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
    QWheelEvent up(at, edit->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &up);
    QCOMPARE(window.zoomPercent(), 110);
    QWheelEvent plain(at, edit->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &plain);
    QCOMPARE(window.zoomPercent(), 110);
    QCOMPARE(chosen, (QList<int>{110, 125, 110, 100, 110}));
}

void TestZoom::zoomCommands_data() {
    QTest::addColumn<bool>("wide"); // wider than the screen at 100 %
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("command"); // a ZoomCommand
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("beeps");
    const int in = int(ZoomCommand::In), out = int(ZoomCommand::Out);
    const int normal = int(ZoomCommand::Normal);
    QTest::newRow("in, below the limit") << false << 150 << in << 175 << false;
    QTest::newRow("in, at the limit") << false << 175 << in << 175 << true;
    QTest::newRow("in, past the limit") << false << 250 << in << 250 << true;
    QTest::newRow("in, at the last step") << false << 300 << in << 300 << true;
    QTest::newRow("out") << false << 175 << out << 150 << false;
    QTest::newRow("out, past the limit") << false << 250 << out << 200 << false;
    QTest::newRow("out, at the first step") << false << 50 << out << 50 << true;
    QTest::newRow("normal") << false << 175 << normal << 100 << false;
    QTest::newRow("normal, at 100 %") << false << 100 << normal << 100 << false;
    QTest::newRow("normal, wider than the screen") << true << 50 << normal << 100 << false;
}

// The zoom commands of the keys, the wheel and the menu: a step in stops at the largest step
// that fits the screen, with a beep; out and Ctrl+0 always work.
void TestZoom::zoomCommands() {
    QFETCH(bool, wide);
    QFETCH(int, from);
    QFETCH(int, command);
    QFETCH(int, to);
    QFETCH(bool, beeps);
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    const FormTable table = sizedTable(available, wide);
    Form form(table);
    FormWindow window(form);
    if (!wide)
        QCOMPARE(window.largestFittingZoom(), 175);
    window.setZoomPercent(from);
    int beeped = 0;
    window.beep = [&beeped] { ++beeped; };
    QList<int> chosen;
    window.onZoomChanged = [&chosen](int percent) { chosen << percent; };
    QCOMPARE(window.runZoomCommand(ZoomCommand(command)), !beeps);
    QCOMPARE(window.zoomPercent(), to);
    QCOMPARE(beeped, beeps ? 1 : 0);
    QCOMPARE(chosen, to == from ? QList<int>() : QList<int>{to});
}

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
    window.setZoomPercent(150);
    window.enableZoomKeys();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F11);
    QVERIFY(window.isPresenting());
    const QSize screen = window.screen()->geometry().size();
    QTRY_COMPARE(window.size(), screen);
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
    QCOMPARE(window.content()->pos(), QPoint(0, 0));
    // Esc outside presentation mode does nothing to the zoom.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(window.size(), QSize(300, 210));
}

void TestZoom::zoomRestoredFromSettings() {
    QVERIFY2(QSettings().fileName().contains(QStringLiteral("qttest")),
             qPrintable(QSettings().fileName()));
#ifndef Q_OS_WIN
    // The file looked at before any is opened is the one the settings use.
    QCOMPARE(settingsFilePath(), QSettings().fileName());
#endif
    const FormTable table = sceneTable();
    rememberZoom(150);
    {
        Form form(table);
        FormWindow window(form);
        showMainWindow(window, {});
        QCOMPARE(window.zoomPercent(), 150);
        QCOMPARE(window.size(), QSize(300, 210));
        // The user's next step is remembered for the next run.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(rememberedZoom(), 125);
    }
    {
        // The command line wins over the remembered zoom, and is not remembered itself.
        Form form(table);
        FormWindow window(form);
        showMainWindow(window, {.zoomPercent = 200});
        QCOMPARE(window.zoomPercent(), 200);
        QCOMPARE(rememberedZoom(), 125);
    }
}

// Settings behind what is no file of the user's are never opened, read or written through: the
// zoom is not remembered, and what stands there, and where a link leads, stays as it was.
void TestZoom::settingsBehindNoFileAreLeftAlone_data() {
    QTest::addColumn<QString>("name"); // in the user's settings folder
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QString>("problem");
    const QString file = QStringLiteral("DimostratoriTest/tst_zoom.ini");
    const QString link = QStringLiteral("è un collegamento simbolico, non un file");
    const QString pipe = QStringLiteral("è una pipe (FIFO), non un file");
    QTest::newRow("the settings file is a link to a file elsewhere")
        << file << Planted::LinkElsewhere << link;
    QTest::newRow("the settings file is a named pipe") << file << Planted::Pipe << pipe;
    QTest::newRow("the settings file is a link to a named pipe")
        << file << Planted::LinkToPipe << link;
    QTest::newRow("the settings file is a device node")
        << file << Planted::Device << QStringLiteral("è un file di dispositivo, non un file");
    QTest::newRow("the settings file is a folder")
        << file << Planted::Folder << QStringLiteral("è una cartella, non un file");
    QTest::newRow("the settings file is too large for one")
        << file << Planted::TooLarge << QStringLiteral("troppo grande");
    QTest::newRow("the lock beside the settings file is a named pipe")
        << file + QStringLiteral(".lock") << Planted::Pipe << pipe;
    QTest::newRow("the organization's settings file is a named pipe")
        << QStringLiteral("DimostratoriTest.ini") << Planted::Pipe << pipe;
}

void TestZoom::settingsBehindNoFileAreLeftAlone() {
#ifdef Q_OS_LINUX
    QFETCH(QString, name);
    QFETCH(Planted, planted);
    QFETCH(QString, problem);
    const SettingsFolder folder;
    const QString path = folder.user() + u'/' + name;
    const QByteArray remembered("[General]\nzoom=200\n");
    auto write = [](const QString& to, const QByteArray& bytes) {
        QFile file(to);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    switch (planted) {
    case Planted::LinkElsewhere: {
        const QString elsewhere = folder.filePath(QStringLiteral("elsewhere.ini"));
        QVERIFY(write(elsewhere, remembered));
        QVERIFY(QFile::link(elsewhere, path));
        break;
    }
    case Planted::TooLarge:
        QVERIFY(write(path, remembered + QByteArray(1 << 20, '#')));
        break;
    default: {
        using testsupport::Made;
        const Made made = planted == Planted::Pipe         ? Made::Pipe
                          : planted == Planted::LinkToPipe ? Made::LinkToPipe
                          : planted == Planted::Device     ? Made::Device
                                                           : Made::Folder;
        if (const QString why = testsupport::make(made, path); !why.isEmpty())
            QSKIP(qPrintable(why));
    }
    }
    const QStringList before = folder.snapshot();
    QVERIFY2(settingsProblem().contains(problem), qPrintable(settingsProblem()));
    QVERIFY2(settingsProblem().contains(path), qPrintable(settingsProblem()));
    QCOMPARE(rememberedZoom(), 0);
    rememberZoom(150);
    QCOMPARE(rememberedZoom(), 0);
    QCOMPARE(folder.snapshot(), before);
#else
    QSKIP("links, pipes and device nodes are POSIX's");
#endif
}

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
    const double s = percent / 100.0 * devicePixelRatio;
    // The middle of each picture, and the picture box's picture fills 40 pixels at 100 %.
    QCOMPARE(image.pixelColor(int(20 * s), int(20 * s)), seen);
    QCOMPARE(image.pixelColor(int(70 * s), int(70 * s)), seen);
    QCOMPARE(image.pixelColor(int(39 * s), int(39 * s)), seen);
    QVERIFY(image.pixelColor(int(41 * s), int(20 * s)) != seen);
}

void TestZoom::tablePicturesLoadTheirSharperCopies() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(filled(QSize(4, 4), Qt::red).save(dir.filePath(QStringLiteral("sky.png")), "PNG"));
    QVERIFY(filled(QSize(8, 8), Qt::green).save(dir.filePath(QStringLiteral("sky@2x.png")), "PNG"));
    const QByteArray path = dir.filePath(QStringLiteral("sky.png")).toUtf8();
    FormTable table;
    table.clientWidth = 300;
    table.clientHeight = 300;
    table.rows = {{.name = "Sky",
                   .kind = Kind::Image,
                   .width = 60,
                   .height = 60,
                   .picture = path.constData()}};
    Form form(table);
    const auto& image = form.get<Image>("Sky");
    QCOMPARE(image.picture().size(), QSize(4, 4));
    QCOMPARE(image.sharperPictures().size(), 1); // no 3x copy beside it
    QCOMPARE(image.sharperPictures().front().size(), QSize(8, 8));
    QCOMPARE(image.sharperPictures().front().devicePixelRatio(), 2.0);
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
