// Where the graphs put what they show, asked of a laid-out graph painted on a device that keeps
// what it is given: a value at its pixel on its own axis, each tick's text at its tick, each
// curve, mark and live point against the axis it names, the readout's numbers the model's, and
// each weather of a scale at its pressure.
#include "shell/graph/tests/graphplaces.h"
#include "shell/graph/tests/samplegraphs.h"

#include "shell/widgets/fonts.h"

#include <QRawFont>
#include <QTest>

#include <limits>

using namespace shell;
using namespace shell::samples;
using namespace graphplaces;

namespace {

// Each case's graph, the area it is drawn over and its scale.
struct Case {
    Graph graph;
    QSizeF area{720, 500};
    double scale = 1;
};

paintrecord::Drawing drawingOf(const GraphPicture& picture, const Case& c) {
    return graphplaces::drawingOf(picture, c.graph, c.area);
}

// The values an axis must show from its model: the x axis's and the left one's own range, a
// right axis's own or the left axis's ends in its unit.
std::pair<double, double> modelRange(const GraphPicture& picture, const Graph& graph, Axis axis) {
    switch (axis) {
    case Axis::X:
        return {graph.x.from, graph.x.to};
    case Axis::Left:
        return {graph.left.from, graph.left.to};
    case Axis::Right:
        break;
    }
    if (const double f = graph.right->perLeftUnit; f != 0) {
        const AxisTicks left = *picture.yTicks(GraphSide::Left);
        return {left.from * f, left.to * f};
    }
    return {graph.right->from, graph.right->to};
}

bool exactAxis(const Graph& graph, Axis axis) {
    switch (axis) {
    case Axis::X:
        return graph.x.exact;
    case Axis::Left:
        return graph.left.exact;
    case Axis::Right:
        return graph.right->exact || graph.right->perLeftUnit != 0;
    }
    return false;
}

// A graph whose volume the model cannot give between 20 and 25 m: the curve stops and starts
// again.
Graph brokenVolume() {
    Graph g = oneWater();
    for (QPointF& p : g.curves[0].points)
        if (p.x() > 20 && p.x() < 25)
            p.setY(std::numeric_limits<double>::quiet_NaN());
    return g;
}

// A dive to 5 m, its pressure ticks in tenths, in the decimal separator given.
Graph shallowDive(QChar separator) {
    Graph g = oneWater();
    g.decimalSeparator = separator;
    g.x.to = 5;
    for (GraphCurve& curve : g.curves)
        std::erase_if(curve.points, [](QPointF p) { return p.x() > 5; });
    g.marks.clear();
    const auto [low, high] = valueRange(g.curves, GraphSide::Left);
    g.left.from = low;
    g.left.to = high;
    const auto [pLow, pHigh] = valueRange(g.curves, GraphSide::Right);
    g.right->from = pLow;
    g.right->to = pHigh;
    addLive(g, 5, 1025);
    return g;
}

// The text that a line of glyphs reads as, the digits and separators of its font by their
// glyphs, anything else a blank.
QString readBack(const QRawFont& font, const QList<quint32>& glyphs) {
    const QString known = QStringLiteral("0123456789,.");
    const QList<quint32> knownGlyphs = font.glyphIndexesForString(known);
    QString text;
    for (quint32 g : glyphs) {
        const qsizetype i = knownGlyphs.indexOf(g);
        text += i >= 0 ? known[i] : u' ';
    }
    return text;
}

// The numbers a readout's glyphs show, drawn whole and, where its glyphs stand one a character,
// drawn glyph by glyph.
std::pair<QStringList, QStringList> numbersShown(const Readout& readout) {
    QString whole, byGlyph;
    for (const ReadoutLine& line : readout.lines) {
        QString runs;
        for (const QGlyphRun& run : line.runs)
            runs += readBack(run.rawFont(), run.glyphIndexes()) + u' ';
        whole += runs;
        if (line.glyphs.empty()) {
            byGlyph += runs;
            continue;
        }
        QList<quint32> glyphs;
        for (const ReadoutGlyph& g : line.glyphs)
            glyphs << g.index;
        byGlyph += readBack(line.runs[0].rawFont(), glyphs) + u' ';
    }
    return {numbersIn(whole), numbersIn(byGlyph)};
}

} // namespace

Q_DECLARE_METATYPE(Case)
Q_DECLARE_METATYPE(Axis)

class TestGraphPlaces : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }
    void valueLandsOnItsAxis_data() { axisCases(); }
    void valueLandsOnItsAxis();
    void tickTextStandsAtItsTick_data() { axisCases(); }
    void tickTextStandsAtItsTick();
    void curveIsDrawnAgainstItsAxis_data();
    void curveIsDrawnAgainstItsAxis();
    void pointsStandOnTheirAxes_data();
    void pointsStandOnTheirAxes();
    void readoutShowsTheModelsNumbers_data();
    void readoutShowsTheModelsNumbers();
    void weatherStandsAtItsPressure_data();
    void weatherStandsAtItsPressure();

