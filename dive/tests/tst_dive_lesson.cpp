// Corvalen's graph and table of values against the window: the table's row at a dive's end depth
// and its half- and quarter-volume rows are what the boxes and the marks show, the graph's points
// at a few depths are the same values, both waters side by side, and the live point on the tick.
#include "dive/divelesson.h"
#include "divefixture.h"

#include "shell/testing/lessonkeys.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace divetest;
using shelltest::checkLessonKeys;
using shelltest::oneTickASteps;

namespace {

std::unique_ptr<dive::DiveLesson> lessonOf(dive::Form1& form) {
    return std::unique_ptr<dive::DiveLesson>(
        static_cast<dive::DiveLesson*>(form.makeLesson().release()));
}

// The table's row whose depth text is `depth`; empty when there is none.
QStringList rowAt(const shell::ValueTable& table, const QString& depth) {
    for (const QStringList& row : table.rows)
        if (row[0] == depth)
            return row;
    return {};
}

// The point of a curve at `depth` m.
double valueAt(const shell::GraphCurve& curve, double depth) {
    for (const QPointF& p : curve.points)
        if (qAbs(p.x() - depth) < 1e-9)
            return p.y();
    return std::nan("");
}

void chooseWater(dive::Form1& form, bool lake) {
    if (lake)
        form.get<shell::OptionButton>("Option2").click();
}

// The numbers a text holds, in their order ("Profondità 40,0 m ..." gives "40,0", ...).
QStringList numbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:[.,]\\d+)?"));
    QStringList found;
    for (const QRegularExpressionMatch& m : number.globalMatch(text))
        found << m.captured();
    return found;
}

// Steps such as "start", "stop", "continua", "reset", "end", "ticks:200", "sea", "lake",
// "density:1100", "maxDepth:12,3", and the teacher's "ascent", "step" and "clear".
void perform(dive::Form1& form, const QStringList& script) {
    for (const QString& step : script) {
        const QString arg = step.section(u':', 1);
        if (step == u"start")
            click(form, "StartButton");
        else if (step == u"stop")
            click(form, "StopButton");
        else if (step == u"continua")
            click(form, "ContinuaButton");
        else if (step == u"reset")
            click(form, "ResetButton");
        else if (step == u"end")
            runToEnd(form);
        else if (step == u"sea")
            form.get<shell::OptionButton>("Option1").click();
        else if (step == u"lake")
            form.get<shell::OptionButton>("Option2").click();
        else if (step.startsWith(u"ticks:"))
            tick(form, arg.toInt());
        else if (step.startsWith(u"density:"))
            form.get<shell::TextBox>("RhoText").userEdit(arg);
        else if (step == u"ascent")
            form.run(shell::TeacherCommand::Ascent);
        else if (step == u"step")
            form.run(shell::TeacherCommand::Step);
        else if (step == u"clear")
            form.run(shell::TeacherCommand::ClearKeptRun);
        else if (step.startsWith(u"maxDepth:"))
            form.get<shell::TextBox>("ProfMaxText").userEdit(arg);
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

} // namespace

class TestDiveLesson : public QObject {
    Q_OBJECT
private slots:
    void tableRowIsWhatTheBoxesShowAtTheEnd_data();
    void tableRowIsWhatTheBoxesShowAtTheEnd();
    void markRowsAreWhereTheWindowMarks_data();
    void markRowsAreWhereTheWindowMarks();
    void graphPointsAreTheTablesValues_data();
    void graphPointsAreTheTablesValues();
    void seaAndLakeSideBySide();
    void livePointFollowsTheBalloon();
    void readoutIsWhatTheBoxesShow_data();
    void readoutIsWhatTheBoxesShow();
    void densityWithoutARadiusLeavesGaps();
    void keysTellWhenTheStillPartsChange_data();
    void keysTellWhenTheStillPartsChange();
    void ascentReadoutSaysTheGrowth();
    void keptDiveIsAFadedCurveUntilCleared();
    void currentRowIsTheDepthPassed_data();
    void currentRowIsTheDepthPassed();
};

void TestDiveLesson::tableRowIsWhatTheBoxesShowAtTheEnd_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("lake");
    QTest::addColumn<QString>("maxDepth"); // as typed, Italian
    QTest::addColumn<int>("rows"); // 0..max, the max depth, the marks reached, each depth once
    QTest::newRow("sea, 40 m") << QChar(u',') << false << QStringLiteral("40") << 42;
    QTest::newRow("lake, 40 m") << QChar(u',') << true << QStringLiteral("40") << 43;
    QTest::newRow("sea, 12,3 m") << QChar(u',') << false << QStringLiteral("12,3") << 14;
    QTest::newRow("lake, 5 m, english") << QChar(u'.') << true << QStringLiteral("5") << 6;
}

