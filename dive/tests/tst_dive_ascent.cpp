// The dive's ascent back to the surface, tick by tick: the same law as on the way down, the marks
// met in reverse, the growth said at the surface; a step of a stopped run; the dive kept to
// compare.
#include "divefixture.h"

#include <QHash>
#include <QTest>

using namespace divetest;
using shell::TeacherCommand;

namespace {

// What the four value boxes show.
QStringList boxes(const dive::Form1& form) {
    return {text(form, "ProfonditàText"), text(form, "PressioneText"), text(form, "ErreText"),
            text(form, "VolumeText")};
}

// A dive to the end, or stopped after `ticks` ticks; the boxes it showed at each depth.
QHash<QString, QStringList> diveDown(dive::Form1& form, int ticks) {
    QHash<QString, QStringList> shown;
    click(form, "StartButton");
    for (int i = 0; timer(form).isEnabled() && (ticks < 0 || i < ticks); ++i) {
        tick(form);
        shown[text(form, "ProfonditàText")] = boxes(form);
    }
    if (timer(form).isEnabled())
        click(form, "StopButton");
    return shown;
}

// What a screen reader would be told: the notes after the values, and the sentences said alone.
struct HeardNotes : shell::Announcer {
    QStringList notes;
    QStringList sentences;
    void announceValues(const QString& note) override { notes << note; }
    void announceSentence(const QString& sentence) override { sentences << sentence; }
};

} // namespace

class TestDiveAscent : public QObject {
    Q_OBJECT
private slots:
    void ascentRetracesTheDiveToTheSurface_data();
    void ascentRetracesTheDiveToTheSurface();
    void stoppedAscentGoesOnUpwards();
    void ascentMeetsTheMarksInReverse();
    void marksAreSaidAsTheBalloonReachesThem_data();
    void marksAreSaidAsTheBalloonReachesThem();
    void ascentRunsOnlyBelowTheSurfaceAtRest_data();
    void ascentRunsOnlyBelowTheSurfaceAtRest();
    void stepMovesAStoppedRunOneTick_data();
    void stepMovesAStoppedRunOneTick();
    void startKeepsTheDiveBeforeToCompare();
};

void TestDiveAscent::ascentRetracesTheDiveToTheSurface_data() {
    QTest::addColumn<bool>("lake");
    QTest::addColumn<int>("diveTicks"); // -1: to the end
    QTest::addColumn<int>("ascentTicks");
    QTest::addColumn<QString>("growth");
    QTest::newRow("from 40 m in the sea") << false << -1 << 401 << "volume 5,0 volte quello a 40 m";
    QTest::newRow("from 40 m in a lake") << true << -1 << 401 << "volume 4,9 volte quello a 40 m";
    QTest::newRow("from a dive stopped at 20 m")
        << false << 201 << 201 << "volume 3,0 volte quello a 20 m";
    QTest::newRow("from a dive stopped at 12.3 m")
        << false << 124 << 124 << "volume 2,2 volte quello a 12,3 m";
}

