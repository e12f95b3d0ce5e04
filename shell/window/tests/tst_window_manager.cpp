// A main window under a real window manager (openbox on its own Xvfb, 1024 x 768, a projector's
// screen): the zoom keys and the wheel stop at the largest step that fits the screen and keep the
// frame on it, and leaving presentation mode gives a framed window whose title bar is on the
// screen, where it stood before or centred when it opened in presentation mode; and a window
// opened beside the main window stands where it was placed, its title bar on the screen.
#include "shell/testing/xsession.h"

#include "shell/app/display.h"
#include "shell/teacher/tablewindow.h"
#include "shell/teacher/teachertools.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"
#include "shell/window/screenfit.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>

#include <cstdio>

using namespace shell;

namespace {

const QSize Screen(1024, 768);

// 820 x 360 pixels at 100 %, the size of the dive window: 110 % is the largest step that fits.
FormTable wideTable() {
    FormTable t;
    t.clientWidth = 12300;
    t.clientHeight = 5400;
    t.rows = {{.name = "Box",
               .kind = Kind::TextBox,
               .left = 600,
               .top = 600,
               .width = 900,
               .height = 390,
               .caption = "12,3"}};
    return t;
}

// Whether the window manager has framed the window: its frame reaches beyond the client area.
// A table of values of a few rows, to open beside the main window.
class SmallLesson : public Lesson {
public:
    Graph graph() const override { return {}; }
    ValueTable table() const override {
        ValueTable t;
        t.title = QStringLiteral("Prova");
        t.headers = {QStringLiteral("x [m]"), QStringLiteral("y [cm³]")};
        t.rows = {{QStringLiteral("0,0"), QStringLiteral("0,00")},
                  {QStringLiteral("10,0"), QStringLiteral("5,00")}};
        t.decimalSeparator = u',';
        return t;
    }
};

class LessonForm : public Form {
public:
    LessonForm() : Form(wideTable()) {}
    std::unique_ptr<Lesson> makeLesson() override { return std::make_unique<SmallLesson>(); }
};

bool framed(const QWidget& window) {
    return frameOf(window).top() < window.geometry().top();
}

QByteArray describe(const QWidget& window) {
    const QRect f = frameOf(window), g = window.geometry();
    return QStringLiteral("frame %1,%2 %3x%4, client %5,%6 %7x%8")
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .toUtf8();
}

bool frameOnScreen(const QWidget& window) {
    return availableArea(window).contains(frameOf(window));
}

void turnWheel(QWidget& target, int notches) {
    const QPointF at(5, 5);
    QWheelEvent wheel(at, target.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &wheel);
}

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QSettings().clear(); }
    void zoomStopsAtTheScreen();
    void zoomKeepsTheFrameOnTheScreen();
    void leavingPresentationGivesAFramedWindow_data();
    void leavingPresentationGivesAFramedWindow();
    void windowBesideStandsWherePlaced_data();
    void windowBesideStandsWherePlaced();
};

void TestWindowManager::initTestCase() {
    installFontSubstitutes();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DimostratoriTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_window_manager"));
    QSettings().clear();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), Screen);
}

void TestWindowManager::zoomStopsAtTheScreen() {
    const FormTable table = wideTable();
    Form form(table);
    FormWindow window(form);
    int beeps = 0;
    window.beep = [&beeps] { ++beeps; };
    showMainWindow(window, {.zoomPercent = 100});
    QVERIFY(QTest::qWaitForWindowActive(&window)); // the keys reach the active window
    QTRY_VERIFY(framed(window));
    QCOMPARE(window.zoomPercent(), 100);
    QCOMPARE(window.largestFittingZoom(), 110);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.zoomPercent(), 110);
    QVERIFY(!window.canZoomIn());
    QCOMPARE(beeps, 0);
    // At the limit the keys and the wheel change nothing but beep, once a turn of the wheel.
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    turnWheel(window, 3);
    QCOMPARE(window.zoomPercent(), 110);
    QCOMPARE(window.size(), QSize(902, 396));
    QCOMPARE(beeps, 3);
    // Zooming out and Ctrl+0 always work.
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window.zoomPercent(), 100);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window.zoomPercent(), 90);
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window.zoomPercent(), 100);
    QCOMPARE(beeps, 3);
}

