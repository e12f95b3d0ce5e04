// The graphs' geometry, drawn with no window: headings that never part a number from its unit,
// the marks' labels clear of every curve and of the live point wherever it runs.
#include "samplegraphs.h"

#include "shell/graph/graphpainter.h"
#include "shell/graph/graphstrokes.h"
#include "shell/graph/unitbreaks.h"
#include "shell/widgets/fonts.h"

#include <QApplication>
#include <QLineF>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace shell;
using namespace shell::samples;

namespace {

// Each axis gives the gap outside the rectangle, or 0 within its span, so a point inside is at
// distance 0. For a box from (0, 0) to (10, 10) and the point (13, 14) the gaps are 3 and 4, the
// distance 5.
double distance(const QRectF& r, QPointF p) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// The distance between a rectangle and a segment: none where the segment crosses it.
double distance(const QRectF& r, const QLineF& s) {
    // A segment wholly inside crosses no edge, so the edge test below would miss it and report a
    // distance.
    if (r.contains(s.p1()) || r.contains(s.p2()))
        return 0;
    const QLineF edges[] = {{r.topLeft(), r.topRight()},
                            {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()},
                            {r.bottomLeft(), r.topLeft()}};
    // Two shapes that don't cross are nearest at an end of the segment or a corner of the
    // rectangle: the ends are measured here, the corners in the loop.
    double nearest = std::min(distance(r, s.p1()), distance(r, s.p2()));
    for (const QLineF& e : edges) {
        // Only a bounded intersection lies on both segments; an unbounded one is where their
        // extensions would meet.
        if (e.intersects(s, nullptr) == QLineF::BoundedIntersection)
            return 0;
        for (QPointF corner : {e.p1(), e.p2()}) {
            const QPointF d = s.p2() - s.p1();
            const double length = QPointF::dotProduct(d, d);
            // The corner's foot on the segment, as a fraction of its length, held to the ends. For
            // (0, 0) to (10, 0) the corner (4, 3) gives 40 / 100 = 0.4 and distance 3; (14, 3)
            // gives 1.4, held to 1, and distance 5. A segment of no length would divide by zero,
            // so it counts as its first point.
            const double t =
                length > 0 ? std::clamp(QPointF::dotProduct(corner - s.p1(), d) / length, 0.0, 1.0)
                           : 0;
            nearest = std::min(nearest, QLineF(corner, s.p1() + t * d).length());
        }
    }
    return nearest;
}

} // namespace

// The test tables store their values by metatype; the macro has to stand at global scope.
Q_DECLARE_METATYPE(Graph)