// Each tick up shows what the tick down showed at that depth; the surface ends the run in
// Finished with the surface's values and the growth.
void TestDiveAscent::ascentRetracesTheDiveToTheSurface() {
    QFETCH(bool, lake);
    QFETCH(int, diveTicks);
    QFETCH(int, ascentTicks);
    QFETCH(QString, growth);
    auto form = loadedForm();
    if (lake)
        form->get<shell::OptionButton>("Option2").click();
    const QHash<QString, QStringList> down = diveDown(*form, diveTicks);
    const double from = form->Depth;
    QVERIFY(form->canRun(TeacherCommand::Ascent));
    HeardNotes heard;
    form->setAnnouncer(&heard);
    form->run(TeacherCommand::Ascent);
    QCOMPARE(runState(*form), QStringLiteral("Running"));
    QCOMPARE(form->Ascending, std::int16_t(-1));
    const auto& ball = form->get<shell::Shape>("Palla");
    double lastVolume = 0;
    float lastWidth = 0;
    int ticks = 0;
    while (timer(*form).isEnabled() && ticks < 1000) {
        tick(*form);
        ++ticks;
        QCOMPARE(qRound(form->Depth * 10), qRound(from * 10) - (ticks - 1)); // 0.1 m a tick
        QCOMPARE(boxes(*form), down.value(text(*form, "ProfonditàText")));
        QVERIFY(form->Volume >= lastVolume && ball.width() >= lastWidth); // grows all the way
        lastVolume = form->Volume;
        lastWidth = ball.width();
        if (timer(*form).isEnabled())
            QVERIFY(form->growthText().isEmpty()); // said once at the surface
    }
    QCOMPARE(ticks, ascentTicks);
    QCOMPARE(runState(*form), QStringLiteral("Finished"));
    QCOMPARE(boxes(*form), (QStringList{"0,0", "1,00", "4,92", "50,00"}));
    QCOMPARE(ball.top(), 480.f);
    QCOMPARE(ball.width(), 1000.f);
    QCOMPARE(form->growthText(), growth);
    QCOMPARE(heard.notes, QStringList{growth});     // once, at the surface
    QVERIFY(!form->canRun(TeacherCommand::Ascent)); // at the surface
    click(*form, "ResetButton");
    QVERIFY(form->growthText().isEmpty());
    QCOMPARE(form->Ascending, std::int16_t(0));
}

// Stop on the way up, Continua: the ascent goes on to the surface, its growth measured from
// where it began.
void TestDiveAscent::stoppedAscentGoesOnUpwards() {
    auto form = loadedForm();
    diveDown(*form, -1);
    form->run(TeacherCommand::Ascent);
    tick(*form, 101); // 40.0 down to 30.0 m
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("30,0"));
    click(*form, "StopButton");
    QCOMPARE(runState(*form), QStringLiteral("Stopped"));
    click(*form, "ContinuaButton");
    tick(*form, 2); // the depth shown, then one step up
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("29,9"));
    runToEnd(*form);
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("0,0"));
    QCOMPARE(form->growthText(), QStringLiteral("volume 5,0 volte quello a 40 m"));
}

// A dive stopped at 9 m in the sea has met neither mark; in water of 4000 kg/m³ its ascent meets
// the quarter first, then the half, each where a dive in that water places it.
void TestDiveAscent::ascentMeetsTheMarksInReverse() {
    const auto heavyWater = [](dive::Form1& form) {
        form.get<shell::TextBox>("RhoText").userEdit(QStringLiteral("4000"));
    };
    auto down = loadedForm();
    heavyWater(*down);
    down->get<shell::CheckBox>("Check1").click();
    down->get<shell::TextBox>("ProfMaxText").userEdit(QStringLiteral("9"));
    diveDown(*down, -1);

    auto up = loadedForm();
    up->get<shell::CheckBox>("Check1").click();
    diveDown(*up, 91); // 9.0 m
    const auto& half = up->get<shell::Shape>("PallaVmezzi");
    const auto& quarter = up->get<shell::Shape>("PallaVquarti");
    QVERIFY(!half.isVisible() && !quarter.isVisible());
    heavyWater(*up);
    up->run(TeacherCommand::Ascent);
    QStringList met;
    while (timer(*up).isEnabled()) {
        tick(*up);
        if (quarter.isVisible() && !met.contains(u"V/4"))
            met << QStringLiteral("V/4") << text(*up, "ProfonditàText");
        if (half.isVisible() && !met.contains(u"V/2"))
            met << QStringLiteral("V/2") << text(*up, "ProfonditàText");
    }
    QCOMPARE(met, (QStringList{"V/4", "7,7", "V/2", "2,6"}));
    for (const char* circle : {"PallaVmezzi", "PallaVquarti"}) {
        QCOMPARE(up->get<shell::Shape>(circle).top(), down->get<shell::Shape>(circle).top());
        QCOMPARE(up->get<shell::Shape>(circle).width(), down->get<shell::Shape>(circle).width());
    }
    for (const char* label : {"vmezziText", "vquartiText", "vmezziLabel", "vquartiLabel"}) {
        QCOMPARE(up->get<shell::Label>(label).caption(), down->get<shell::Label>(label).caption());
        QCOMPARE(up->get<shell::Label>(label).top(), down->get<shell::Label>(label).top());
    }
}

