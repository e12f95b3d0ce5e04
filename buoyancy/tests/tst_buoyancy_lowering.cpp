// The tick: how the body sinks into the tank, what the value boxes and the upthrust arrow show,
// and how a run ends by floating or on the bottom, also for densities far outside the usual.
#include "velmoradriver.h"

#include <QTest>

#include <cmath>

using namespace states;

// Runs the form tick by tick through a VelmoraDriver and compares its boxes, line ends and run
// state with fixed figures. Qt Test runs a test once for each row of its _data partner. Every test
// builds its own driver, so no run carries over into another, but the order of steps within a
// script matters: a density typed between ticks counts from the next one. The figures share one
// model: the lower edge starts at 2385 and sinks 10 twips a tick, the surface lies at 2760, and
// the displaced volume V grows by 0.001605 per immersed twip.
class TestLowering : public QObject {
    Q_OBJECT
private slots:
    void fullRunPerMaterial_data();
    void fullRunPerMaterial();
    void firstTickInTheWater_data();
    void firstTickInTheWater();
    void floatingTickDrawsTheUpthrustOfThatTick();
    void bottomTickStillMeasuresAndDraws();
    void floatingOnTheBottomTickShowsTheWeight();
    void displacedWaterEqualToTheWeightFloats_data();
    void displacedWaterEqualToTheWeightFloats();
    void densityTypedDuringARunActsOnTheNextTick();
    void extremeDensitiesStayDrawable_data();
    void extremeDensitiesStayDrawable();
};

// endTick is the first tick at which the displaced water D reaches the weight, or 225 at the
// bottom. Polistirolo in the sea weighs 250: at 145 twips D is 238.5, and at 155 twips, after 53
// ticks, it is 155 × 0.001605 × 1025 = 254.99.
void TestLowering::fullRunPerMaterial_data() {
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("lake");
    QTest::addColumn<int>("endTick");
    QTest::addColumn<double>("immersed");
    QTest::addColumn<QString>("water");
    QTest::addColumn<QString>("force");
    QTest::newRow("polistirolo sea") << "polistirolo" << false << 53 << 155.0 << "2,5"
                                     << "24,5";
    QTest::newRow("polistirolo lake") << "polistirolo" << true << 54 << 165.0 << "2,5"
                                      << "24,5";
    QTest::newRow("plastica sea") << "plastica" << false << 74 << 365.0 << "6,0"
                                  << "58,9";
    QTest::newRow("plastica lake") << "plastica" << true << 75 << 375.0 << "6,0"
                                   << "58,9";
    // A floating body shows its weight and not D: at 555 twips D is about 913, yet the box reads
    // 9,0.
    QTest::newRow("legno sea") << "legno" << false << 93 << 555.0 << "9,0"
                               << "88,3";
    QTest::newRow("legno lake") << "legno" << true << 94 << 565.0 << "9,0"
                                << "88,3";
    // 1875 is how deep the lower edge lies, not the wet height, which stops at the body's 1095
    // twips. So V = 1.757475 and D = 1801.4; the box shows a hundredth of it, 18,0, and the force
    // is 9.81 times that, 176,7.
    QTest::newRow("ferro sea, bottom") << "ferro" << false << 225 << 1875.0 << "18,0"
                                       << "176,7";
    QTest::newRow("ferro lake, bottom") << "ferro" << true << 225 << 1875.0 << "17,6"
                                        << "172,4";
    QTest::newRow("piombo sea, bottom") << "piombo" << false << 225 << 1875.0 << "18,0"
                                        << "176,7";
    QTest::newRow("piombo lake, bottom") << "piombo" << true << 225 << 1875.0 << "17,6"
                                         << "172,4";
}

void TestLowering::fullRunPerMaterial() {
    QFETCH(QString, material);
    QFETCH(bool, lake);
    QFETCH(int, endTick);
    QFETCH(double, immersed);
    QFETCH(QString, water);
    QFETCH(QString, force);
    VelmoraDriver v;
    v.perform({"material:" + material});
    if (lake)
        v.perform({"lake"});
    // Taken before the start, so that the later comparison proves both ends of the arrow sank by
    // the same amount.
    const double arrowLength = v.form.WeightArrowEnd - 1890;
    v.perform({"start"});

    // runToEnd() gives up after 1000 ticks, so a run that fails to end shows up here as a wrong
    // count instead of hanging the test.
    QCOMPARE(v.runToEnd(), endTick);
    QCOMPARE(v.lowerEdge() - 2760, immersed);
    QCOMPARE(v.text("PesoAcquaSpostText"), water);
    QCOMPARE(v.text("ForzaVelmoraText"), force);
    QCOMPARE(v.runState(), finished);
    // Rope and weight arrow went down with the body, one step a tick.
    const double sunk = 10.0 * endTick;
    QCOMPARE(v.line("Cima").y2(), v.bodyTop());
    QCOMPARE(v.line("ArrowPeso").y1(), 1890 + sunk);
    QCOMPARE(v.line("ArrowPeso").y2() - v.line("ArrowPeso").y1(), arrowLength);
    QCOMPARE(v.line("ArrowPesoL").y1(), v.line("ArrowPeso").y2() - 100);
    // The upthrust arrow starts where the weight arrow starts and points up.
    QVERIFY(v.line("ArrowVelmora").isVisible());
    QCOMPARE(v.line("ArrowVelmora").y1(), v.line("ArrowPeso").y1());
    // y grows downwards, so a smaller y2 means the arrow points up.
    QVERIFY(v.line("ArrowVelmora").y2() < v.line("ArrowVelmora").y1());
}

