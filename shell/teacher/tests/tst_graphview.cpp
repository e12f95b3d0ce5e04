// The graph and table windows' repaint: a tick that repaints only what moves and leaves the same
// pixels as a whole repaint, a readout redrawn by its glyphs, a slide's picture at its own ratio,
// a table that repaints only its changed cell, and still parts taken only when their key changes.
#include "shell/graph/tests/samplegraphs.h"

#include "shell/files/windowpictures.h"
#include "shell/graph/graphpainter.h"
#include "shell/graph/graphstrokes.h"
#include "shell/teacher/graphview.h"
#include "shell/teacher/tablewindow.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

using namespace shell;
using namespace shell::samples;

namespace {

// A view of a lesson whose live point the test moves, counting what each paint covers.
class MovingLesson : public Lesson {
public:
    Graph graph() const override { return shown; }
    ValueTable table() const override { return {}; }
    Graph shown = oneWater();
};

// A lesson that tells by a key when its still parts change, and counts what it is asked for.
class KeyedLesson : public Lesson {
public:
    Graph graph() const override {
        ++wholeGraphs;
        return shown;
    }
    ValueTable table() const override {
        ++tables;
        return {QStringLiteral("Prova"), {QStringLiteral("x [m]")}, {{key}}, u','};
    }
    QByteArray graphKey() const override { return key.toUtf8(); }
    QByteArray tableKey() const override { return key.toUtf8(); }
    void setLive(Graph& g) const override {
        g.liveX = shown.liveX;
        g.live = shown.live;
        g.readout = shown.readout;
    }
    Graph shown = oneWater();
    QString key = QStringLiteral("1025");
    mutable int wholeGraphs = 0;
    mutable int tables = 0;
};

// A table of three rows whose middle one the test changes.
class TableLesson : public Lesson {
public:
    Graph graph() const override { return {}; }
    ValueTable table() const override {
        ++asked;
        return shown;
    }
    mutable int asked = 0;
    ValueTable shown{QStringLiteral("Prova"),
                     {QStringLiteral("x [m]"), QStringLiteral("y [cm³]")},
                     {{QStringLiteral("0,0"), QStringLiteral("1,00")},
                      {QStringLiteral("1,0"), QStringLiteral("2,00")},
                      {QStringLiteral("2,0"), QStringLiteral("3,00")}},
                     u','};
};

// A table of a row a metre, 0 to 40 m, and the row the model stands at.
class RowsLesson : public Lesson {
public:
    Graph graph() const override { return {}; }
    ValueTable table() const override {
        ValueTable t{QStringLiteral("Prova"), {QStringLiteral("x [m]")}, {}, u','};
        for (int i = 0; i <= 40; ++i)
            t.rows.push_back({QStringLiteral("%1,0").arg(i)});
        return t;
    }
    QByteArray tableKey() const override { return QByteArrayLiteral("rows"); }
    int currentRow() const override { return row; }
    int row = 0;
};

// A main window of one button, for the table window to stand beside.
FormTable buttonTable() {
    FormTable t;
    t.caption = "Prova";
    t.clientWidth = 3000;
    t.clientHeight = 1500;
    t.rows = {{.name = "Start",
               .kind = Kind::CommandButton,
               .left = 300,
               .top = 300,
               .width = 900,
               .height = 435,
               .caption = "Start"}};
    t.focusOrder = {"Start"};
    return t;
}

class PaintLog : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

double areaOf(const QRegion& region) {
    double area = 0;
    for (const QRect& r : region)
        area += double(r.width()) * r.height();
    return area;
}

} // namespace

class TestGraphView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }
    void tickRepaintsOnlyWhatMoves();
    void readoutRepaintedByGlyphsMatchesWhole_data();
    void readoutRepaintedByGlyphsMatchesWhole();
    void pictureDrawsTheMovingPartsAtItsRatio();
    void tableRepaintsOnlyTheChangedCell();
    void tableTitleFollowsTheLesson_data();
    void tableTitleFollowsTheLesson();
    void stillPartsAreTakenOnlyWhenTheKeyChanges();
    void tableFollowsTheCurrentRow();
    void tableFollowsARunAtAReadersPace();
    void screenReaderHearsTheKeptRun();
};