void TestDiveLesson::tableRowIsWhatTheBoxesShowAtTheEnd() {
    QFETCH(QChar, separator);
    QFETCH(bool, lake);
    QFETCH(QString, maxDepth);
    QFETCH(int, rows);
    auto form = loadedForm(separator);
    chooseWater(*form, lake);
    form->get<shell::TextBox>("ProfMaxText").userEdit(QString(maxDepth).replace(u',', separator));
    const auto lesson = lessonOf(*form);
    const shell::ValueTable table = lesson->table();
    click(*form, "StartButton");
    runToEnd(*form);
    const QStringList row = rowAt(table, text(*form, "ProfonditàText"));
    QCOMPARE(row.value(1), text(*form, "PressioneText"));
    QCOMPARE(row.value(2), text(*form, "ErreText"));
    QCOMPARE(row.value(3), text(*form, "VolumeText"));
    QCOMPARE(int(table.rows.size()), rows);
    QCOMPARE(table.rows.front()[0], withSeparator("0,0", separator));
    QCOMPARE(table.headers.size(), 5);
    QCOMPARE(table.decimalSeparator, separator);
    // The same table once the dive is over: it does not change with the run.
    QCOMPARE(lesson->table(), table);
}

void TestDiveLesson::markRowsAreWhereTheWindowMarks_data() {
    QTest::addColumn<bool>("lake");
    QTest::addColumn<QString>("half");
    QTest::addColumn<QString>("quarter");
    QTest::newRow("sea") << false << QStringLiteral("10,0") << QStringLiteral("29,9");
    QTest::newRow("lake") << true << QStringLiteral("10,2") << QStringLiteral("30,6");
}

void TestDiveLesson::markRowsAreWhereTheWindowMarks() {
    QFETCH(bool, lake);
    QFETCH(QString, half);
    QFETCH(QString, quarter);
    auto form = loadedForm();
    chooseWater(*form, lake);
    const shell::ValueTable table = lessonOf(*form)->table();
    QCOMPARE(rowAt(table, half).value(4), QStringLiteral("V/2"));
    QCOMPARE(rowAt(table, quarter).value(4), QStringLiteral("V/4"));
    form->get<shell::CheckBox>("Check1").click();
    click(*form, "StartButton");
    runToEnd(*form);
    QCOMPARE(form->get<shell::Label>("vmezziText").caption(), u'-' + half + QStringLiteral(" m"));
    QCOMPARE(form->get<shell::Label>("vquartiText").caption(),
             u'-' + quarter + QStringLiteral(" m"));
    // The graph marks the same two depths on the volume curve, with the window's labels.
    const shell::Graph graph = lessonOf(*form)->graph();
    QCOMPARE(graph.marks.size(), std::size_t(2));
    QCOMPARE(graph.marks[0].label, QStringLiteral("V/2 -%1 m").arg(half));
    QCOMPARE(graph.marks[1].label, QStringLiteral("V/4 -%1 m").arg(quarter));
}

