// The window's commands: the state after Load, the run states with the two rope pictures, Reset,
// the speed table, material picks in every state, the water choice and the density box.
#include "velmoradriver.h"

#include "buoyancy/form1table.h"

#include <QTest>

using namespace states;

// Runs short scripts of commands on a form without a window and checks the fields, boxes, lines,
// timer and run state they leave behind. VelmoraDriver plays the steps in order, and "ticks:n"
// moves the body n times 10 twips. The expected figures follow from the body's top at 1290, its
// height of 1095 and the water at 2760: the lower edge starts at 2385, so the 38th tick is the
// first to wet it, by 5 twips. A test that expects displaced water must therefore ask for more
// ticks than that.
class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void stateAfterLoad_data();
    void stateAfterLoad();
    void runStates_data();
    void runStates();
    void continuaResumesWhereTheBodyHangs();
    void resetRestoresTheSceneAndKeepsTheParameters_data();
    void resetRestoresTheSceneAndKeepsTheParameters();
    void speedTable_data();
    void speedTable();
    void materialPickDrawsTheWeightArrowInTheBody_data();
    void materialPickDrawsTheWeightArrowInTheBody();
    void lighterMaterialPickedWhenStoppedDeepFloatsOnTheNextTick();
    void waterChoiceAndTypedDensity();
    void textThatIsNoNumberKeepsTheLastDensity_data();
    void textThatIsNoNumberKeepsTheLastDensity();
};

// The separator changes how the body weight is written; the number behind it stays 900 hundredths
// of a kilogram.
void TestCommands::stateAfterLoad_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("bodyWeight");
    QTest::newRow("comma") << QChar(u',') << "9,0";
    QTest::newRow("point") << QChar(u'.') << "9.0";
}

void TestCommands::stateAfterLoad() {
    QFETCH(QChar, separator);
    QFETCH(QString, bodyWeight);
    VelmoraDriver v(separator);
    QCOMPARE(v.form.caption(), "Principio di Velmora");
    QCOMPARE(v.form.WaterTop, 2760.0);
    QCOMPARE(v.form.WaterDensity, 1025.0);
    QCOMPARE(v.form.WeightArrowEnd, 2290.0);
    QCOMPARE(v.form.BodyWeight, 900.0);
    QCOMPARE(v.get<shell::ComboBox>("Combo1").text(), "3");
    QCOMPARE(v.get<shell::Timer>("Timer1").interval(), 40);
    QCOMPARE(v.get<shell::ComboBox>("Combo2").text(), "legno");
    QVERIFY(v.get<shell::OptionButton>("Option1").value());
    QCOMPARE(v.text("RhoText"), "1025");
    QCOMPARE(v.text("PesoCorpoText"), bodyWeight);
    // Load shows a plain "0", whereas Reset writes "0.0", so the two states are told apart by
    // their texts.
    QCOMPARE(v.text("PesoAcquaSpostText"), "0");
    QCOMPARE(v.text("ForzaVelmoraText"), "0");
    QCOMPARE(v.runState(), ready);
    QVERIFY(!v.get<shell::Timer>("Timer1").isRunning());
    QCOMPARE(v.get<shell::Image>("CimaLenta").picture().size(), QSize(126, 101));
    const shell::AboutContent about = buoyancy::aboutContent();
    // A QImage that could not be loaded has size 0 × 0, so the size also proves that the picture
    // was found.
    QCOMPARE(QImage(about.picture).size(), QSize(109, 121));

    const shell::Line& shaft = v.line("ArrowPeso");
    QCOMPARE(QLineF(shaft.x1(), shaft.y1(), shaft.x2(), shaft.y2()),
             QLineF(2190, 1890, 2190, 2290));
    // A head line runs from its free end, 100 twips beside and above the tip, to the tip itself:
    // from (2290, 2190) to (2190, 2290). The left one mirrors it about x = 2190.
    const shell::Line& right = v.line("ArrowPesoR");
    QCOMPARE(QLineF(right.x1(), right.y1(), right.x2(), right.y2()),
             QLineF(2290, 2190, 2190, 2290));
    const shell::Line& left = v.line("ArrowPesoL");
    QCOMPARE(QLineF(left.x1(), left.y1(), left.x2(), left.y2()), QLineF(2090, 2190, 2190, 2290));
    // The upthrust arrow is hidden before the run, yet its three lines already end on the vertical
    // x = 2190. Only the shaft also begins there, which is why its x1 alone is compared below.
    for (const char* name : {"ArrowVelmora", "ArrowVelmoraR", "ArrowVelmoraL"}) {
        QVERIFY(!v.line(name).isVisible());
        QCOMPARE(v.line(name).x2(), 2190.0f);
    }
    QCOMPARE(v.line("ArrowVelmora").x1(), 2190.0f);
}

