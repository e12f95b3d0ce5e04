// The graphs' geometry and repaint: headings that never part a number from its unit, the marks'
// labels clear of every curve and of the live point wherever it runs, and a tick that repaints
// only what moves and leaves the same pixels as a whole repaint.
#include "shell/teacher/graphpainter.h"
#include "shell/teacher/graphstrokes.h"
#include "shell/teacher/graphview.h"
#include "shell/teacher/pictures.h"
#include "shell/teacher/tablewindow.h"
#include "shell/teacher/unitbreaks.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QApplication>
#include <QLineF>
#include <QPaintEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace shell;

namespace {

// A balloon of 50 cm³ at the surface, at 0.1 m steps to 40 m, in water of `density`.
double volumeAt(double depth, double density) {
    return 50 / (1 + density * 9.81 * depth / 101325);
}

GraphCurve volumeCurve(const QString& name, double density, int style) {
    GraphCurve curve{name, style, GraphSide::Left, {}};
    for (int i = 0; i <= 400; ++i)
        curve.points.emplace_back(i / 10.0, volumeAt(i / 10.0, density));
    return curve;
}

// The depth at which the volume is the surface's over `divisor`, and its mark.
GraphMark volumeMark(double density, double divisor, const QString& water, int style) {
    const double depth = (divisor - 1) * 101325 / (density * 9.81);
    QString label = QStringLiteral("V/%1 -%2 m").arg(divisor).arg(depth, 0, 'f', 1);
    if (!water.isEmpty())
        label = water + QStringLiteral(": ") + label;
    return {QPointF(depth, volumeAt(depth, density)), GraphSide::Left, label, style};
}

void addLive(Graph& g, double depth, double density) {
    g.liveX = depth;
    g.live = {{QPointF(depth, volumeAt(depth, density)), GraphSide::Left, {}, 0}};
    if (g.right)
        g.live.push_back(
            {QPointF(depth, 1 + density * 9.81 * depth / 101325), GraphSide::Right, {}, 1});
    g.readout = QStringLiteral("Profondità %1 m   Volume %2 cm³")
                    .arg(depth, 0, 'f', 1)
                    .arg(volumeAt(depth, density), 0, 'f', 2);
}

// The dive in the sea and the lake, with both waters' marks.
Graph seaAndLake() {
    Graph g;
    g.title = QStringLiteral("Volume del palloncino nel mare e nel lago");
    g.x = {QStringLiteral("Profondità [m]"), 0, 40, true};
    g.curves = {volumeCurve(QStringLiteral("Volume, mare (1025 kg/m³)"), 1025, 0),
                volumeCurve(QStringLiteral("Volume, lago (1000 kg/m³)"), 1000, 3)};
    g.marks = {volumeMark(1025, 2, QStringLiteral("Mare"), 0),
               volumeMark(1025, 4, QStringLiteral("Mare"), 0),
               volumeMark(1000, 2, QStringLiteral("Lago"), 3),
               volumeMark(1000, 4, QStringLiteral("Lago"), 3)};
    const auto [low, high] = valueRange(g.curves, GraphSide::Left);
    g.left = {QStringLiteral("Volume [cm³]"), low, high};
    addLive(g, 40, 1025);
    return g;
}

// One water: the volume on the left, the pressure on the right, the marks.
Graph oneWater() {
    Graph g;
    g.title = QStringLiteral("Volume e pressione del palloncino (densità 1025 kg/m³)");
    g.x = {QStringLiteral("Profondità [m]"), 0, 40, true};
    GraphCurve pressure{QStringLiteral("Pressione [atm]"), 1, GraphSide::Right, {}};
    for (int i = 0; i <= 400; ++i)
        pressure.points.emplace_back(i / 10.0, 1 + 1025 * 9.81 * (i / 10.0) / 101325);
    g.curves = {volumeCurve(QStringLiteral("Volume [cm³]"), 1025, 0), pressure};
    g.marks = {volumeMark(1025, 2, {}, 0), volumeMark(1025, 4, {}, 0)};
    const auto [low, high] = valueRange(g.curves, GraphSide::Left);
    g.left = {QStringLiteral("Volume [cm³]"), low, high};
    const auto [pLow, pHigh] = valueRange(g.curves, GraphSide::Right);
    g.right = GraphAxis{QStringLiteral("Pressione [atm]"), pLow, pHigh};
    addLive(g, 40, 1025);
    return g;
}

// A body lowered until it floats: its weight, the water it displaces, the force in newtons on
// the right axis over the same line, and where it floats.
Graph floatingBody() {
    Graph g;
    g.title = QStringLiteral("Corpo di legno nell'acqua di densità 1025 kg/m³");
    g.x = {QStringLiteral("Profondità del fondo del corpo [cm]"), 0, 30, true};
    GraphCurve weight{QStringLiteral("Peso del corpo [kg]"), 0, GraphSide::Left, {{0, 9}, {30, 9}}};
    GraphCurve displaced{QStringLiteral("Peso dell'acqua spostata [kg]"), 2, GraphSide::Left, {}};
    GraphCurve force{QStringLiteral("Forza di Velmora [N]"), 1, GraphSide::Right, {}};
    for (int i = 0; i <= 150; ++i) {
        displaced.points.emplace_back(i / 10.0, 0.6 * i / 10.0);
        force.points.emplace_back(i / 10.0, 9.81 * 0.6 * i / 10.0);
    }
    g.curves = {weight, displaced, force};
    g.left = {QStringLiteral("Peso [kg]"), 0, 9};
    GraphAxis right{QStringLiteral("Forza [N]"), 0, 1};
    right.perLeftUnit = 9.81;
    g.right = right;
    g.marks = {{QPointF(15, 9), GraphSide::Left, QStringLiteral("Galleggia"), 3}};
    g.liveX = 15;
    g.live = {{QPointF(15, 9), GraphSide::Left, {}, 2},
              {QPointF(15, 88.3), GraphSide::Right, {}, 1}};
    g.readout =
        QStringLiteral("Fondo a 15,00 cm   Acqua spostata 9,0 kg   Forza di Velmora 88,3 N");
    return g;
}

double distance(const QRectF& r, QPointF p) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// The distance between a rectangle and a segment: none where the segment crosses it.
double distance(const QRectF& r, const QLineF& s) {
    if (r.contains(s.p1()) || r.contains(s.p2()))
        return 0;
    const QLineF edges[] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    double nearest = std::min(distance(r, s.p1()), distance(r, s.p2()));
    for (const QLineF& e : edges) {
        if (e.intersects(s, nullptr) == QLineF::BoundedIntersection)
            return 0;
        for (QPointF corner : {e.p1(), e.p2()}) {
            const QPointF d = s.p2() - s.p1();
            const double length = QPointF::dotProduct(d, d);
            const double t =
                length > 0 ? std::clamp(QPointF::dotProduct(corner - s.p1(), d) / length, 0.0, 1.0)
                           : 0;
            nearest = std::min(nearest, QLineF(corner, s.p1() + t * d).length());
        }
    }
    return nearest;
}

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

Q_DECLARE_METATYPE(Graph)

class TestGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }
    void headingsKeepNumbersWithUnits_data();
    void headingsKeepNumbersWithUnits();
    void labelsKeepClearOfCurvesAndPoints_data();
    void labelsKeepClearOfCurvesAndPoints();
    void eachLabelStandsByItsOwnMark_data() { labelsKeepClearOfCurvesAndPoints_data(); }
    void eachLabelStandsByItsOwnMark();
    void tickRepaintsOnlyWhatMoves();
    void readoutRepaintedByGlyphsMatchesWhole_data();
    void readoutRepaintedByGlyphsMatchesWhole();
    void pictureDrawsTheMovingPartsAtItsRatio();
    void tableRepaintsOnlyTheChangedCell();
    void stillPartsAreTakenOnlyWhenTheKeyChanges();
};