// A dive stopped at a depth shows in its boxes what the graph's curves give there.
void TestDiveLesson::graphPointsAreTheTablesValues_data() {
    QTest::addColumn<bool>("lake");
    QTest::addColumn<int>("ticks");
    QTest::newRow("sea, 0.0 m") << false << 1;
    QTest::newRow("sea, 10.0 m") << false << 101;
    QTest::newRow("sea, 23.7 m") << false << 238;
    QTest::newRow("lake, 30.6 m") << true << 307;
    QTest::newRow("lake, 40.0 m") << true << 401;
}

void TestDiveLesson::graphPointsAreTheTablesValues() {
    QFETCH(bool, lake);
    QFETCH(int, ticks);
    auto form = loadedForm();
    chooseWater(*form, lake);
    click(*form, "StartButton");
    tick(*form, ticks);
    const shell::Graph graph = lessonOf(*form)->graph();
    QCOMPARE(graph.curves.size(), std::size_t(2));
    const double depth = form->Depth;
    QCOMPARE(
        form->numbers().formatPattern(valueAt(graph.curves[0], depth), shell::Pattern::TwoDecimals),
        text(*form, "VolumeText"));
    QCOMPARE(
        form->numbers().formatPattern(valueAt(graph.curves[1], depth), shell::Pattern::TwoDecimals),
        text(*form, "PressioneText"));
    QCOMPARE(graph.x.from, 0.0);
    QCOMPARE(graph.x.to, 40.0);
    QCOMPARE(graph.curves[0].points.size(), std::size_t(401)); // every depth a dive passes
    QVERIFY(graph.right.has_value());
}

void TestDiveLesson::seaAndLakeSideBySide() {
    auto form = loadedForm();
    const auto lesson = lessonOf(*form);
    QCOMPARE(lesson->graphOptions().front().caption, QStringLiteral("Mare e lago"));
    lesson->setGraphOption(0, 1);
    const shell::Graph graph = lesson->graph();
    QCOMPARE(graph.curves.size(), std::size_t(2));
    QVERIFY(graph.curves[0].name.contains(QStringLiteral("mare")));
    QVERIFY(graph.curves[1].name.contains(QStringLiteral("lago")));
    QVERIFY(!graph.right);
    QStringList labels;
    for (const shell::GraphMark& mark : graph.marks)
        labels << mark.label;
    QCOMPARE(
        labels,
        (QStringList{QStringLiteral("Mare: V/2 -10,0 m"), QStringLiteral("Mare: V/4 -29,9 m"),
                     QStringLiteral("Lago: V/2 -10,2 m"), QStringLiteral("Lago: V/4 -30,6 m")}));
    QCOMPARE(graph.marks[0].at.x(), 10.0);
    QCOMPARE(graph.marks[2].at.x(), 10.2);
}

void TestDiveLesson::livePointFollowsTheBalloon() {
    auto form = loadedForm();
    const auto lesson = lessonOf(*form);
    click(*form, "StartButton");
    for (int ticks : {1, 57, 150}) {
        tick(*form, ticks);
        const shell::Graph graph = lesson->graph();
        QCOMPARE(*graph.liveX, form->Depth);
        QCOMPARE(graph.live.size(), std::size_t(2));
        QCOMPARE(graph.live[1].at.y(), form->Volume);
        QVERIFY(graph.readout.contains(text(*form, "ProfonditàText") + QStringLiteral(" m")));
        QVERIFY(graph.readout.contains(text(*form, "VolumeText") + QStringLiteral(" cm³")));
    }
}

// The graph's readout and its live point show the moment as the boxes show it, also once the
// water changes after the last tick: the boxes keep what that tick wrote until the next one.
void TestDiveLesson::readoutIsWhatTheBoxesShow_data() {
    QTest::addColumn<QStringList>("script");
    QTest::newRow("sea dive to 40 m, then Lago") << QStringList{"start", "end", "lake"};
    QTest::newRow("lake dive to 40 m, then Mare") << QStringList{"lake", "start", "end", "sea"};
    QTest::newRow("stopped at 20 m, then Lago")
        << QStringList{"start", "ticks:201", "stop", "lake"};
    QTest::newRow("a density typed while stopped")
        << QStringList{"start", "ticks:150", "stop", "density:1100"};
    QTest::newRow("during a dive") << QStringList{"start", "ticks:237"};
    QTest::newRow("at the surface, after Lago") << QStringList{"lake"};
    QTest::newRow("past the radius: the boxes keep the last volume")
        << QStringList{"density:-1000", "start", "ticks:150"};
}