void TestCommands::runStates_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("state");
    QTest::newRow("after load") << QStringList{} << ready;
    QTest::newRow("start") << QStringList{"start"} << running;
    QTest::newRow("stop") << QStringList{"start", "ticks:5", "stop"} << stopped;
    QTest::newRow("continua") << QStringList{"start", "stop", "continua"} << running;
    // The default legno, 9,0 kg, is lighter than the water it can displace, so "end" is reached by
    // floating.
    QTest::newRow("floats") << QStringList{"start", "end"} << finished;
    QTest::newRow("reset when stopped") << QStringList{"start", "stop", "reset"} << ready;
    QTest::newRow("reset when finished") << QStringList{"start", "end", "reset"} << ready;
    QTest::newRow("start again after reset")
        << QStringList{"start", "end", "reset", "start"} << running;
    // In the ready state Start alone may act, so commands for the other three buttons must leave
    // no trace.
    QTest::newRow("disabled buttons ignored when ready")
        << QStringList{"stop", "continua", "reset"} << ready;
    QTest::newRow("disabled buttons ignored when finished")
        << QStringList{"start", "end", "start", "continua", "stop"} << finished;
}

void TestCommands::runStates() {
    QFETCH(QStringList, script);
    QFETCH(QString, state);
    VelmoraDriver v;
    v.perform(script);
    QCOMPARE(v.runState(), state);
    // The timer has to run in the running state and in no other; a timer left on after a stop or
    // an end would go on sinking the body.
    QCOMPARE(v.get<shell::Timer>("Timer1").isRunning(), state == running);
}

void TestCommands::continuaResumesWhereTheBodyHangs() {
    VelmoraDriver v;
    v.perform({"start", "ticks:10", "stop"});
    // Ten ticks lower the top from 1290 to 1390. The tick after Continua goes on from there to
    // 1400, and the rope's lower end goes with the body.
    QCOMPARE(v.bodyTop(), 1390.0);
    v.perform({"continua", "ticks:1"});
    QCOMPARE(v.bodyTop(), 1400.0);
    QCOMPARE(v.line("Cima").y2(), 1400.0f);
}

void TestCommands::resetRestoresTheSceneAndKeepsTheParameters_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("bodyWeight");
    QTest::newRow("comma") << QChar(u',') << "2,5";
    QTest::newRow("point") << QChar(u'.') << "2.5";
}

// Material, water and speed are all changed from their loaded values, so a Reset that put the
// defaults back would fail here.
void TestCommands::resetRestoresTheSceneAndKeepsTheParameters() {
    QFETCH(QChar, separator);
    QFETCH(QString, bodyWeight);
    VelmoraDriver v(separator);
    v.perform({"material:polistirolo", "lake", "speed:1", "start", "end", "reset"});
    // Fixed texts with a point in every locale.
    QCOMPARE(v.text("PesoAcquaSpostText"), "0.0");
    QCOMPARE(v.text("ForzaVelmoraText"), "0.0");
    QCOMPARE(v.text("PesoCorpoText"), bodyWeight);
    QCOMPARE(v.bodyTop(), 1290.0);
    QCOMPARE(v.line("Cima").y2(), 1290.0f);
    QCOMPARE(v.line("ArrowPeso").y1(), 1890.0f);
    // The arrow returns to the start position with the length of polistirolo, 1990 − 1890 = 100
    // twips, not that of the default legno.
    QCOMPARE(v.line("ArrowPeso").y2(), 1990.0f);
    QCOMPARE(v.line("ArrowPesoR").y1(), 1890.0f);
    QCOMPARE(v.line("ArrowPesoL").y2(), 1990.0f);
    for (const char* name : {"ArrowVelmora", "ArrowVelmoraR", "ArrowVelmoraL"})
        QVERIFY(!v.line(name).isVisible());
    QCOMPARE(v.form.WaterTop, 2760.0);
    QCOMPARE(v.form.BodyWeight, 250.0);
    QCOMPARE(v.form.WaterDensity, 1000.0);
    QVERIFY(v.get<shell::OptionButton>("Option2").value());
    QCOMPARE(v.text("RhoText"), "1000");
    QCOMPARE(v.get<shell::ComboBox>("Combo2").text(), "polistirolo");
    QCOMPARE(v.get<shell::Timer>("Timer1").interval(), 200);
    // The next run starts from the top again.
    v.perform({"start"});
    // After 54 ticks the lower edge is at 2385 + 540 = 2925, 165 twips deep. In lake water that
    // displaces about 265 units against the body's 250; one tick earlier, at 155 twips, it is
    // about 249 and not yet enough.
    QCOMPARE(v.runToEnd(), 54);
}