class TestGraph : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, so that all of them measure text in the same fonts.
    void initTestCase() { installFontSubstitutes(); }
    void headingsKeepNumbersWithUnits_data();
    void headingsKeepNumbersWithUnits();
    void labelsKeepClearOfCurvesAndPoints_data();
    void labelsKeepClearOfCurvesAndPoints();
    // Qt Test finds a table by the test's name with _data added, so the shared cases need this
    // forwarder.
    void eachLabelStandsByItsOwnMark_data() { labelsKeepClearOfCurvesAndPoints_data(); }
    void eachLabelStandsByItsOwnMark();
    void keptRunIsDrawnFadedUnderTheOthers();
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
    // Three blanks part a readout's entries, and each entry must stay whole from its name to its
    // unit, not just the number with its unit.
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
    // The minus must stay with its number too, though a hyphen is a usual place to break a line.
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
        // The expected parts are typed with ordinary spaces, and contains() would not match a
        // no-break space to them.
        for (QString& line : lines)
            line = plainSpaces(line);
        // Simplifying both sides makes the three blanks between entries equal to the single one
        // that joins two lines here.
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
    // In each row the scale is about the smaller of the area's ratios to 720 by 500: 1920 / 720 is
    // 2.67 and 1040 / 500 is 2.08, so full screen takes 2.08.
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
    // Label i is read as mark i's below; a failed comparison leaves the test before an index can
    // run past the marks.
    QCOMPARE(labels.size(), graph.marks.size());
    const double ring = picture.livePointRadius();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF& label = labels[i];
        const QString name = graph.marks[i].label;
        QVERIFY2(picture.plot().contains(label), qPrintable(name));
        for (const GraphPicture::Line& line : picture.curveLines())
            for (qsizetype k = 0; k < line.points.size(); ++k) {
                const QPointF at = line.points[k];
                // The live point can rest on any of these points, so its whole radius must stay
                // clear of the label.
                QVERIFY2(distance(label, at) > ring,
                         qPrintable(QStringLiteral("%1: the live point at (%2, %3)")
                                        .arg(name)
                                        .arg(at.x())
                                        .arg(at.y())));
                // A segment needs the point before it. The points run along the middle of the
                // stroke, hence half its width.
                if (k > 0)
                    QVERIFY2(distance(label, QLineF(line.points[k - 1], at)) > line.width / 2,
                             qPrintable(name + QStringLiteral(": a curve")));
            }
        for (const GraphMark& live : graph.live)
            QVERIFY2(distance(label, picture.pixelOf(live.at, live.side)) > ring,
                     qPrintable(name + QStringLiteral(": the live point")));
        // The label's own mark is among these, so a label may not cover the marker it names.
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
    // The sea's half volume is at 10.08 m and the lake's at 10.33 m, both at 25 cm³: on a 40 m
    // axis in a 720 px area the marks are under 5 px apart. The comparison is strict, so a label
    // equally near to both fails.
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = 0; j < marks.size(); ++j)
            if (j != i)
                QVERIFY2(distance(labels[i], marks[i]) < distance(labels[i], marks[j]),
                         qPrintable(graph.marks[i].label + QStringLiteral(" beside ") +
                                    graph.marks[j].label));
}

// A run kept to compare lies under the curve of the run drawn now where they meet, in its style's
// colour faded towards white; it belongs to the still parts.
void TestGraph::keptRunIsDrawnFadedUnderTheOthers() {
    Graph graph = oneWater();
    // The copy has the same points as curve 0 but comes after it in the list, so painting in list
    // order would leave the faded line on top and fail the check at 20 m.
    GraphCurve same = graph.curves[0];
    same.name = QStringLiteral("Confronto: lo stesso");
    same.kept = true;
    // Style 0 again, so that its faded colour can be compared with the full one.
    GraphCurve lake = volumeCurve(QStringLiteral("Confronto: lago"), 0, 0); // 50 cm³ throughout
    lake.kept = true;
    graph.curves.push_back(same);
    graph.curves.push_back(lake);
    graph.live.clear();
    graph.liveX.reset();
    // A new QImage holds undefined pixels until it is filled.
    QImage image(GraphBaseSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF area(QPointF(0, 0), QSizeF(GraphBaseSize));
    const GraphPicture picture(graph, area, 1.0);
    {
        // The inner scope ends the painter before the image is read.
        QPainter p(&image);
        picture.paintStill(p);
    }
    const QColor blue = curveLook(0).colour;
    const QColor over =
        image.pixelColor(picture.pixelOf({20, volumeAt(20, 1025)}, GraphSide::Left).toPoint());
    QCOMPARE(over, blue);
    // At 30 m the dive's volume is down to about 12.6 cm³, so at 50 the flat line is well apart
    // from it.
    const QColor faded = image.pixelColor(picture.pixelOf({30, 50}, GraphSide::Left).toPoint());
    QCOMPARE(faded, curveLook(lake).colour);
    // The comparison above would also pass if a kept curve's look were not faded at all; these
    // margins demand a visibly lighter colour.
    QVERIFY(faded.red() > blue.red() + 80 && faded.green() > blue.green() + 60 &&
            faded.blue() > blue.blue());

    // Curve 3 is the flat line, after volume, pressure and the copy. Only its flag changes and the
    // readout's text is the same, so the picture must refuse this graph because of the flag alone.
    Graph forgotten = graph;
    forgotten.curves[3].kept = false;
    QVERIFY(!picture.holds(forgotten, picture.readoutOf(forgotten)));
}

// Creates the application object before any test runs; Qt's fonts need one even when no window
// opens.
QTEST_MAIN(TestGraph)
#include "tst_graph.moc"