void TestGraph::headingsKeepNumbersWithUnits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readout");
    QTest::addColumn<QStringList>("whole"); // each on one line, whatever the width
    QTest::newRow("dive's title") << QStringLiteral(
                                         "Volume e pressione del palloncino (densità 1025 kg/m³)")
                                  << false << QStringList{QStringLiteral("1025 kg/m³)")};
    QTest::newRow("body's title") << QStringLiteral(
                                         "Corpo di Legno nell'acqua di densità 997,5 kg/m³")
                                  << false << QStringList{QStringLiteral("997,5 kg/m³")};
    QTest::newRow("dive's table")
        << QStringLiteral("Corvalen: il palloncino a ogni metro (densità 1025 kg/m³)") << false
        << QStringList{QStringLiteral("1025 kg/m³)")};
    QTest::newRow("dive's readout")
        << QStringLiteral("Profondità 40,0 m   Pressione 5,02 atm   Volume 9,96 cm³") << true
        << QStringList{QStringLiteral("Profondità 40,0 m"), QStringLiteral("Pressione 5,02 atm"),
                       QStringLiteral("Volume 9,96 cm³")};
    QTest::newRow("body's readout")
        << QStringLiteral("Fondo a 20,45 cm   Acqua spostata 9,1 kg   Forza di Velmora 89,6 N")
        << true
        << QStringList{QStringLiteral("Fondo a 20,45 cm"), QStringLiteral("Acqua spostata 9,1 kg"),
                       QStringLiteral("Forza di Velmora 89,6 N")};
    QTest::newRow("weather's readout, a unit of two words")
        << QStringLiteral("Variabile: 760 mm Hg") << true
        << QStringList{QStringLiteral("Variabile: 760 mm Hg")};
    QTest::newRow("negative depth of a label") << QStringLiteral("Lago: V/4 -30,6 m e ancora")
                                               << false << QStringList{QStringLiteral("-30,6 m")};
}