void TestCommands::speedTable_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("interval");
    QTest::newRow("6") << "6" << 10;
    QTest::newRow("5") << "5" << 20;
    QTest::newRow("4") << "4" << 30;
    QTest::newRow("3") << "3" << 40;
    QTest::newRow("2") << "2" << 50;
    QTest::newRow("1 is 200, not 60") << "1" << 200;
}

// A new speed is tried on an idle form and on a running one, since setting the interval must
// neither start the timer nor stop it. The local names ready and running hide the run states of
// the same names inside this function.
void TestCommands::speedTable() {
    QFETCH(QString, entry);
    QFETCH(int, interval);
    VelmoraDriver ready;
    ready.perform({"speed:" + entry});
    QCOMPARE(ready.get<shell::Timer>("Timer1").interval(), interval);
    QVERIFY(!ready.get<shell::Timer>("Timer1").isRunning());

    VelmoraDriver running;
    running.perform({"start", "speed:" + entry});
    QCOMPARE(running.get<shell::Timer>("Timer1").interval(), interval);
    QVERIFY(running.get<shell::Timer>("Timer1").isRunning());
    running.ticks(1);
    QCOMPARE(running.bodyTop(), 1300.0); // the step stays 10 twips
}

// Wherever the body hangs, the picked material's arrow is drawn from inside it, shifted by the
// body's offset from its start; the run, the body and the value boxes stay as they were.
void TestCommands::materialPickDrawsTheWeightArrowInTheBody_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("material");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("tip");
    QTest::addColumn<QString>("bodyWeight");
    QTest::addColumn<QString>("water");
    QTest::addColumn<QString>("state");
    QTest::newRow("piombo when ready") << QStringList{} << "piombo" << 1890.0f << 2750.0f << "25,0"
                                       << "0" << ready;
    // The arrow moves by the 800 twips sunk: 1890 to 2690 and 2750 to 3550. The lower edge is 425
    // twips deep, which displaces 7,0 kg, and that text stays after the pick.
    QTest::newRow("piombo when stopped 800 down")
        << QStringList{"start", "ticks:80", "stop"} << "piombo" << 2690.0f << 3550.0f << "25,0"
        << "7,0" << stopped;
    // Polistirolo floats in the sea after 53 ticks, so ferro's arrow is shifted by 530 twips: 1890
    // to 2420 and 2520 to 3050. The water box keeps the 2,5 kg of the body that floated, although
    // the body is now heavier.
    QTest::newRow("ferro when polistirolo has floated")
        << QStringList{"material:polistirolo", "start", "end"} << "ferro" << 2420.0f << 3050.0f
        << "20,0"
        << "2,5" << finished;
    QTest::newRow("plastica while running 500 down")
        << QStringList{"start", "ticks:50"} << "plastica" << 2390.0f << 2690.0f << "6,0"
        << "2,1" << running;
}

void TestCommands::materialPickDrawsTheWeightArrowInTheBody() {
    QFETCH(QStringList, script);
    QFETCH(QString, material);
    QFETCH(float, start);
    QFETCH(float, tip);
    QFETCH(QString, bodyWeight);
    QFETCH(QString, water);
    QFETCH(QString, state);
    VelmoraDriver v;
    v.perform(script);
    // Taken after the script and before the pick, to show below that the pick moves neither the
    // body nor the upthrust arrow's visibility.
    const double bodyTop = v.bodyTop();
    const bool upthrustShown = v.line("ArrowVelmora").isVisible();

    v.perform({"material:" + material});
    QCOMPARE(v.text("PesoCorpoText"), bodyWeight);
    const shell::Line& shaft = v.line("ArrowPeso");
    QCOMPARE(QLineF(shaft.x1(), shaft.y1(), shaft.x2(), shaft.y2()),
             QLineF(2190, start, 2190, tip));
    const shell::Line& right = v.line("ArrowPesoR");
    QCOMPARE(QLineF(right.x1(), right.y1(), right.x2(), right.y2()),
             QLineF(2290, tip - 100, 2190, tip));
    const shell::Line& left = v.line("ArrowPesoL");
    QCOMPARE(QLineF(left.x1(), left.y1(), left.x2(), left.y2()),
             QLineF(2090, tip - 100, 2190, tip));
    // The arrow must start strictly inside the body, which is 1095 twips high; unshifted, it
    // starts 600 below the top.
    QVERIFY(shaft.y1() > bodyTop && shaft.y1() < bodyTop + 1095);
    QCOMPARE(v.bodyTop(), bodyTop);
    QCOMPARE(v.text("PesoAcquaSpostText"), water);
    QCOMPARE(v.line("ArrowVelmora").isVisible(), upthrustShown);
    QCOMPARE(v.runState(), state);
}