private:
    static void axisCases();
};

void TestGraphPlaces::axisCases() {
    QTest::addColumn<Case>("graph");
    QTest::addColumn<Axis>("axis");
    const Case full{oneWater(), {1920, 1040}, 2.08};
    QTest::newRow("the dive's depth across") << Case{oneWater()} << Axis::X;
    QTest::newRow("the dive's volume on the left") << Case{oneWater()} << Axis::Left;
    QTest::newRow("the dive's pressure on the right") << Case{oneWater()} << Axis::Right;
    QTest::newRow("the dive's pressure on the right, full screen") << full << Axis::Right;
    QTest::newRow("the dive's volume on the left, full screen") << full << Axis::Left;
    QTest::newRow("a shallow dive's pressure in tenths") << Case{shallowDive(u',')} << Axis::Right;
    QTest::newRow("a shallow dive's pressure in tenths, with a decimal point")
        << Case{shallowDive(u'.')} << Axis::Right;
    QTest::newRow("a shallow dive's volume") << Case{shallowDive(u',')} << Axis::Left;
    QTest::newRow("the volumes in sea and lake on the left") << Case{seaAndLake()} << Axis::Left;
    QTest::newRow("the body's depth across") << Case{floatingBody()} << Axis::X;
    QTest::newRow("the body's weights on the left") << Case{floatingBody()} << Axis::Left;
    QTest::newRow("the body's force on the right, the left in newtons")
        << Case{floatingBody()} << Axis::Right;
    QTest::newRow("the body's force on the right, full screen")
        << Case{floatingBody(), {1920, 1040}, 2.08} << Axis::Right;
}

// The axis reaches over the model's values and less than a step beyond them (exactly to them
// where it is exact); its ticks are a step apart; and each value lands where its part of the
// way from one end to the other puts it.
void TestGraphPlaces::valueLandsOnItsAxis() {
    QFETCH(Case, graph);
    QFETCH(Axis, axis);
    const GraphPicture picture(graph.graph, QRectF(QPointF(), graph.area), graph.scale);
    const std::optional<AxisTicks> ticks = ticksOf(picture, axis);
    QVERIFY(ticks);
    const auto [low, high] = modelRange(picture, graph.graph, axis);
    if (exactAxis(graph.graph, axis)) {
        QCOMPARE(ticks->from, low);
        QCOMPARE(ticks->to, high);
    } else {
        QVERIFY2(ticks->from <= low && ticks->from > low - ticks->step,
                 qPrintable(QString::number(ticks->from)));
        QVERIFY2(ticks->to >= high && ticks->to < high + ticks->step,
                 qPrintable(QString::number(ticks->to)));
    }
    QVERIFY(ticks->values.size() >= 2);
    for (std::size_t i = 1; i < ticks->values.size(); ++i)
        QCOMPARE(ticks->values[i] - ticks->values[i - 1], ticks->step);

    const QRectF plot = picture.plot();
    QVERIFY(QRectF(QPointF(), graph.area).contains(plot));
    std::vector<double> values{low, high, (low + high) / 2, ticks->from, ticks->to};
    values.insert(values.end(), ticks->values.begin(), ticks->values.end());
    for (double v : values) {
        const double expected = expectedPixel(plot, *ticks, axis, v);
        const double pixel =
            axis == Axis::X ? picture.pixelOf(QPointF(v, 0), GraphSide::Left).x()
                            : picture
                                  .pixelOf(QPointF(graph.graph.x.from, v),
                                           axis == Axis::Left ? GraphSide::Left : GraphSide::Right)
                                  .y();
        QVERIFY2(std::abs(pixel - expected) < 1e-6,
                 qPrintable(QStringLiteral("%1 at %2, not %3").arg(v).arg(pixel).arg(expected)));
    }
}