// A tick that moves the live point repaints a small part of the view, and leaves on the screen
// what a whole repaint draws; a graph that did not change repaints nothing, and a change of the
// curves repaints it all.
void TestGraphView::tickRepaintsOnlyWhatMoves() {
    MovingLesson lesson;
    addLive(lesson.shown, 10, 1025);
    GraphView view(lesson, nullptr);
    view.resize(720, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    PaintLog log;
    view.installEventFilter(&log);
    QCoreApplication::processEvents();
    for (double depth = 10.1; depth < 12; depth += 0.1) {
        addLive(lesson.shown, depth, 1025);
        view.refresh();
        QCoreApplication::processEvents();
    }
    QVERIFY(!log.painted.isEmpty());
    QVERIFY2(areaOf(log.painted) < 0.12 * view.width() * view.height(),
             qPrintable(QString::number(areaOf(log.painted))));
    const QImage onScreen =
        view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), whole.size());
    QVERIFY(onScreen == whole);

    log.painted = QRegion();
    view.refresh(); // the model changed elsewhere: the graph did not
    QCoreApplication::processEvents();
    QVERIFY2(log.painted.isEmpty(), qPrintable(QString::number(areaOf(log.painted))));

    log.painted = QRegion();
    lesson.shown.curves.pop_back(); // the pressure no longer drawn
    lesson.shown.right.reset();
    lesson.shown.live.pop_back();
    view.refresh();
    QCoreApplication::processEvents();
    QCOMPARE(log.painted.boundingRect(), view.rect());
}

void TestGraphView::readoutRepaintedByGlyphsMatchesWhole_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString depthAndVolume = QStringLiteral("Profondità %1 m   Volume %2 cm³");
    QTest::newRow("last digits") << 720 << depthAndVolume.arg("12,3", "41,25")
                                 << depthAndVolume.arg("12,4", "41,19");
    QTest::newRow("ones beside ones")
        << 720 << depthAndVolume.arg("10,1", "40,71") << depthAndVolume.arg("11,1", "41,11");
    QTest::newRow("a digit more") << 720 << depthAndVolume.arg("9,9", "45,70")
                                  << depthAndVolume.arg("10,0", "45,66");
    const QString three = QStringLiteral("Profondità %1 m   Pressione %2 atm   Volume %3 cm³");
    QTest::newRow("wrapped") << 360 << three.arg("12,3", "2,23", "41,25")
                             << three.arg("12,4", "2,24", "41,18");
}

// Where only some glyphs of the readout change, only they are painted again: the screen shows
// the same pixels as the readout drawn whole.
void TestGraphView::readoutRepaintedByGlyphsMatchesWhole() {
    QFETCH(int, width);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MovingLesson lesson;
    addLive(lesson.shown, 12, 1025);
    lesson.shown.readout = before;
    GraphView view(lesson, nullptr);
    view.resize(width, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    lesson.shown.readout = after;
    view.refresh();
    QCoreApplication::processEvents();
    QCOMPARE(view.graph().readout, after);
    const QImage onScreen =
        view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    GraphView drawnWhole(lesson, nullptr); // its readout laid out from the text alone
    drawnWhole.resize(view.size());
    const QImage whole = drawnWhole.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), whole.size());
    QVERIFY(onScreen == whole);
}