void TestDiveAscent::marksAreSaidAsTheBalloonReachesThem_data() {
    QTest::addColumn<int>("diveTicks"); // -1: to the end
    QTest::addColumn<QString>("water"); // the density typed before what follows, or none
    QTest::addColumn<QString>("then");  // "ascent", "step" or nothing
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QStringList>("notes");
    const QString half = QStringLiteral("V mezzi a 10,0 metri");
    const QString quarter = QStringLiteral("V quarti a 29,9 metri");
    const QString both = half + QStringLiteral(", ") + quarter;
    QTest::newRow("a dive says each mark as it places it")
        << -1 << ""
        << "" << QStringList{half, quarter} << QStringList{both};
    QTest::newRow("the ascent says them again in reverse as the balloon goes through them")
        << -1 << ""
        << "ascent" << QStringList{half, quarter, quarter, half}
        << QStringList{both, both + QStringLiteral(", volume 5,0 volte quello a 40 m")};
    QTest::newRow("an ascent that places the marks says each where it places it")
        << 91 << "4000"
        << "ascent" << QStringList{"V quarti a 7,7 metri", "V mezzi a 2,6 metri"}
        << QStringList{"", "V mezzi a 2,6 metri, V quarti a 7,7 metri, volume 4,5 volte quello "
                           "a 9 m"};
    QTest::newRow("an ascent from a stop at a mark does not say it twice")
        << 101 << ""
        << "ascent" << QStringList{half}
        << QStringList{half, half + QStringLiteral(", volume 2,0 volte quello a 10 m")};
    QTest::newRow("a step onto a mark says it with the values")
        << 100 << ""
        << "step" << QStringList{} << QStringList{"", half};
}

// Below the values said at a stop, a step and the end, each mark on show is said alone on the
// tick the balloon reaches it, on the way down and up, and not again while it stays there.
void TestDiveAscent::marksAreSaidAsTheBalloonReachesThem() {
    QFETCH(int, diveTicks);
    QFETCH(QString, water);
    QFETCH(QString, then);
    QFETCH(QStringList, sentences);
    QFETCH(QStringList, notes);
    auto form = loadedForm();
    HeardNotes heard;
    form->setAnnouncer(&heard);
    form->get<shell::CheckBox>("Check1").click();
    diveDown(*form, diveTicks);
    if (!water.isEmpty())
        form->get<shell::TextBox>("RhoText").userEdit(water);
    if (then == u"ascent") {
        form->run(TeacherCommand::Ascent);
        runToEnd(*form);
    } else if (then == u"step") {
        form->run(TeacherCommand::Step);
    }
    QCOMPARE(heard.sentences, sentences);
    QCOMPARE(heard.notes, notes);
}

void TestDiveAscent::ascentRunsOnlyBelowTheSurfaceAtRest_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("can");
    QTest::newRow("not before a dive") << "ready" << false;
    QTest::newRow("not while the dive runs") << "running" << false;
    QTest::newRow("not from a dive stopped before its first tick") << "stopped at once" << false;
    QTest::newRow("while the dive is stopped below the surface") << "stopped" << true;
    QTest::newRow("once the dive has reached its depth") << "finished" << true;
    QTest::newRow("not while the ascent runs") << "ascending" << false;
}

