// The lesson layout under a real window manager (openbox on its own Xvfb, a projector's 1024 x 768
// screen): opening the graph and the table, zooming in and out, presentation mode and back,
// closing and reopening never leave a tool over the main window or another tool, nor off the
// screen, and every column of the table shows.
#include "shell/testing/xsession.h"

#include "shell/app/display.h"
#include "shell/teacher/graphwindow.h"
#include "shell/teacher/tablewindow.h"
#include "shell/teacher/teachertools.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"
#include "shell/window/screenfit.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

using namespace shell;

namespace {

const QSize Screen(1024, 768);

// 818 x 353 pixels at 100 %, the size of the dive window, with a start button at its right.
FormTable diveSizedTable() {
    FormTable t;
    t.clientWidth = 12270;
    t.clientHeight = 5295;
    t.rows = {{.name = "Start",
               .kind = Kind::CommandButton,
               .left = 10500,
               .top = 600,
               .width = 1200,
               .height = 435,
               .caption = "Start"}};
    return t;
}

// A graph and a table of 41 rows and five columns, as the dive's.
class DiveSizedLesson : public Lesson {
public:
    Graph graph() const override {
        Graph g;
        g.title = QStringLiteral("Prova");
        g.x = {QStringLiteral("x [m]"), 0, 40, true};
        g.left = {QStringLiteral("y [cm³]"), 0, 50, true};
        g.curves.push_back({QStringLiteral("y"), 0, GraphSide::Left, {{0, 50}, {40, 10}}});
        return g;
    }
    ValueTable table() const override {
        ValueTable t;
        t.title = QStringLiteral("Prova: il palloncino a ogni metro");
        t.headers = {QStringLiteral("Profondità [m]"), QStringLiteral("Pressione [atm]"),
                     QStringLiteral("Raggio [cm]"), QStringLiteral("Volume [cm³]"),
                     QStringLiteral("Segno")};
        for (int m = 0; m <= 40; ++m)
            t.rows.push_back({QStringLiteral("%1,0").arg(m), QStringLiteral("1,00"),
                              QStringLiteral("4,92"), QStringLiteral("50,00"), QString()});
        t.decimalSeparator = u',';
        return t;
    }
};

class LessonForm : public Form {
public:
    LessonForm() : Form(diveSizedTable()) {}
    std::unique_ptr<Lesson> makeLesson() override { return std::make_unique<DiveSizedLesson>(); }
};

QByteArray describe(const std::vector<std::pair<const char*, QRect>>& frames) {
    QString text;
    for (const auto& [name, f] : frames)
        text += QStringLiteral("%1 %2,%3 %4x%5; ")
                    .arg(QLatin1String(name))
                    .arg(f.x())
                    .arg(f.y())
                    .arg(f.width())
                    .arg(f.height());
    return text.toUtf8();
}

// The main window's part of the screen: its frame, or the content in presentation mode.
QRect mainPart(const FormWindow& window) {
    if (!window.isPresenting())
        return frameOf(window);
    return QRect(window.content()->mapToGlobal(QPoint()), window.content()->size());
}

// Every column of the table within its view's width.
bool columnsShow(const TableWindow& table) {
    const QTableWidget& view = table.view();
    const int last = view.columnCount() - 1;
    return view.horizontalHeader()->sectionViewportPosition(last) + view.columnWidth(last) <=
           view.viewport()->width();
}

} // namespace

class TestLessonLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void teacherSession();

private:
    // The open windows on the screen and clear of each other, once the window manager has
    // framed and placed them.
    bool sharesTheScreen(const FormWindow& main, const TeacherTools& tools, QByteArray& said);
};

void TestLessonLayout::initTestCase() {
    installFontSubstitutes();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DimostratoriTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_lesson_layout"));
    QSettings().clear();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), Screen);
}

bool TestLessonLayout::sharesTheScreen(const FormWindow& main, const TeacherTools& tools,
                                       QByteArray& said) {
    std::vector<std::pair<const char*, QRect>> frames{{"main", mainPart(main)}};
    if (tools.graphWindow() && tools.graphWindow()->isVisible())
        frames.emplace_back("graph", frameOf(*tools.graphWindow()));
    if (tools.tableWindow() && tools.tableWindow()->isVisible())
        frames.emplace_back("table", frameOf(*tools.tableWindow()));
    said = describe(frames);
    const QRect screen = main.isPresenting() ? main.screen()->geometry() : availableArea(main);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!screen.contains(frames[i].second))
            return false;
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            if (frames[i].second.intersects(frames[j].second))
                return false;
    }
    return !tools.tableWindow() || columnsShow(*tools.tableWindow());
}

void TestLessonLayout::teacherSession() {
    LessonForm form;
    FormWindow window(form);
    window.beep = [] {};
    showMainWindow(window, {.zoomPercent = 100});
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* tools = window.findChild<TeacherTools*>(QStringLiteral("teacherTools"));
    QVERIFY(tools);
    QByteArray said;
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"graph", [&] { tools->showGraph(); }},
        {"table", [&] { tools->showTable(); }},
        {"zoom in", [&] { window.runZoomCommand(ZoomCommand::In); }},
        {"zoom out", [&] { window.runZoomCommand(ZoomCommand::Out); }},
        {"zoom out again", [&] { window.runZoomCommand(ZoomCommand::Out); }},
        {"Ctrl+0", [&] { window.runZoomCommand(ZoomCommand::Normal); }},
        {"F11", [&] { window.runZoomCommand(ZoomCommand::TogglePresentation); }},
        {"Esc", [&] { window.setPresenting(false); }},
        {"table closed", [&] { tools->tableWindow()->close(); }},
        {"table reopened", [&] { tools->showTable(); }},
        {"graph closed", [&] { tools->graphWindow()->close(); }},
        {"graph reopened", [&] { tools->showGraph(); }},
    };
    for (const auto& [name, action] : steps) {
        action();
        QTest::qWait(400); // the window manager's frames and places
        QTRY_VERIFY2(sharesTheScreen(window, *tools, said),
                     (QByteArray(name) + ": " + said).constData());
    }
    // In presentation mode the main window's content and the tools share the whole screen.
    window.setPresenting(true);
    QTest::qWait(800);
    QTRY_VERIFY2(sharesTheScreen(window, *tools, said), said.constData());
    QVERIFY2(mainPart(window).height() < Screen.height() ||
                 mainPart(window).width() < Screen.width(),
             said.constData());
    window.setPresenting(false);
}

int main(int argc, char** argv) {
    xsession::XSession session(Screen, xsession::XSession::Manager::Openbox);
    if (!session.isRunning()) {
        std::fprintf(stderr, "No X session for the test: %s\n", session.error().constData());
        return 1;
    }
    session.enter();
    QApplication application(argc, argv);
    TestLessonLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lesson_layout.moc"