void TestLowering::firstTickInTheWater_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("water");
    QTest::addColumn<QString>("force");
    // D = 8.225625 gives 0.082 in the water box and 0.807 in the force box, each rounded to one
    // decimal; the separator changes just the spelling.
    QTest::newRow("comma") << QChar(u',') << "0,1"
                           << "0,8";
    QTest::newRow("point") << QChar(u'.') << "0.1"
                           << "0.8";
}

void TestLowering::firstTickInTheWater() {
    QFETCH(QChar, separator);
    QFETCH(QString, water);
    QFETCH(QString, force);
    VelmoraDriver v(separator);
    // 37 ticks bring the lower edge to 2385 + 370 = 2755, still 5 twips above the surface, so
    // nothing may be displaced or drawn yet.
    v.perform({"start", "ticks:37"});
    QCOMPARE(v.lowerEdge(), 2755.0);
    QCOMPARE(v.text("PesoAcquaSpostText"), "0");
    QCOMPARE(v.text("ForzaVelmoraText"), "0");
    QVERIFY(!v.line("ArrowVelmora").isVisible());

    v.ticks(1); // 5 twips under the surface: D = 0.008025 × 1025 = 8.225625
    QCOMPARE(v.lowerEdge(), 2765.0);
    QCOMPARE(v.text("PesoAcquaSpostText"), water);
    QCOMPARE(v.text("ForzaVelmoraText"), force);
    const shell::Line& shaft = v.line("ArrowVelmora");
    QVERIFY(shaft.isVisible());
    QCOMPARE(shaft.x1(), 2190.0f);
    QCOMPARE(shaft.x2(), 2190.0f);
    QCOMPARE(shaft.y1(), 2270.0f);
    // The shaft is half a twip long per unit of D: 8.225625 / 2 = 4.1128125.
    QCOMPARE(shaft.y2(), shell::toSingle(2270 - 4.1128125));
    for (auto [name, x] :
         {std::pair{"ArrowVelmoraR", 2290.0f}, std::pair{"ArrowVelmoraL", 2090.0f}}) {
        const shell::Line& head = v.line(name);
        QVERIFY(head.isVisible());
        QCOMPARE(head.x1(), x);
        QCOMPARE(head.x2(), 2190.0f);
        // The head keeps its 100 twips however short the shaft is, so here its free ends hang
        // below the shaft's start.
        QCOMPARE(head.y1(), shaft.y2() + 100);
        QCOMPARE(head.y2(), shaft.y2());
    }
    QCOMPARE(v.runState(), running);
}

void TestLowering::floatingTickDrawsTheUpthrustOfThatTick() {
    VelmoraDriver v;
    v.perform({"material:polistirolo", "start"});
    QCOMPARE(v.runToEnd(), 53);
    // D = 254.994375 while the boxes show the weight it balances.
    QCOMPARE(v.text("PesoAcquaSpostText"), "2,5");
    QCOMPARE(v.line("ArrowVelmora").y1(), 2420.0f);
    // Half of this tick's D, 127.4971875, is taken from 2420; drawing the weight of 250 instead
    // would put the tip at 2295.
    QCOMPARE(v.line("ArrowVelmora").y2(), shell::toSingle(2292.5028125));
    QCOMPARE(v.line("ArrowPeso").y2() - v.line("ArrowPeso").y1(), 100.0f);
}

void TestLowering::bottomTickStillMeasuresAndDraws() {
    VelmoraDriver v;
    // After 224 ticks the lower edge is at 4625, one step short of where the run ends.
    v.perform({"material:piombo", "start", "ticks:224"});
    QVERIFY(v.running());
    v.ticks(1);
    QCOMPARE(v.bodyTop(), 3540.0);
    QCOMPARE(v.lowerEdge(), 4635.0);
    QCOMPARE(v.runState(), finished);
    QCOMPARE(v.text("PesoAcquaSpostText"), "18,0");
    QCOMPARE(v.line("ArrowVelmora").y1(), 4140.0f);
    // 4140 − 1801.411875 / 2: the last tick draws the full upthrust of the sunken body.
    QCOMPARE(v.line("ArrowVelmora").y2(), shell::toSingle(3239.2940625));
}