// Where it cannot run, the command changes nothing.
void TestDiveAscent::ascentRunsOnlyBelowTheSurfaceAtRest() {
    QFETCH(QString, state);
    QFETCH(bool, can);
    auto form = loadedForm();
    if (state != u"ready")
        click(*form, "StartButton");
    if (state == u"stopped at once")
        click(*form, "StopButton");
    if (state == u"running" || state == u"stopped")
        tick(*form, 30);
    if (state == u"stopped")
        click(*form, "StopButton");
    if (state == u"finished" || state == u"ascending")
        runToEnd(*form);
    if (state == u"ascending")
        form->run(TeacherCommand::Ascent);
    QCOMPARE(form->canRun(TeacherCommand::Ascent), can);
    if (can)
        return;
    const QString before = runState(*form);
    const std::int32_t target = form->TargetPos;
    form->run(TeacherCommand::Ascent);
    QCOMPARE(runState(*form), before);
    QCOMPARE(form->TargetPos, target);
}

void TestDiveAscent::stepMovesAStoppedRunOneTick_data() {
    QTest::addColumn<int>("diveTicks");
    QTest::addColumn<int>("ascentTicks"); // -1: no ascent
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("state");
    QTest::newRow("down, stopped at 10.0 m") << 101 << -1 << "10,1"
                                             << "Stopped";
    QTest::newRow("down to the maximum depth") << 400 << -1 << "40,0"
                                               << "Finished";
    QTest::newRow("up, stopped at 10.0 m") << -1 << 301 << "9,9"
                                           << "Stopped";
    QTest::newRow("up to the surface") << -1 << 400 << "0,0"
                                       << "Finished";
}

// One press, one tick: the next depth with its values, as the running dive shows it.
void TestDiveAscent::stepMovesAStoppedRunOneTick() {
    QFETCH(int, diveTicks);
    QFETCH(int, ascentTicks);
    QFETCH(QString, depth);
    QFETCH(QString, state);
    auto whole = loadedForm();
    const QHash<QString, QStringList> down = diveDown(*whole, -1);
    auto form = loadedForm();
    diveDown(*form, diveTicks);
    if (ascentTicks >= 0) {
        form->run(TeacherCommand::Ascent);
        tick(*form, ascentTicks);
        click(*form, "StopButton");
    }
    QVERIFY(form->canRun(TeacherCommand::Step));
    form->run(TeacherCommand::Step);
    QCOMPARE(text(*form, "ProfonditàText"), depth);
    QCOMPARE(boxes(*form), down.value(depth));
    QCOMPARE(runState(*form), state);
    QCOMPARE(form->canRun(TeacherCommand::Step), state == u"Stopped");
    if (state == u"Finished" && ascentTicks >= 0)
        QCOMPARE(form->growthText(), QStringLiteral("volume 5,0 volte quello a 40 m"));
}

// The dive before a Start with other water or to another depth is kept until cleared; one with
// the same keeps the kept one.
void TestDiveAscent::startKeepsTheDiveBeforeToCompare() {
    auto form = loadedForm();
    QVERIFY(!form->keptRun());
    diveDown(*form, 50);
    click(*form, "ResetButton");
    diveDown(*form, 50); // the same water and depth: nothing to compare
    QVERIFY(!form->keptRun());
    QVERIFY(!form->canRun(TeacherCommand::ClearKeptRun));
    click(*form, "ResetButton");
    form->get<shell::OptionButton>("Option2").click();
    diveDown(*form, 50);
    QCOMPARE(form->keptRun(), (dive::Form1::DiveRun{1025, 40}));
    click(*form, "ResetButton");
    form->get<shell::TextBox>("ProfMaxText").userEdit(QStringLiteral("20"));
    diveDown(*form, 50);
    QCOMPARE(form->keptRun(), (dive::Form1::DiveRun{1000, 40}));
    click(*form, "ResetButton");
    diveDown(*form, 50);
    QCOMPARE(form->keptRun(), (dive::Form1::DiveRun{1000, 40}));
    QVERIFY(form->canRun(TeacherCommand::ClearKeptRun));
    form->run(TeacherCommand::ClearKeptRun);
    QVERIFY(!form->keptRun());
}

QTEST_MAIN(TestDiveAscent)
#include "tst_dive_ascent.moc"