// At every width from a narrow window's to a wide one's, in the title's and the readout's fonts.
void TestGraph::headingsKeepNumbersWithUnits() {
    QFETCH(QString, text);
    QFETCH(bool, readout);
    QFETCH(QStringList, whole);
    const strokes::Fonts fonts(1);
    const QFont& font = readout ? fonts.ticks : fonts.title;
    for (int width = 120; width <= 700; width += 3) {
        QStringList lines = strokes::headingLines(text, font, width, readout);
        for (QString& line : lines)
            line = plainSpaces(line);
        QCOMPARE(lines.join(u' ').simplified(), text.simplified()); // nothing lost or added
        for (const QString& part : whole)
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&part](const QString& line) { return line.contains(part); }),
                     qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(lines.join(u'|'))));
    }
}

void TestGraph::labelsKeepClearOfCurvesAndPoints_data() {
    QTest::addColumn<Graph>("graph");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<double>("scale");
    QTest::newRow("sea and lake at 100 %") << seaAndLake() << QSizeF(720, 500) << 1.0;
    QTest::newRow("sea and lake, full screen") << seaAndLake() << QSizeF(1920, 1040) << 2.08;
    QTest::newRow("sea and lake at 150 %") << seaAndLake() << QSizeF(1080, 728) << 1.456;
    QTest::newRow("sea and lake, presented beside the window")
        << seaAndLake() << QSizeF(1056, 716) << 1.43;
    QTest::newRow("sea and lake, on a handout") << seaAndLake() << QSizeF(2835, 1969) << 3.94;
    QTest::newRow("one water at 100 %") << oneWater() << QSizeF(720, 500) << 1.0;
    QTest::newRow("one water, full screen") << oneWater() << QSizeF(1920, 1040) << 2.08;
    QTest::newRow("one water, wide and low") << oneWater() << QSizeF(1440, 500) << 1.0;
    QTest::newRow("floating body at 100 %") << floatingBody() << QSizeF(720, 500) << 1.0;
    QTest::newRow("floating body, full screen") << floatingBody() << QSizeF(1920, 1040) << 2.08;
}