void TestDiveLesson::readoutIsWhatTheBoxesShow() {
    QFETCH(QStringList, script);
    auto form = loadedForm();
    const auto lesson = lessonOf(*form);
    perform(*form, script);
    const shell::Graph graph = lesson->graph();
    const QStringList boxes{text(*form, "ProfonditàText").trimmed(),
                            text(*form, "PressioneText").trimmed(),
                            text(*form, "VolumeText").trimmed()};
    QCOMPARE(numbersIn(graph.readout), boxes);
    QCOMPARE(form->numbers().formatPattern(*graph.liveX, shell::Pattern::OneDecimal), boxes[0]);
    // The points at the boxes' values, pressure then volume, within the boxes' rounding.
    QCOMPARE(graph.live.size(), std::size_t(2));
    for (std::size_t i = 0; i < graph.live.size(); ++i) {
        const QString box = boxes[qsizetype(i) + 1];
        const double shown = *form->numbers().textToNumber(box);
        const double lastDecimal = box.contains(form->numbers().separator()) ? 0.005 : 0.5;
        QVERIFY2(qAbs(graph.live[i].at.y() - shown) <= lastDecimal,
                 qPrintable(QStringLiteral("%1 against %2").arg(graph.live[i].at.y()).arg(shown)));
    }
}

// A density that makes the pressure zero or less has no radius there: the curve breaks and the
// table's cells stay empty, as the boxes keep their last values.
void TestDiveLesson::densityWithoutARadiusLeavesGaps() {
    auto form = loadedForm();
    form->get<shell::TextBox>("RhoText").userEdit(QStringLiteral("-1000"));
    const auto lesson = lessonOf(*form);
    const shell::ValueTable table = lesson->table();
    QCOMPARE(rowAt(table, QStringLiteral("9,0")).value(3), QStringLiteral("426,98"));
    QCOMPARE(rowAt(table, QStringLiteral("11,0")).value(2), QString());
    QCOMPARE(rowAt(table, QStringLiteral("11,0")).value(3), QString());
    const shell::Graph graph = lesson->graph();
    QVERIFY(std::isnan(valueAt(graph.curves[0], 11.0)));
    QVERIFY(!std::isnan(valueAt(graph.curves[0], 9.0)));
}

// While the lesson's keys stay the same, the graph kept with its moving parts set anew and the
// table kept are exactly what the lesson would make afresh, step by step and tick by tick.
void TestDiveLesson::keysTellWhenTheStillPartsChange_data() {
    QTest::addColumn<QStringList>("script");
    QTest::newRow("a dive to 40 m") << QStringList{"start", "ticks:401"};
    QTest::newRow("stopped, then Lago, on, Mare")
        << QStringList{"start", "ticks:120", "stop", "lake", "continua", "ticks:20", "sea"};
    QTest::newRow("both waters, a dive") << QStringList{"both", "start", "ticks:60", "both"};
    QTest::newRow("density and depth typed")
        << QStringList{"density:1100", "start", "ticks:30", "stop", "maxDepth:12,3", "reset"};
    QTest::newRow("past the radius") << QStringList{"density:-1000", "start", "ticks:150"};
    QTest::newRow("an ascent to the surface, with a step") << QStringList{
        "start", "ticks:30", "ascent", "ticks:10", "stop", "step", "continua", "ticks:20"};
    QTest::newRow("a dive kept to compare, then cleared")
        << QStringList{"start", "ticks:20", "reset", "lake", "start", "ticks:20", "clear"};
}

