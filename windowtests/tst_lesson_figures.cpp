// The lesson's figures on a projector's screens, under openbox on an Xvfb of each size: for every
// program at 100 %, after each zoom step up to the largest and in presentation mode, with the
// graph, the table and both, no tool over the main window, over another tool or off the screen;
// in presentation mode the main window no smaller than at 100 %; from 1366 pixels across, the
// table's text and the graph's digits at least 14 pixels tall; every row of a short table in view.
// Each row runs this test again as a child in a desktop of that size, which prints what it
// measured, one line a state.
#include "programwindows.h"

#include "shell/app/display.h"
#include "shell/model/application.h"
#include "shell/teacher/graphview.h"
#include "shell/teacher/graphwindow.h"
#include "shell/teacher/tablewindow.h"
#include "shell/teacher/teachertools.h"
#include "shell/testing/xsession.h"
#include "shell/widgets/colours.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"
#include "shell/window/screenfit.h"
#include "shell/window/zoom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace shell;

namespace {

const char* const Figures = "--figures";
// Tables of this many rows or fewer show every row.
constexpr int ShortTable = 7;
// From this width up the texts are at least this tall.
constexpr int WideScreen = 1366;
constexpr int LeastTextPixels = 14;

QString rectText(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The main window's part of the screen: its frame, or the content in presentation mode.
QRect mainPart(const FormWindow& window) {
    if (!window.isPresenting())
        return frameOf(window);
    return QRect(window.content()->mapToGlobal(QPoint()), window.content()->size());
}

bool shown(const QWidget* w) {
    return w && w->isVisible();
}

// The rows of the table that lie wholly in its view.
int rowsInView(const QTableWidget& view) {
    int rows = 0;
    for (int r = 0; r < view.rowCount(); ++r)
        if (view.rowViewportPosition(r) >= 0 &&
            view.rowViewportPosition(r) + view.rowHeight(r) <= view.viewport()->height())
            ++rows;
    return rows;
}

class Probe {
public:
    Probe(FormWindow& window, TeacherTools& tools) : window_(window), tools_(tools) {}

    // Until the window manager has framed and placed every window: the frames the same for a
    // while.
    void settle() {
        QElapsedTimer since;
        since.start();
        QString last;
        qint64 sameSince = 0;
        while (since.elapsed() < 4000) {
            QTest::qWait(50);
            const QString now = frames();
            if (now != last) {
                last = now;
                sameSince = since.elapsed();
            } else if (since.elapsed() - sameSince >= 300 && since.elapsed() >= 500) {
                return;
            }
        }
    }

    // Measures the windows as they stand; a line of figures, and the faults found.
    void measure(const QString& state) {
        const QRect screen = window_.isPresenting() ? window_.screen()->geometry()
                                                    : window_.screen()->availableGeometry();
        const QRect main = mainPart(window_);
        QString line = QStringLiteral("%1 | main %2 at %3 %")
                           .arg(state, rectText(main))
                           .arg(qRound(window_.scale() * 100));
        std::vector<std::pair<QString, QRect>> tools;
        if (const GraphWindow* g = tools_.graphWindow(); shown(g)) {
            tools.emplace_back(QStringLiteral("graph"), frameOf(*g));
            const int digits = g->view().digitPixels();
            line +=
                QStringLiteral(" | graph %1, digits %2 px").arg(rectText(frameOf(*g))).arg(digits);
            leastDigits_ = std::min(leastDigits_, digits);
            if (wide() && digits < LeastTextPixels)
                fault(state, QStringLiteral("the graph's digits %1 px").arg(digits));
        }
        if (const TableWindow* t = tools_.tableWindow(); shown(t)) {
            tools.emplace_back(QStringLiteral("table"), frameOf(*t));
            const QTableWidget& view = t->view();
            const int text = view.font().pixelSize();
            const int rows = rowsInView(view);
            line += QStringLiteral(" | table %1, text %2 px, %3 of %4 rows")
                        .arg(rectText(frameOf(*t)))
                        .arg(text)
                        .arg(rows)
                        .arg(view.rowCount());
            leastText_ = std::min(leastText_, text);
            if (wide() && text < LeastTextPixels)
                fault(state, QStringLiteral("the table's text %1 px").arg(text));
            if (view.rowCount() <= ShortTable && rows < view.rowCount())
                fault(state,
                      QStringLiteral("%1 of %2 rows in view").arg(rows).arg(view.rowCount()));
            const int last = view.columnCount() - 1;
            if (view.horizontalHeader()->sectionViewportPosition(last) + view.columnWidth(last) >
                view.viewport()->width())
                fault(state, QStringLiteral("a column cut"));
        }
        if (window_.isPresenting()) {
            leastPresenting_ = std::min(leastPresenting_, window_.scale());
            if (window_.scale() < 1.0 - 1e-9)
                fault(state,
                      QStringLiteral("the main window at %1 %").arg(qRound(window_.scale() * 100)));
        }
        for (std::size_t i = 0; i < tools.size(); ++i) {
            const auto& [name, frame] = tools[i];
            if (!screen.contains(frame))
                fault(state, name + QStringLiteral(" off the screen"));
            if (frame.intersects(main))
                fault(state, name + QStringLiteral(" over the main window"));
            for (std::size_t j = i + 1; j < tools.size(); ++j)
                if (frame.intersects(tools[j].second))
                    fault(state, name + QStringLiteral(" over the ") + tools[j].first);
        }
        std::printf("%s\n", qPrintable(line));
    }

    void summary(int largestZoom) const {
        std::printf("summary | largest zoom %d %% | least graph digits %d px | least table text %d "
                    "px | presentation at %d %% at the least | faults %d\n",
                    largestZoom, leastDigits_, leastText_, qRound(leastPresenting_ * 100), faults_);
    }
    int faults() const { return faults_; }

private:
    QString frames() const {
        QString text = rectText(mainPart(window_));
        for (const QWidget* w : {static_cast<const QWidget*>(tools_.graphWindow()),
                                 static_cast<const QWidget*>(tools_.tableWindow())})
            if (shown(w))
                text += rectText(frameOf(*w));
        return text;
    }
    bool wide() const { return window_.screen()->geometry().width() >= WideScreen; }
    void fault(const QString& state, const QString& what) {
        ++faults_;
        std::printf("FAULT %s: %s\n", qPrintable(state), qPrintable(what));
    }

    FormWindow& window_;
    TeacherTools& tools_;
    int faults_ = 0;
    int leastDigits_ = 1000, leastText_ = 1000;
    double leastPresenting_ = 10;
};

struct ToolSet {
    const char* name;
    bool graph, table;
};
constexpr std::array<ToolSet, 3> ToolSets{{
    {"graph", true, false},
    {"table", false, true},
    {"graph and table", true, true},
}};

void openTools(TeacherTools& tools, const ToolSet& set) {
    if (set.graph)
        tools.showGraph();
    if (set.table)
        tools.showTable();
}

void closeTools(TeacherTools& tools) {
    if (shown(tools.graphWindow()))
        tools.graphWindow()->close();
    if (shown(tools.tableWindow()))
        tools.tableWindow()->close();
}

// The child: one program on this desktop's screen, through every zoom step with each set of
// tools, then in presentation mode with each; the number of faults is its exit code.
int measureFigures(int argc, char** argv, int program) {
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DimostratoriTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_lesson_figures"));
    QSettings().clear();
    installClassicLook();
    installFontSubstitutes();
    const demo::ProgramForms forms = demo::programForms().at(std::size_t(program));
    app().path = QStringLiteral(BAROMETER_ASSETS);
    app().title = QString::fromLatin1(forms.name);
    auto form = forms.mainForm();
    form->load();
    FormWindow window(*form);
    window.beep = [] {};
    showMainWindow(window, {.zoomPercent = 100});
    if (!QTest::qWaitForWindowActive(&window))
        return 100;
    TeacherTools& tools = installTeacherTools(window);
    Probe probe(window, tools);
    probe.settle();
    const int largest = window.largestFittingZoom();
    for (int zoom = NormalZoom;; window.runZoomCommand(ZoomCommand::In)) {
        probe.settle();
        zoom = window.zoomPercent();
        for (const ToolSet& set : ToolSets) {
            openTools(tools, set);
            probe.settle();
            probe.measure(QStringLiteral("%1 %, %2").arg(zoom).arg(QLatin1String(set.name)));
            closeTools(tools);
            probe.settle();
        }
        if (zoom >= largest)
            break;
    }
    window.runZoomCommand(ZoomCommand::Normal);
    for (const ToolSet& set : ToolSets) {
        openTools(tools, set);
        probe.settle();
        window.runZoomCommand(ZoomCommand::TogglePresentation);
        probe.settle();
        QTest::qWait(500); // the layout once more after the full screen settled
        probe.settle();
        probe.measure(QStringLiteral("presentation, %1").arg(QLatin1String(set.name)));
        window.setPresenting(false);
        probe.settle();
        closeTools(tools);
        probe.settle();
    }
    probe.summary(largest);
    return std::min(probe.faults(), 99);
}

const std::array<QSize, 3> Screens{QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)};

} // namespace