// No label covers a curve's line, a mark's point, another label, or the live point at any place
// of the curves it runs along; each stays within the plot.
void TestGraph::labelsKeepClearOfCurvesAndPoints() {
    QFETCH(Graph, graph);
    QFETCH(QSizeF, area);
    QFETCH(double, scale);
    const GraphPicture picture(graph, QRectF(QPointF(0, 0), area), scale);
    const std::vector<QRectF> labels = picture.labelBoxes();
    QCOMPARE(labels.size(), graph.marks.size());
    const double ring = picture.livePointRadius();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF& label = labels[i];
        const QString name = graph.marks[i].label;
        QVERIFY2(picture.plot().contains(label), qPrintable(name));
        for (const GraphPicture::Line& line : picture.curveLines())
            for (qsizetype k = 0; k < line.points.size(); ++k) {
                const QPointF at = line.points[k];
                QVERIFY2(distance(label, at) > ring,
                         qPrintable(QStringLiteral("%1: the live point at (%2, %3)")
                                        .arg(name)
                                        .arg(at.x())
                                        .arg(at.y())));
                if (k > 0)
                    QVERIFY2(distance(label, QLineF(line.points[k - 1], at)) > line.width / 2,
                             qPrintable(name + QStringLiteral(": a curve")));
            }
        for (const GraphMark& live : graph.live)
            QVERIFY2(distance(label, picture.pixelOf(live.at, live.side)) > ring,
                     qPrintable(name + QStringLiteral(": the live point")));
        for (QPointF mark : picture.markPoints())
            QVERIFY2(distance(label, mark) > strokes::MarkerRadius * scale,
                     qPrintable(name + QStringLiteral(": a mark")));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!label.intersects(labels[j]), qPrintable(name));
    }
}

// Where two curves nearly meet (the sea's and the lake's), each label stands nearer its own mark
// than any other: the class reads "Mare" beside the sea's mark, "Lago" beside the lake's.
void TestGraph::eachLabelStandsByItsOwnMark() {
    QFETCH(Graph, graph);
    QFETCH(QSizeF, area);
    QFETCH(double, scale);
    const GraphPicture picture(graph, QRectF(QPointF(0, 0), area), scale);
    const std::vector<QRectF> labels = picture.labelBoxes();
    const std::vector<QPointF> marks = picture.markPoints();
    QCOMPARE(labels.size(), marks.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = 0; j < marks.size(); ++j)
            if (j != i)
                QVERIFY2(distance(labels[i], marks[i]) < distance(labels[i], marks[j]),
                         qPrintable(graph.marks[i].label + QStringLiteral(" beside ") +
                                    graph.marks[j].label));
}

// A tick that moves the live point repaints a small part of the view, and leaves on the screen
// what a whole repaint draws; a graph that did not change repaints nothing, and a change of the
// curves repaints it all.
void TestGraph::tickRepaintsOnlyWhatMoves() {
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

void TestGraph::readoutRepaintedByGlyphsMatchesWhole_data() {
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
void TestGraph::readoutRepaintedByGlyphsMatchesWhole() {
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
void TestGraph::pictureDrawsTheMovingPartsAtItsRatio() {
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
void TestGraph::tableRepaintsOnlyTheChangedCell() {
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

// During a run the graph's still parts are neither asked for nor laid out again, the readout and
// points shown being the lesson's own; a new key takes the whole graph. The table is taken again
// only with a new key.
void TestGraph::stillPartsAreTakenOnlyWhenTheKeyChanges() {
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

QTEST_MAIN(TestGraph)
#include "tst_graph.moc"