void TestLowering::floatingOnTheBottomTickShowsTheWeight() {
    VelmoraDriver v;
    // At 2000 the sunken body displaces 3514.95, more than its weight of 2500, so the tick that
    // reaches the bottom also makes it float.
    v.perform({"material:piombo", "start", "ticks:224", "density:2000"});
    QCOMPARE(v.text("PesoAcquaSpostText"), "18,0"); // typing changes nothing until the tick
    v.ticks(1);
    QCOMPARE(v.lowerEdge(), 4635.0);
    QCOMPARE(v.runState(), finished);
    // The weight wins over the displaced water, which would read 35,1.
    QCOMPARE(v.text("PesoAcquaSpostText"), "25,0");
    QCOMPARE(v.text("ForzaVelmoraText"), "245,3");
}

void TestLowering::displacedWaterEqualToTheWeightFloats_data() {
    QTest::addColumn<QString>("density");
    QTest::addColumn<int>("endTick");
    // 125 twips immersed: V = 0.200625, and V × 1246,1059190031153 is exactly 250.
    QTest::newRow("equal floats") << "1246,1059190031153" << 50;
    // Falling just short of 250 costs one more step, to 135 twips. The water box reads 2,5 in both
    // rows, so the tick count alone tells them apart.
    QTest::newRow("one ulp short sinks on") << "1246,105919003115" << 51;
}

void TestLowering::displacedWaterEqualToTheWeightFloats() {
    QFETCH(QString, density);
    QFETCH(int, endTick);
    VelmoraDriver v;
    v.perform({"material:polistirolo", "density:" + density, "start"});
    QCOMPARE(v.runToEnd(), endTick);
    QCOMPARE(v.text("PesoAcquaSpostText"), "2,5");
}

void TestLowering::densityTypedDuringARunActsOnTheNextTick() {
    VelmoraDriver v;
    v.perform({"start", "ticks:40"}); // legno, 25 twips in the sea
    QCOMPARE(v.text("PesoAcquaSpostText"), "0,4");
    v.perform({"density:2000"});
    QCOMPARE(v.form.WaterDensity, 2000.0);
    QCOMPARE(v.text("PesoAcquaSpostText"), "0,4");
    v.ticks(1); // 35 twips: V = 0.056175
    // V × 2000 = 112.35 gives 1,1; the old density of 1025 would have given 0,6.
    QCOMPARE(v.text("PesoAcquaSpostText"), "1,1");
    QCOMPARE(v.text("ForzaVelmoraText"), "11,0");
    QCOMPARE(v.runState(), running);
}

// A density far outside the usual still leaves every line inside the window with finite ends.
void TestLowering::extremeDensitiesStayDrawable_data() {
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<QString>("density");
    QTest::addColumn<float>("tip");
    QTest::addColumn<QString>("water");
    QTest::addColumn<QString>("force");
    QTest::addColumn<bool>("floats");
    QTest::newRow("negative: points down")
        << "legno" << 37 << "-1025" << shell::toSingle(2270 + 4.1128125) << "-0,1"
        << "-0,8" << false;
    // D = 0.008025 × 100000 = 802.5 stays below the wood's weight of 900, so the body sinks on;
    // the tip is 2270 − 401.25.
    QTest::newRow("largest: points up") << "legno" << 37 << "100000" << 1868.75f << "8,0"
                                        << "78,7" << false;
    QTest::newRow("largest negative: points down")
        << "legno" << 37 << "-100000" << 2671.25f << "-8,0"
        << "-78,7" << false;
    // The shaft starts at 3400 and would be almost 88000 twips long, so its tip is held at the
    // window's top edge, 0. The next row is held at the bottom edge, 5595.
    QTest::newRow("largest, lead all under") << "piombo" << 150 << "100000" << 0.0f << "25,0"
                                             << "245,3" << true;
    QTest::newRow("largest negative, lead all under")
        << "piombo" << 150 << "-100000" << 5595.0f << "-1757,5"
        << "-17241" << false;
}

void TestLowering::extremeDensitiesStayDrawable() {
    QFETCH(QString, material);
    QFETCH(int, ticksBefore);
    QFETCH(QString, density);
    QFETCH(float, tip);
    QFETCH(QString, water);
    QFETCH(QString, force);
    QFETCH(bool, floats);
    VelmoraDriver v;
    // The density comes after the first ticks on purpose: typed before the start, 100000 would
    // float the lead at tick 40, long before it is all under.
    v.perform({"material:" + material, "start", "ticks:" + QString::number(ticksBefore),
               "density:" + density});
    v.ticks(1);
    QCOMPARE(v.line("ArrowVelmora").y2(), tip);
    QCOMPARE(v.text("PesoAcquaSpostText"), water);
    QCOMPARE(v.text("ForzaVelmoraText"), force); // no decimal where "-17240,8" would not fit
    QCOMPARE(v.runState(), floats ? finished : running);
    for (const auto& c : v.form.controls()) {
        // The kind check is what makes the cast to Line below valid.
        if (c->kind() != shell::Kind::Line)
            continue;
        const auto& l = static_cast<const shell::Line&>(*c);
        for (float end : {l.x1(), l.y1(), l.x2(), l.y2()})
            QVERIFY2(std::isfinite(end), qPrintable(l.name()));
    }
}

// The form is driven without being drawn, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestLowering)
#include "tst_buoyancy_lowering.moc"