void TestWindowManager::zoomKeepsTheFrameOnTheScreen() {
    const FormTable table = wideTable();
    Form form(table);
    FormWindow window(form);
    showMainWindow(window, {.zoomPercent = 100});
    QVERIFY(QTest::qWaitForWindowActive(&window)); // the keys reach the active window
    QTRY_VERIFY(framed(window));
    // Near the bottom right-hand corner, the grown window would pass the screen's edges.
    moveFrameTo(window, QPoint(150, 330), frameMarginsOf(window));
    QTRY_COMPARE(frameOf(window).topLeft(), QPoint(150, 330));
    QVERIFY2(frameOnScreen(window), describe(window));
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.zoomPercent(), 110);
    QTRY_VERIFY2(frameOnScreen(window), describe(window));
    QTRY_COMPARE(window.size(), QSize(902, 396));
}

void TestWindowManager::leavingPresentationGivesAFramedWindow_data() {
    QTest::addColumn<bool>("startedPresenting");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("started in presentation mode") << true << false;
    QTest::newRow("F11 from a placed window") << false << false;
    QTest::newRow("F11 from a maximized window") << false << true;
}

void TestWindowManager::leavingPresentationGivesAFramedWindow() {
    QFETCH(bool, startedPresenting);
    QFETCH(bool, maximized);
    const FormTable table = wideTable();
    Form form(table);
    FormWindow window(form);
    showMainWindow(window, {.zoomPercent = 100, .fullScreen = startedPresenting});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPoint placed;
    if (!startedPresenting) {
        QTRY_VERIFY(framed(window));
        moveFrameTo(window, QPoint(40, 60), frameMarginsOf(window));
        QTRY_COMPARE(frameOf(window).topLeft(), QPoint(40, 60));
        placed = frameOf(window).topLeft();
        if (maximized) {
            window.showMaximized();
            QTRY_VERIFY(window.isMaximized());
            QTRY_VERIFY(window.width() > 900);
        }
        QTest::keyClick(&window, Qt::Key_F11);
    }
    QVERIFY(window.isPresenting());
    QTRY_COMPARE(window.geometry(), QRect(QPoint(0, 0), Screen));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isPresenting());
    // The window manager frames it again, its title bar on the screen, the client area as at
    // its zoom, or maximized as before.
    QTRY_VERIFY2(framed(window), describe(window));
    if (maximized) {
        QTRY_VERIFY(window.isMaximized());
        QTRY_VERIFY2(window.width() > 900, describe(window));
        QTRY_VERIFY2(frameOnScreen(window), describe(window));
        return;
    }
    QTRY_COMPARE(window.size(), QSize(820, 360));
    QTRY_VERIFY2(frameOnScreen(window), describe(window));
    if (startedPresenting) {
        const QPoint offCentre = frameOf(window).center() - availableArea(window).center();
        QVERIFY2(offCentre.manhattanLength() < 40, describe(window));
    } else {
        QTRY_COMPARE(frameOf(window).topLeft(), placed);
    }
}

void TestWindowManager::windowBesideStandsWherePlaced_data() {
    QTest::addColumn<int>("mainTop");
    // The room right of the main window is narrower than the table at its least size.
    QTest::newRow("main window at the screen's top") << 0;
    QTest::newRow("main window lower") << 185;
    QTest::newRow("main window at the screen's bottom") << 768 - 385;
}

// However small the room beside the main window, the table opens with its frame where it was
// placed: on the screen and clear of the main window, title bar included.
void TestWindowManager::windowBesideStandsWherePlaced() {
    QFETCH(int, mainTop);
    LessonForm form;
    FormWindow window(form);
    showMainWindow(window, {.zoomPercent = 100});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(framed(window));
    moveFrameTo(window, QPoint(0, mainTop), frameMarginsOf(window));
    QTRY_COMPARE(frameOf(window).topLeft(), QPoint(0, mainTop));
    auto* tools = window.findChild<TeacherTools*>(QStringLiteral("teacherTools"));
    QVERIFY(tools);
    tools->showTable();
    TableWindow* table = tools->tableWindow();
    QVERIFY(table);
    QVERIFY(QTest::qWaitForWindowExposed(table));
    QTRY_VERIFY(framed(*table));
    QTRY_VERIFY2(frameOnScreen(*table), describe(*table));
    // The lesson's layout may still move the windows once the window manager has framed them.
    QTRY_VERIFY2(!frameOf(*table).intersects(frameOf(window)), describe(*table));
}

int main(int argc, char** argv) {
    xsession::XSession session(Screen, xsession::XSession::Manager::Openbox);
    if (!session.isRunning()) {
        std::fprintf(stderr, "No X session for the test: %s\n", session.error().constData());
        return 1;
    }
    session.enter();
    QApplication application(argc, argv);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_manager.moc"