// Beside the axis each tick's text, in the model's separator, stands centred on its tick; and
// no other number stands there.
void TestGraphPlaces::tickTextStandsAtItsTick() {
    QFETCH(Case, graph);
    QFETCH(Axis, axis);
    const GraphPicture picture(graph.graph, QRectF(QPointF(), graph.area), graph.scale);
    const QString wrong = misplacedTickText(picture, graph.graph, drawingOf(picture, graph), axis);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestGraphPlaces::curveIsDrawnAgainstItsAxis_data() {
    QTest::addColumn<Case>("graph");
    QTest::addColumn<int>("curve");
    QTest::newRow("the dive's volume on the left") << Case{oneWater()} << 0;
    QTest::newRow("the dive's pressure on the right") << Case{oneWater()} << 1;
    QTest::newRow("the dive's pressure on the right, full screen")
        << Case{oneWater(), {1920, 1040}, 2.08} << 1;
    QTest::newRow("a volume that the model cannot give at some depths")
        << Case{brokenVolume()} << 0;
    QTest::newRow("the lake's volume beside the sea's") << Case{seaAndLake()} << 1;
    QTest::newRow("the body's weight, a flat line") << Case{floatingBody()} << 0;
    QTest::newRow("the water the body displaces") << Case{floatingBody()} << 1;
    QTest::newRow("the force on the body, on the right") << Case{floatingBody()} << 2;
}

// The lines drawn in the curve's colour and width pass through each of its points where the
// axes it names put them, in order, parted where the model gives no value.
void TestGraphPlaces::curveIsDrawnAgainstItsAxis() {
    QFETCH(Case, graph);
    QFETCH(int, curve);
    const GraphPicture picture(graph.graph, QRectF(QPointF(), graph.area), graph.scale);
    const QString wrong = misdrawnCurve(picture, graph.graph, drawingOf(picture, graph),
                                        graph.scale, std::size_t(curve));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestGraphPlaces::pointsStandOnTheirAxes_data() {
    QTest::addColumn<Case>("graph");
    QTest::newRow("the dive's volume and pressure, its marks") << Case{oneWater()};
    QTest::newRow("the dive at full screen") << Case{oneWater(), {1920, 1040}, 2.08};
    QTest::newRow("the marks of sea and lake") << Case{seaAndLake()};
    QTest::newRow("the body's water and force, where it floats") << Case{floatingBody()};
}

// Each mark's marker and each live point stand where the axes they name put their values, and
// the live line at the live depth.
void TestGraphPlaces::pointsStandOnTheirAxes() {
    QFETCH(Case, graph);
    const GraphPicture picture(graph.graph, QRectF(QPointF(), graph.area), graph.scale);
    const QString wrong = misplacedPoint(picture, graph.graph, drawingOf(picture, graph));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestGraphPlaces::readoutShowsTheModelsNumbers_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString dive = QStringLiteral("Profondità %1 m   Pressione %2 atm   Volume %3 cm³");
    QTest::newRow("the dive's last digits change")
        << 720.0 << dive.arg("12,3", "2,23", "41,25") << dive.arg("12,4", "2,24", "41,19");
    QTest::newRow("every digit changes")
        << 720.0 << dive.arg("11,1", "2,11", "11,11") << dive.arg("38,9", "4,86", "10,29");
    QTest::newRow("a digit more") << 720.0 << dive.arg("9,9", "1,99", "45,70")
                                  << dive.arg("10,0", "2,00", "45,66");
    QTest::newRow("wrapped in a narrow graph")
        << 300.0 << dive.arg("12,3", "2,23", "41,25") << dive.arg("12,4", "2,24", "41,18");
    QTest::newRow("the body enters the water")
        << 720.0 << QStringLiteral("Il corpo non è ancora in acqua")
        << QStringLiteral("Fondo a 0,05 cm   Acqua spostata 0,0 kg   Forza di Velmora 0,3 N");
    QTest::newRow("another weather")
        << 720.0 << QStringLiteral("Variabile: 750 mm Hg") << QStringLiteral("Pioggia: 730 mm Hg");
    QTest::newRow("a decimal point")
        << 720.0 << dive.arg("12.3", "2.23", "41.25") << dive.arg("12.4", "2.24", "41.19");
}

// The glyphs of the readout, whole and one by one, show the numbers of the model's text, after
// a change as when first laid out; and the readout before keeps its own.
void TestGraphPlaces::readoutShowsTheModelsNumbers() {
    QFETCH(double, width);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Graph graph = oneWater();
    graph.readout = before;
    const GraphPicture picture(graph, QRectF(0, 0, width, 500), 1);
    const Readout first = picture.readoutOf(graph);
    graph.readout = after;
    const Readout next = picture.nextReadout(first, graph);
    const Readout fresh = picture.readoutOf(graph);
    const QStringList numbers = numbersIn(after);
    QCOMPARE(numbersShown(next).first, numbers);
    QCOMPARE(numbersShown(next).second, numbers);
    QCOMPARE(numbersShown(fresh).first, numbers);
    QCOMPARE(numbersShown(first).first, numbersIn(before));
    QCOMPARE(numbersShown(first).second, numbersIn(before));
}

void TestGraphPlaces::weatherStandsAtItsPressure_data() {
    QTest::addColumn<Case>("graph");
    QTest::newRow("in mm Hg, the sunniest shown") << Case{weatherScale(false, 0)};
    QTest::newRow("in atm with four decimals, the storm shown") << Case{weatherScale(true, 6)};
    QTest::newRow("in mm Hg, full screen, the middle one shown")
        << Case{weatherScale(false, 3), {1920, 1040}, 2.08};
    QTest::newRow("in atm with a decimal point") << Case{weatherScale(true, 2, u'.')};
}

// Each weather's pressure and name stand on one level, the levels as far apart as the
// pressures, the highest on top, all under the title; the band of the weather shown holds it
// and no other.
void TestGraphPlaces::weatherStandsAtItsPressure() {
    QFETCH(Case, graph);
    const GraphPicture picture(graph.graph, QRectF(QPointF(), graph.area), graph.scale);
    const QString wrong = misplacedEntry(graph.graph, drawingOf(picture, graph), graph.area);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(TestGraphPlaces)
#include "tst_graphplaces.moc"