class TestLessonFigures : public QObject {
    Q_OBJECT
private slots:
    void figuresHoldOnEveryScreen_data();
    void figuresHoldOnEveryScreen();
};

void TestLessonFigures::figuresHoldOnEveryScreen_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<QSize>("screen");
    // DEMO_FIGURES_PROGRAM names the one program to measure (CTest runs each apart); none, all.
    const QString only = qEnvironmentVariable("DEMO_FIGURES_PROGRAM");
    const std::vector<demo::ProgramForms> programs = demo::programForms();
    for (std::size_t p = 0; p < programs.size(); ++p) {
        if (!only.isEmpty() && only != QLatin1String(programs[p].name))
            continue;
        for (const QSize& screen : Screens)
            QTest::addRow("%s on a screen of %dx%d", programs[p].name, screen.width(),
                          screen.height())
                << int(p) << screen;
    }
}

void TestLessonFigures::figuresHoldOnEveryScreen() {
    QFETCH(int, program);
    QFETCH(QSize, screen);
    xsession::XSession session(screen, xsession::XSession::Manager::Openbox);
    QVERIFY2(session.isRunning(), session.error().constData());
    QProcess child;
    child.setProcessEnvironment(session.environment());
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(Figures), QString::number(program)});
    QVERIFY(child.waitForStarted());
    if (!child.waitForFinished(600000)) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray output = child.readAllStandardOutput();
    std::printf("%s", output.constData());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             (output.isEmpty() ? child.readAllStandardError() : output).constData());
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], Figures) == 0)
        return measureFigures(argc, argv, std::atoi(argv[2]));
    QCoreApplication application(argc, argv);
    TestLessonFigures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lesson_figures.moc"
