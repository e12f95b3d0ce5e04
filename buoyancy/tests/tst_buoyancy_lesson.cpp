// Velmora's graph and table of values against the window: each material's row is what the boxes
// show after a run with it, in the sea and in a lake; the graph's end mark is where the run ends,
// its points are the boxes' values, and its live point follows the body.
#include "buoyancy/buoyancylesson.h"
#include "velmoradriver.h"

#include "shell/testing/lessonkeys.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

std::unique_ptr<shell::Lesson> lessonOf(buoyancy::Form1& form) {
    return form.makeLesson();
}

// The point of a curve at `depth` cm, or none.
double valueAt(const shell::GraphCurve& curve, double depth) {
    for (const QPointF& p : curve.points)
        if (qAbs(p.x() - depth) < 1e-9)
            return p.y();
    return std::nan("");
}

// The numbers a text holds, in their order.
QStringList numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:[.,]\\d+)?"));
    QStringList found;
    for (const QRegularExpressionMatch& m : number.globalMatch(text))
        found << m.captured();
    return found;
}

} // namespace

class TestBuoyancyLesson : public QObject {
    Q_OBJECT
private slots:
    void rowIsWhatTheBoxesShowAfterARun_data();
    void rowIsWhatTheBoxesShowAfterARun();
    void graphEndsWhereTheRunEnds_data();
    void graphEndsWhereTheRunEnds();
    void livePointFollowsTheBody();
    void readoutIsWhatTheBoxesShow_data();
    void readoutIsWhatTheBoxesShow();
    void keysTellWhenTheStillPartsChange_data();
    void keysTellWhenTheStillPartsChange();
    void keptRunIsFadedUntilCleared_data();
    void keptRunIsFadedUntilCleared();
    void currentRowIsTheMaterial();
    void stepMovesAStoppedRunOneTick();
};

void TestBuoyancyLesson::rowIsWhatTheBoxesShowAfterARun_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("lake");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("floats");
    for (const char* material : {"polistirolo", "plastica", "legno", "ferro", "piombo"}) {
        const QString name = QString::fromLatin1(material);
        const QString floats =
            name == u"piombo" || name == u"ferro" ? QStringLiteral("no") : QStringLiteral("sì");
        QTest::addRow("%s, sea", material)
            << QChar(u',') << false << QString::fromLatin1(material) << floats;
        QTest::addRow("%s, lake", material)
            << QChar(u',') << true << QString::fromLatin1(material) << floats;
    }
    QTest::newRow("ferro, lake, english")
        << QChar(u'.') << true << QStringLiteral("ferro") << QStringLiteral("no");
}

void TestBuoyancyLesson::rowIsWhatTheBoxesShowAfterARun() {
    QFETCH(QChar, separator);
    QFETCH(bool, lake);
    QFETCH(QString, material);
    QFETCH(QString, floats);
    VelmoraDriver v(separator);
    if (lake)
        v.perform({QStringLiteral("lake")});
    const shell::ValueTable table = lessonOf(v.form)->table();
    QCOMPARE(int(table.rows.size()), 5);
    QStringList row;
    for (const QStringList& r : table.rows)
        if (r[0] == material)
            row = r;
    QCOMPARE(row.size(), table.headers.size());

    v.pick("Combo2", material);
    v.perform({QStringLiteral("start"), QStringLiteral("end")});
    QCOMPARE(row[1], v.text("PesoCorpoText"));
    QCOMPARE(row[4], floats);
    QCOMPARE(row[5],
             v.numbers.formatPattern((v.lowerEdge() - 2760) / 100, shell::Pattern::TwoDecimals));
    QCOMPARE(row[6], v.text("PesoAcquaSpostText"));
    QCOMPARE(row[7], v.text("ForzaVelmoraText"));
    // Fully under water: what the boxes show once the whole body is in, before it floats or on the
    // bottom.
    v.perform({QStringLiteral("reset"), QStringLiteral("material:piombo"), QStringLiteral("start"),
               QStringLiteral("ticks:150")});
    QCOMPARE(row[2], v.text("PesoAcquaSpostText"));
    QCOMPARE(row[3], v.text("ForzaVelmoraText"));
}

void TestBuoyancyLesson::graphEndsWhereTheRunEnds_data() {
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("label");
    QTest::newRow("polistirolo floats")
        << QStringLiteral("polistirolo") << QStringLiteral("Galleggia");
    QTest::newRow("ferro on the bottom") << QStringLiteral("ferro") << QStringLiteral("Sul fondo");
    QTest::newRow("piombo on the bottom")
        << QStringLiteral("piombo") << QStringLiteral("Sul fondo");
}