// A picture for a slide, at twice the screen's pixels, has the live point and the readout where
// the screen has them, drawn at its own ratio.
void TestGraphView::pictureDrawsTheMovingPartsAtItsRatio() {
    MovingLesson lesson;
    addLive(lesson.shown, 20, 1025);
    GraphView view(lesson, nullptr);
    view.resize(720, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const QImage picture = pictureOf(view, 1.0);
    QCOMPARE(picture.size(), QSize(1440, 1000));
    const QImage screen = view.grab().toImage();
    const GraphPicture layout(lesson.shown, QRectF(view.rect()), view.drawingScale());
    const QPointF point = layout.pixelOf(lesson.shown.live[0].at, GraphSide::Left);
    const QColor blue = curveLook(0).colour;
    QCOMPARE(screen.pixelColor(point.toPoint()), blue);
    QCOMPARE(picture.pixelColor((point * 2).toPoint()), blue);
}

// A changed value repaints its own cell: the other cells stay as they were, and so does their
// part of the screen. While the model keeps changing the table is taken less often than a
// frame, and shows the last change once they stop.
void TestGraphView::tableRepaintsOnlyTheChangedCell() {
    Form form(buttonTable());
    FormWindow main(form);
    TableLesson lesson;
    TableWindow table(main, lesson);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTableWidget& view = table.view();
    const QTableWidgetItem* unchanged = view.item(0, 1);
    PaintLog log;
    view.viewport()->installEventFilter(&log);
    QCoreApplication::processEvents();
    log.painted = QRegion();
    lesson.shown.rows[1][1] = QStringLiteral("2,50");
    table.refresh();
    QTRY_COMPARE(view.item(1, 1)->text(), QStringLiteral("2,50"));
    QCoreApplication::processEvents();
    QCOMPARE(view.item(0, 1), unchanged);
    QCOMPARE(log.painted.boundingRect(), view.visualItemRect(view.item(1, 1)));

    // A run's changes, one a frame: the table is made far less often, and ends as the model.
    QTest::qWait(2 * TableWindow::RestlessMs);
    const int asked = lesson.asked;
    for (int i = 0; i < 20; ++i) {
        lesson.shown.rows[2][1] = QString::number(i);
        table.refresh();
    }
    QVERIFY2(lesson.asked - asked < 10, qPrintable(QString::number(lesson.asked - asked)));
    QTRY_COMPARE(view.item(2, 1)->text(), QStringLiteral("19"));
}

void TestGraphView::tableTitleFollowsTheLesson_data() {
    QTest::addColumn<int>("rows"); // the rows of the new table
    QTest::addColumn<QString>("value");
    QTest::newRow("only the title changes") << 3 << QStringLiteral("3,00");
    QTest::newRow("the title and a value change") << 3 << QStringLiteral("3,25");
    QTest::newRow("the title and the number of rows change") << 2 << QStringLiteral("3,00");
}

// A table whose title changes, as a new water's density changes it, shows and names the new
// title as a window opened on it does.
void TestGraphView::tableTitleFollowsTheLesson() {
    QFETCH(int, rows);
    QFETCH(QString, value);
    Form form(buttonTable());
    FormWindow main(form);
    TableLesson lesson;
    lesson.shown.title =
        QStringLiteral("Corvalen: il palloncino a ogni metro (densità 1025 kg/m³)");
    TableWindow table(main, lesson);
    QTest::qWait(2 * TableWindow::RestlessMs);
    lesson.shown.title =
        QStringLiteral("Corvalen: il palloncino a ogni metro (densità 1000 kg/m³)");
    lesson.shown.rows.resize(std::size_t(rows));
    lesson.shown.rows.back()[1] = value;
    table.refresh();
    QCOMPARE(table.table().title, lesson.shown.title);
    const TableWindow opened(main, lesson);
    const auto titleOf = [](const TableWindow& window) {
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->buddy() == &window.view())
                return label;
        return static_cast<const QLabel*>(nullptr);
    };
    QVERIFY(titleOf(table) && titleOf(opened));
    QCOMPARE(titleOf(table)->text(), titleOf(opened)->text());
    QCOMPARE(titleOf(table)->accessibleName(), titleOf(opened)->accessibleName());
    QCOMPARE(table.view().accessibleName(), opened.view().accessibleName());
}