void TestDiveLesson::keysTellWhenTheStillPartsChange() {
    QFETCH(QStringList, script);
    auto form = loadedForm();
    const auto lesson = lessonOf(*form);
    const QStringList steps = oneTickASteps(script);
    checkLessonKeys(*lesson, steps, [&](const QString& step) {
        if (step == u"both")
            lesson->setGraphOption(0, lesson->graphOptions()[0].value ? 0 : 1);
        else
            perform(*form, {step});
    });
}

// The readout at the surface after the ascent says the boxes' values and the growth.
void TestDiveLesson::ascentReadoutSaysTheGrowth() {
    auto form = loadedForm();
    const auto lesson = lessonOf(*form);
    perform(*form, {"start", "end", "ascent"});
    tick(*form, 400);
    QVERIFY(!lesson->graph().readout.contains(u"volte"));
    tick(*form);
    QCOMPARE(lesson->graph().readout,
             QStringLiteral("Profondità 0,0 m   Pressione 1,00 atm   Volume 50,00 cm³   volume "
                            "5,0 volte quello a 40 m"));
}

// A lake dive to 20 m after a sea dive to 40 m: the sea's volume curve faded, named with its water
// and depth, the axis to its depth; cleared, the graph is the lake's dive alone.
void TestDiveLesson::keptDiveIsAFadedCurveUntilCleared() {
    auto sea = loadedForm();
    const shell::Graph seaGraph = lessonOf(*sea)->graph();
    auto form = loadedForm();
    const auto lesson = lessonOf(*form);
    perform(*form, {"start", "end", "reset", "lake", "maxDepth:20", "start", "ticks:5"});
    shell::Graph graph = lesson->graph();
    QCOMPARE(graph.curves.size(), std::size_t(3));
    const shell::GraphCurve& kept = graph.curves.back();
    QVERIFY(kept.kept);
    QVERIFY(!graph.curves[0].kept && !graph.curves[1].kept);
    QCOMPARE(kept.name, QStringLiteral("Confronto: volume a 1025 kg/m³ fino a 40 m"));
    QCOMPARE(kept.points, seaGraph.curves[0].points);
    QCOMPARE(graph.x.to, 40.0);
    const QByteArray key = lesson->graphKey();
    perform(*form, {"clear"});
    QVERIFY(lesson->graphKey() != key);
    graph = lesson->graph();
    QCOMPARE(graph.curves.size(), std::size_t(2));
    QCOMPARE(graph.x.to, 20.0);
}

void TestDiveLesson::currentRowIsTheDepthPassed_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("row"); // its depth
    QTest::newRow("at the surface") << QStringList{} << "0,0";
    QTest::newRow("at 12.3 m, the 12th metre") << QStringList{"start", "ticks:124"} << "12,0";
    QTest::newRow("at 29.9 m in the sea, the quarter's row")
        << QStringList{"start", "ticks:300"} << "29,9";
    QTest::newRow("at 30.5 m in a lake, past the 30th metre, before the quarter")
        << QStringList{"lake", "start", "ticks:306"} << "30,0";
    QTest::newRow("at the maximum depth of 12.3 m")
        << QStringList{"maxDepth:12,3", "start", "end"} << "12,3";
    QTest::newRow("on the way up, at 29.5 m")
        << QStringList{"start", "end", "ascent", "ticks:106"} << "29,0";
}

// The deepest row not below the depth the boxes show.
void TestDiveLesson::currentRowIsTheDepthPassed() {
    QFETCH(QStringList, script);
    QFETCH(QString, row);
    auto form = loadedForm();
    const auto lesson = lessonOf(*form);
    perform(*form, script);
    const shell::ValueTable table = lesson->table();
    const int current = lesson->currentRow();
    QVERIFY(current >= 0 && std::size_t(current) < table.rows.size());
    QCOMPARE(table.rows[std::size_t(current)][0], row);
}

QTEST_APPLESS_MAIN(TestDiveLesson)
#include "tst_dive_lesson.moc"