void TestBuoyancyLesson::graphEndsWhereTheRunEnds() {
    QFETCH(QString, material);
    QFETCH(QString, label);
    VelmoraDriver v;
    v.pick("Combo2", material);
    const auto lesson = lessonOf(v.form);
    const shell::Graph before = lesson->graph();
    v.perform({QStringLiteral("start"), QStringLiteral("end")});
    QCOMPARE(before.marks.size(), std::size_t(1));
    QCOMPARE(before.marks[0].label, label);
    const double depth = (v.lowerEdge() - 2760) / 100;
    QCOMPARE(before.marks[0].at.x(), depth);
    QCOMPARE(v.numbers.formatPattern(before.marks[0].at.y(), shell::Pattern::OneDecimal),
             v.text("PesoAcquaSpostText"));
    // The curves at the body's last place hold the values of the tick that ended the run.
    const shell::Graph after = lesson->graph();
    QCOMPARE(after.curves.size(), std::size_t(3));
    const double weight = valueAt(after.curves[0], 0);
    QCOMPARE(v.numbers.formatPattern(weight, shell::Pattern::OneDecimal), v.text("PesoCorpoText"));
    if (label == u"Sul fondo") {
        QCOMPARE(
            v.numbers.formatPattern(valueAt(after.curves[1], depth), shell::Pattern::OneDecimal),
            v.text("PesoAcquaSpostText"));
        QCOMPARE(
            v.numbers.formatPattern(valueAt(after.curves[2], depth), shell::Pattern::OneDecimal),
            v.text("ForzaVelmoraText"));
    }
    QCOMPARE(after.x.to, 18.75);
    QCOMPARE(after.right->perLeftUnit, 9.81); // newtons read off the kilograms
}

void TestBuoyancyLesson::livePointFollowsTheBody() {
    VelmoraDriver v;
    const auto lesson = lessonOf(v.form);
    v.perform({QStringLiteral("start"), QStringLiteral("ticks:20")});
    QVERIFY(!lesson->graph().liveX); // not yet in the water
    for (int ticks : {18, 20, 30}) {
        v.ticks(ticks);
        const shell::Graph graph = lesson->graph();
        QCOMPARE(*graph.liveX, (v.lowerEdge() - 2760) / 100);
        QCOMPARE(v.numbers.formatPattern(graph.live[0].at.y(), shell::Pattern::OneDecimal),
                 v.text("PesoAcquaSpostText"));
        QCOMPARE(v.numbers.formatPattern(graph.live[1].at.y(), shell::Pattern::OneDecimal),
                 v.text("ForzaVelmoraText"));
        QVERIFY(graph.readout.contains(v.text("ForzaVelmoraText") + QStringLiteral(" N")));
    }
}

// The graph's readout and its live point show the displaced water and the force as the boxes show
// them: the body's weight and the force that balances it once it floats, and what the last tick
// wrote after a change of water or material.
void TestBuoyancyLesson::readoutIsWhatTheBoxesShow_data() {
    QTest::addColumn<QStringList>("script");
    QTest::newRow("wood floats in the sea") << QStringList{"start", "end"};
    QTest::newRow("wood floats in a lake") << QStringList{"lake", "start", "end"};
    QTest::newRow("polistirolo floats") << QStringList{"material:polistirolo", "start", "end"};
    QTest::newRow("piombo on the bottom") << QStringList{"material:piombo", "start", "end"};
    QTest::newRow("wood floats, then Lago") << QStringList{"start", "end", "lake"};
    QTest::newRow("wood floats, then piombo") << QStringList{"start", "end", "material:piombo"};
    QTest::newRow("during a run") << QStringList{"material:ferro", "start", "ticks:45"};
    QTest::newRow("stopped, then a density typed")
        << QStringList{"material:ferro", "start", "ticks:45", "stop", "density:1100"};
}

void TestBuoyancyLesson::readoutIsWhatTheBoxesShow() {
    QFETCH(QStringList, script);
    VelmoraDriver v;
    const auto lesson = lessonOf(v.form);
    v.perform(script);
    const shell::Graph graph = lesson->graph();
    const QStringList boxes{v.text("PesoAcquaSpostText").trimmed(),
                            v.text("ForzaVelmoraText").trimmed()};
    QCOMPARE(numbersIn(graph.readout).mid(1), boxes); // after the depth of the body's lower edge
    QCOMPARE(graph.live.size(), std::size_t(2));
    for (std::size_t i = 0; i < graph.live.size(); ++i) {
        const double shown = *v.numbers.textToNumber(boxes[qsizetype(i)]);
        QVERIFY2(qAbs(graph.live[i].at.y() - shown) <= 0.05,
                 qPrintable(QStringLiteral("%1 against %2").arg(graph.live[i].at.y()).arg(shown)));
    }
}