// During a run the graph's still parts are neither asked for nor laid out again, the readout and
// points shown being the lesson's own; a new key takes the whole graph. The table is taken again
// only with a new key.
void TestGraphView::stillPartsAreTakenOnlyWhenTheKeyChanges() {
    KeyedLesson lesson;
    addLive(lesson.shown, 10, 1025);
    GraphView view(lesson, nullptr);
    view.resize(720, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const int layouts = view.layouts();
    for (double depth = 10.1; depth < 14; depth += 0.1) {
        addLive(lesson.shown, depth, 1025);
        view.refresh();
        QCoreApplication::processEvents();
        QCOMPARE(view.graph().readout, lesson.shown.readout);
        QCOMPARE(view.graph().live.size(), lesson.shown.live.size());
        QCOMPARE(view.graph().live[0].at, lesson.shown.live[0].at);
    }
    QCOMPARE(lesson.wholeGraphs, 1);
    QCOMPARE(view.layouts(), layouts);
    const QImage onScreen =
        view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(onScreen == view.grab().toImage().convertToFormat(QImage::Format_RGB32));

    lesson.shown = seaAndLake();
    lesson.key = QStringLiteral("both");
    view.refresh();
    QCOMPARE(lesson.wholeGraphs, 2);
    QCOMPARE(view.graph().title, lesson.shown.title);

    Form form(buttonTable());
    FormWindow main(form);
    TableWindow table(main, lesson);
    QCOMPARE(lesson.tables, 1);
    QTest::qWait(2 * TableWindow::RestlessMs);
    table.refresh();
    QCOMPARE(lesson.tables, 1);
    lesson.key = QStringLiteral("1000");
    table.refresh();
    QCOMPARE(lesson.tables, 2);
    QCOMPARE(table.table().rows[0][0], QStringLiteral("1000"));
}

// The row the model stands at is highlighted and scrolled into view, the reader's cursor left where
// it was; the row before loses its highlight.
void TestGraphView::tableFollowsTheCurrentRow() {
    Form form(buttonTable());
    FormWindow main(form);
    RowsLesson lesson;
    TableWindow table(main, lesson);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTableWidget& view = table.view();
    QCOMPARE(table.currentRow(), 0);
    const auto highlighted = [&view](int row) {
        return view.item(row, 0)->background().style() != Qt::NoBrush;
    };
    QVERIFY(highlighted(0));
    for (const int row : {35, 3, 40}) {
        const int before = table.currentRow();
        lesson.row = row;
        table.refresh();
        QTRY_COMPARE(table.currentRow(), row);
        QVERIFY(highlighted(row));
        QVERIFY(!highlighted(before));
        QVERIFY(view.viewport()->rect().contains(view.visualItemRect(view.item(row, 0))));
        QCOMPARE(view.currentRow(), 0);
    }
}

// While a run crosses rows faster than a reader follows, the highlight moves at most once in
// FollowMs, and still lands on the row the run rests at.
void TestGraphView::tableFollowsARunAtAReadersPace() {
    Form form(buttonTable());
    FormWindow main(form);
    RowsLesson lesson;
    TableWindow table(main, lesson);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTest::qWait(int(TableWindow::FollowMs));
    QElapsedTimer run;
    run.start();
    lesson.row = 1;
    table.refresh();
    QCOMPARE(table.currentRow(), 1); // after a rest, at once
    for (int row = 2; row <= 5; ++row) {
        lesson.row = row;
        table.refresh();
    }
    if (run.elapsed() < TableWindow::FollowMs)
        QCOMPARE(table.currentRow(), 1);
    QTRY_COMPARE(table.currentRow(), 5);
    QVERIFY(run.elapsed() >= TableWindow::FollowMs);
}

// The faded curve of a run kept to compare is named to a screen reader, between the readout and
// the pointer to the table.
void TestGraphView::screenReaderHearsTheKeptRun() {
    MovingLesson lesson;
    GraphCurve kept = lesson.shown.curves[0];
    kept.name = QStringLiteral("Confronto: volume a 1000 kg/m³ fino a 40 m");
    kept.kept = true;
    lesson.shown.curves.push_back(kept);
    GraphView view(lesson, nullptr);
    const QString description = view.spokenDescription();
    QVERIFY2(description.contains(u"Confronto, volume a 1000 kg/m³ fino a 40 m"),
             qPrintable(description));
    QVERIFY(description.indexOf(u"Confronto") < description.indexOf(u"tabella dei valori"));
    lesson.shown.curves.pop_back();
    view.refresh();
    QVERIFY(!view.spokenDescription().contains(u"Confronto"));
}

QTEST_MAIN(TestGraphView)
#include "tst_graphview.moc"