void TestCommands::lighterMaterialPickedWhenStoppedDeepFloatsOnTheNextTick() {
    VelmoraDriver v;
    // At 60 ticks the body is 225 twips deep, already more than polistirolo needs. The pick does
    // not end the stopped run by itself; the first tick after Continua does.
    v.perform({"start", "ticks:60", "stop", "material:polistirolo", "continua", "ticks:1"});
    QCOMPARE(v.lowerEdge() - 2760, 235.0); // well past the 155 that float it
    QCOMPARE(v.runState(), finished);
    // The boxes show the weight of the body that floats, 2,5 kg and its 24,5 N, and not the
    // roughly 3,9 kg that 235 twips of depth would displace.
    QCOMPARE(v.text("PesoAcquaSpostText"), "2,5");
    QCOMPARE(v.text("ForzaVelmoraText"), "24,5");
    // The upthrust arrow starts inside the body with the weight arrow.
    QCOMPARE(v.line("ArrowVelmora").y1(), v.line("ArrowPeso").y1());
    // The start has moved with the body through 61 ticks: 1890 + 610 = 2500.
    QCOMPARE(v.line("ArrowPeso").y1(), 2500.0f);
}

void TestCommands::waterChoiceAndTypedDensity() {
    VelmoraDriver v;
    v.perform({"lake"});
    QCOMPARE(v.text("RhoText"), "1000");
    QCOMPARE(v.form.WaterDensity, 1000.0);
    // A typed density counts at once but leaves the chosen water as it was, so the option and the
    // density may disagree until a water is clicked.
    v.perform({"density:1020"});
    QVERIFY(v.get<shell::OptionButton>("Option2").value());
    QCOMPARE(v.form.WaterDensity, 1020.0);
    v.perform({"lake"}); // a click on the chosen water writes its density again
    QCOMPARE(v.text("RhoText"), "1000");
    QCOMPARE(v.form.WaterDensity, 1000.0);
    v.perform({"sea"});
    QCOMPARE(v.text("RhoText"), "1025");
    QCOMPARE(v.form.WaterDensity, 1025.0);
}

// What counts as a number depends on the separator: "1020.5" is refused under a comma and "1020,5"
// under a point.
void TestCommands::textThatIsNoNumberKeepsTheLastDensity_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("typed");
    QTest::newRow("emptied") << QChar(u',') << "";
    QTest::newRow("blank") << QChar(u',') << " ";
    QTest::newRow("lone sign") << QChar(u',') << "-";
    QTest::newRow("lone separator") << QChar(u',') << ",";
    QTest::newRow("letters") << QChar(u',') << "abc";
    QTest::newRow("two separators") << QChar(u',') << "1,0,2";
    QTest::newRow("point under comma") << QChar(u',') << "1020.5";
    QTest::newRow("comma under point") << QChar(u'.') << "1020,5";
    // These 401 digits exceed the largest double, about 1.8e308. The last row, 1e300, still fits
    // into a double, so there it is the limit of 100000 that refuses it.
    QTest::newRow("beyond a double") << QChar(u',') << "1" + QString(400, u'0');
    // One hundredth past LargestDensity; the next row does the same on the negative side, as the
    // limit is on the magnitude.
    QTest::newRow("just past the largest") << QChar(u',') << "100000,01";
    QTest::newRow("just past the most negative") << QChar(u'.') << "-100000.01";
    QTest::newRow("a 1 and 300 zeros") << QChar(u',') << "1" + QString(300, u'0');
}

void TestCommands::textThatIsNoNumberKeepsTheLastDensity() {
    QFETCH(QChar, separator);
    QFETCH(QString, typed);
    VelmoraDriver v(separator);
    // A valid 1020 goes in first, so that keeping the last density differs from falling back to
    // the 1025 of the sea. The bad text comes while the body is 25 twips deep, so the next tick
    // already calculates with the kept value.
    v.perform({"density:1020", "start", "ticks:40", "density:" + typed});
    QCOMPARE(v.form.WaterDensity, 1020.0);
    // The refused text stays in the box as typed and is not replaced by the density in use.
    QCOMPARE(v.text("RhoText"), typed);
    v.ticks(1); // 35 twips at 1020: D = 57.2985
    // 57.2985 / 100 rounds to 0,6, as it would with 1025 too; the exact density is what the
    // comparison of WaterDensity above settles.
    QCOMPARE(v.text("PesoAcquaSpostText"), separator == u',' ? "0,6" : "0.6");
    QCOMPARE(v.runState(), running);
}

// A QCoreApplication is enough because no widget is made here; a test that needs a FormView would
// need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestCommands)
#include "tst_buoyancy_commands.moc"