// While the lesson's keys stay the same, the graph kept with its moving parts set anew and the
// table kept are what the lesson makes afresh, step by step and tick by tick.
void TestBuoyancyLesson::keysTellWhenTheStillPartsChange_data() {
    QTest::addColumn<QStringList>("script");
    QTest::newRow("wood, a run to its end") << QStringList{"start", "ticks:400"};
    QTest::newRow("ferro, stopped, Lago, on") << QStringList{
        "material:ferro", "start", "ticks:45", "stop", "lake", "continua", "ticks:20"};
    QTest::newRow("a density typed, then piombo")
        << QStringList{"density:1100", "start", "ticks:30", "material:piombo", "reset"};
    QTest::newRow("legno, then piombo kept to compare, a step, cleared")
        << QStringList{"start", "ticks:30", "reset", "material:piombo", "start", "ticks:10",
                       "stop",  "step",     "clear"};
}

void TestBuoyancyLesson::keysTellWhenTheStillPartsChange() {
    QFETCH(QStringList, script);
    VelmoraDriver v;
    const auto lesson = lessonOf(v.form);
    shelltest::checkLessonKeys(*lesson, shelltest::oneTickASteps(script),
                               [&](const QString& step) { v.perform({step}); });
}

// The run before a Start with another body or other water, faded: the weight of its body where
// that differs, the water it displaced where the water differs, each named; until cleared.
void TestBuoyancyLesson::keptRunIsFadedUntilCleared_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("nothing before the first run")
        << QStringList{"start", "ticks:5"} << QStringList{};
    QTest::newRow("the same body and water again")
        << QStringList{"start", "ticks:5", "reset", "start", "ticks:5"} << QStringList{};
    QTest::newRow("legno, then piombo")
        << QStringList{"start", "end", "reset", "material:piombo", "start", "ticks:5"}
        << QStringList{"Confronto: peso del corpo di legno [kg]|9"};
    QTest::newRow("the sea, then a lake")
        << QStringList{"start", "end", "reset", "lake", "start"}
        << QStringList{"Confronto: acqua spostata, densità 1025 kg/m³ [kg]|"};
    QTest::newRow("changed while stopped: Continua is the same run")
        << QStringList{"start", "ticks:5", "stop", "material:ferro", "continua", "ticks:5"}
        << QStringList{};
}

void TestBuoyancyLesson::keptRunIsFadedUntilCleared() {
    QFETCH(QStringList, script);
    QFETCH(QStringList, kept);
    VelmoraDriver v;
    const auto lesson = lessonOf(v.form);
    v.perform(script);
    QStringList found;
    for (const shell::GraphCurve& curve : lesson->graph().curves)
        if (curve.kept) // a weight by its level
            found << curve.name + u'|' +
                         (curve.points.size() == 2 ? QString::number(curve.points[0].y())
                                                   : QString());
    QCOMPARE(found, kept);
    QCOMPARE(v.form.canRun(shell::TeacherCommand::ClearKeptRun), !kept.isEmpty());
    v.perform({"clear"});
    for (const shell::GraphCurve& curve : lesson->graph().curves)
        QVERIFY(!curve.kept);
}

// The table's row is the material in the list.
void TestBuoyancyLesson::currentRowIsTheMaterial() {
    VelmoraDriver v;
    const auto lesson = lessonOf(v.form);
    for (const char* material : {"piombo", "polistirolo", "ferro"}) {
        v.perform({QStringLiteral("material:") + QLatin1String(material)});
        QCOMPARE(lesson->table().rows[std::size_t(lesson->currentRow())][0],
                 QLatin1String(material));
    }
}

// One step of a stopped run, as one tick of the running one; the run stays stopped, or ends.
void TestBuoyancyLesson::stepMovesAStoppedRunOneTick() {
    VelmoraDriver running, stepped;
    for (VelmoraDriver* v : {&running, &stepped})
        v->perform({"material:piombo", "start", "ticks:40"});
    stepped.perform({"stop"});
    QVERIFY(!running.form.canRun(shell::TeacherCommand::Step));
    while (stepped.form.canRun(shell::TeacherCommand::Step)) {
        running.ticks(1);
        stepped.perform({"step"});
        QCOMPARE(stepped.bodyTop(), running.bodyTop());
        QCOMPARE(stepped.text("PesoAcquaSpostText"), running.text("PesoAcquaSpostText"));
        QCOMPARE(stepped.text("ForzaVelmoraText"), running.text("ForzaVelmoraText"));
    }
    QVERIFY(!running.running());
    QCOMPARE(stepped.runState(), running.runState());
}

QTEST_APPLESS_MAIN(TestBuoyancyLesson)
#include "tst_buoyancy_lesson.moc"
