// Corvalen's commands: the run-state table, Reset, the speed table, sea and lake, typing into the
// maximum-depth and density boxes (garbage and pressures that leave no radius included), "?".
#include "divefixture.h"

#include "shell/model/application.h"

#include <QTest>

#include <cmath>

using namespace divetest;
using dive::Form1;

// Qt Test runs the private slots in order and calls a test once per row of its _data partner. Each
// test loads its own form, so no dive or setting passes from one to the next; only the application
// title set for the About test is global. Tests work by clicks, typed texts and hand-fed ticks,
// then read boxes and fields. Tick n of a dive shows (n - 1) × 0.1 m, because the first tick shows
// the surface; 100 ticks therefore mean 9.9 m.
class TestDiveCommands : public QObject {
    Q_OBJECT
private slots:
    void runStatesFollowTheButtons_data();
    void runStatesFollowTheButtons();
    void resetFromFinishedReturnsToTheSurface();
    void resetReadsTheBoxesAndKeepsTheSettings();
    void shallowDiveTakesElevenTicks();
    void maxDepthTakesEffectAtStartAndContinua();
    void speedSetsTheInterval_data();
    void speedSetsTheInterval();
    void waterChoiceSetsTheDensity();
    void typedMaxDepth_data();
    void typedMaxDepth();
    void densityTypedDuringADive();
    void unreadableDensityKeepsTheLastGoodValue_data();
    void unreadableDensityKeepsTheLastGoodValue();
    void lowPressureKeepsTheBallSane_data();
    void lowPressureKeepsTheBallSane();
    void aboutOpensTheDialog();
};

// Each letter is a click: S Start, T Stop, C Continua, R Reset, E ticks to the end of the run.
void TestDiveCommands::runStatesFollowTheButtons_data() {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("state");
    QTest::newRow("opened") << ""
                            << "Ready";
    QTest::newRow("start") << "S"
                           << "Running";
    QTest::newRow("stop") << "ST"
                          << "Stopped";
    QTest::newRow("continua") << "STC"
                              << "Running";
    // E needs a running dive, so in these rows it follows an S or a C, never a T.
    QTest::newRow("end of the dive") << "SE"
                                     << "Finished";
    QTest::newRow("end after continua") << "STCE"
                                        << "Finished";
    QTest::newRow("reset when ready") << "R"
                                      << "Ready";
    QTest::newRow("reset when stopped") << "STR"
                                        << "Ready";
    QTest::newRow("reset when finished") << "SER"
                                         << "Ready";
    QTest::newRow("a new dive after reset") << "SERS"
                                            << "Running";
    // The second S, the C and the R must all do nothing: Reset works when ready, stopped or
    // finished, but not during a dive.
    QTest::newRow("disabled buttons ignored while running") << "SSCR"
                                                            << "Running";
    // After the end only Reset leads on; Start is ignored too, which is why the row above needs
    // its R before the second S.
    QTest::newRow("disabled buttons ignored when finished") << "SESTC"
                                                            << "Finished";
    QTest::newRow("disabled buttons ignored when ready") << "TC"
                                                         << "Ready";
}

void TestDiveCommands::runStatesFollowTheButtons() {
    QFETCH(QString, clicks);
    QFETCH(QString, state);
    auto form = loadedForm();
    // A letter without a case would be skipped silently, so a new kind of step needs its case here
    // as well as in the rows.
    for (QChar c : clicks) {
        switch (c.unicode()) {
        case 'S':
            click(*form, "StartButton");
            break;
        case 'T':
            click(*form, "StopButton");
            break;
        case 'C':
            click(*form, "ContinuaButton");
            break;
        case 'R':
            click(*form, "ResetButton");
            break;
        case 'E':
            runToEnd(*form);
            break;
        }
    }
    QCOMPARE(runState(*form), state);
    // The timer must run in the Running state and in no other; a state text that is right over a
    // timer left on would still fail here.
    QCOMPARE(timer(*form).isRunning(), state == u"Running");
}

void TestDiveCommands::resetFromFinishedReturnsToTheSurface() {
    auto form = loadedForm();
    // The marks have to be switched on before the dive; otherwise the checks that Reset hides them
    // would pass without proving anything.
    form->get<shell::CheckBox>("Check1").click();
    click(*form, "StartButton");
    runToEnd(*form);
    // The default dive goes to 40 m, past the quarter-volume depth of sea water (29,9 m), so this
    // mark is on screen before Reset has to clear it.
    QVERIFY(form->get<shell::Shape>("PallaVquarti").isVisible());

    click(*form, "ResetButton");
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("0,0"));
    // Reset writes the surface pressure as a bare 1 with a leading space, unlike the two decimals
    // a tick writes ("1,00"). The comparison is exact, so the space counts.
    QCOMPARE(text(*form, "PressioneText"), QStringLiteral(" 1"));
    QCOMPARE(text(*form, "ErreText"), QStringLiteral("4,92"));
    QCOMPARE(text(*form, "VolumeText"), QStringLiteral("50,00"));
    for (const char* mark : {"PallaVmezzi", "PallaVquarti"})
        QVERIFY(!form->get<shell::Shape>(mark).isVisible());
    for (const char* label : {"vmezziLabel", "vquartiLabel", "vmezziText", "vquartiText"})
        QVERIFY(!form->get<shell::Label>(label).isVisible());
    // These 16-bit flags hold true as -1, not 1, so the comparison is with -1.
    QCOMPARE(form->HalfMarkPending, std::int16_t(-1));
    // The ball's surface place: top 480 is depth 0, and each metre below adds 100 units.
    const auto& ball = form->get<shell::Shape>("Palla");
    QCOMPARE(ball.left(), 3330.f);
    QCOMPARE(ball.top(), 480.f);
    QCOMPARE(ball.width(), 1000.f);
    QCOMPARE(ball.height(), 1000.f);
    QCOMPARE(runState(*form), QStringLiteral("Ready"));

    // A second dive must begin from the top: the position is 480 again and the first tick shows
    // 0,0, not a depth carried over from the finished run.
    click(*form, "StartButton");
    QCOMPARE(form->BallPos, 480);
    tick(*form);
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("0,0"));
}

// Reset touches neither the speed, the water, the marks switch nor the boxes it reads back.
void TestDiveCommands::resetReadsTheBoxesAndKeepsTheSettings() {
    auto form = loadedForm(u'.');
    // The water is chosen before the density is typed, because clicking a water button writes its
    // own density into the box and would overwrite the 1010.
    form->get<shell::OptionButton>("Option2").click();
    form->get<shell::ComboBox>("Combo1").pick(0);
    form->get<shell::CheckBox>("Check1").click();
    auto& maxDepth = form->get<shell::TextBox>("ProfMaxText");
    maxDepth.userEdit(QStringLiteral("12.5"));
    maxDepth.userEndEdit();
    form->get<shell::TextBox>("RhoText").userEdit(QStringLiteral("1010"));
    click(*form, "StartButton");
    tick(*form, 20);
    click(*form, "StopButton");
    form->MaxDepth = 3; // the fields are taken back from what the boxes show
    form->Density = 1;
    click(*form, "ResetButton");
    // 12.5 and 1010 can only come from the boxes, since the fields were just set to 3 and 1.
    QCOMPARE(form->MaxDepth, 12.5);
    QCOMPARE(form->Density, 1010.0);
    QCOMPARE(text(*form, "ProfMaxText"), QStringLiteral("12.5"));
    QCOMPARE(timer(*form).interval(), 10);
    QCOMPARE(form->get<shell::ComboBox>("Combo1").text(), QStringLiteral("6"));
    QVERIFY(form->get<shell::OptionButton>("Option2").value());
    QCOMPARE(form->ShowMarks, std::int16_t(-1));
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("0.0"));
    // InitParams alone leaves the ball where it is: only Reset puts it back.
    click(*form, "StartButton");
    // Thirty ticks bring the ball to 2.9 m, away from the surface, so a call that did move it back
    // would be noticed.
    tick(*form, 30);
    const float top = form->get<shell::Shape>("Palla").top();
    form->InitParams(1);
    QCOMPARE(form->get<shell::Shape>("Palla").top(), top);
}

void TestDiveCommands::shallowDiveTakesElevenTicks() {
    auto form = loadedForm();
    auto& maxDepth = form->get<shell::TextBox>("ProfMaxText");
    maxDepth.userEdit(QStringLiteral("1"));
    maxDepth.userEndEdit();
    click(*form, "StartButton");
    // The target is 480 + 1 × 100 = 580.
    QCOMPARE(form->TargetPos, 580);
    // Depths 0,0 to 1,0 in steps of 0.1 are eleven values, one per tick, the surface included.
    QCOMPARE(runToEnd(*form), 11);
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("1,0"));
    QCOMPARE(runState(*form), QStringLiteral("Finished"));
}

// A maximum depth typed during a dive waits for Start or Continua; one below the depth reached
// ends the resumed dive on its first tick, with the ball lifted to it.
void TestDiveCommands::maxDepthTakesEffectAtStartAndContinua() {
    auto form = loadedForm();
    auto& maxDepth = form->get<shell::TextBox>("ProfMaxText");
    click(*form, "StartButton");
    tick(*form, 150); // 14.9 m
    maxDepth.userEdit(QStringLiteral("10"));
    maxDepth.userEndEdit();
    // The field follows the box at once, but the target still stands for the 40 m the dive began
    // with: 480 + 40 × 100 = 4480.
    QCOMPARE(form->MaxDepth, 10.0);
    QCOMPARE(form->TargetPos, 4480);
    tick(*form);
    QCOMPARE(runState(*form), QStringLiteral("Running"));
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("15,0"));

    click(*form, "StopButton");
    click(*form, "ContinuaButton");
    // Continua takes the new maximum: 480 + 10 × 100 = 1480. The ball is at 480 + 15 × 100 = 1980,
    // already below it.
    QCOMPARE(form->TargetPos, 1480);
    QCOMPARE(form->BallPos, 1980);
    tick(*form);
    QCOMPARE(runState(*form), QStringLiteral("Finished"));
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("10,0"));
    QCOMPARE(form->get<shell::Shape>("Palla").top(), 1480.f);
}

// The entries are listed from fastest to slowest, so the list index, not the number shown, gives
// the interval: 10 × (index + 1) ms, and "6" at index 0 is 10 ms.
void TestDiveCommands::speedSetsTheInterval_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("interval");
    QTest::newRow("6") << 0 << 10;
    QTest::newRow("5") << 1 << 20;
    QTest::newRow("4") << 2 << 30;
    QTest::newRow("3") << 3 << 40;
    QTest::newRow("2") << 4 << 50;
    QTest::newRow("1") << 5 << 60;
}

void TestDiveCommands::speedSetsTheInterval() {
    QFETCH(int, entry);
    QFETCH(int, interval);
    auto form = loadedForm();
    click(*form, "StartButton");
    // The speed is changed in mid-dive at 0.4 m; the timer must take the new interval without
    // stopping.
    tick(*form, 5);
    form->get<shell::ComboBox>("Combo1").pick(entry);
    QCOMPARE(timer(*form).interval(), interval);
    QVERIFY(timer(*form).isRunning());
    tick(*form); // the step stays 0.1 m
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("0,5"));
}

void TestDiveCommands::waterChoiceSetsTheDensity() {
    auto form = loadedForm();
    auto& sea = form->get<shell::OptionButton>("Option1");
    auto& lake = form->get<shell::OptionButton>("Option2");
    auto& density = form->get<shell::TextBox>("RhoText");
    lake.click();
    QCOMPARE(density.text(), QStringLiteral("1000"));
    QCOMPARE(form->Density, 1000.0);
    density.userEdit(QStringLiteral("1020"));
    // Typing a density leaves the water choice alone, so the button can stay selected while the
    // box holds another value.
    QVERIFY(lake.value());
    QCOMPARE(form->Density, 1020.0);
    lake.click(); // the selected button, clicked again, writes its water back
    QCOMPARE(density.text(), QStringLiteral("1000"));
    QCOMPARE(form->Density, 1000.0);
    sea.click();
    QCOMPARE(density.text(), QStringLiteral("1025"));
    QCOMPARE(form->Density, 1025.0);
}

// Successive texts typed into the maximum-depth box (written with ','), whether the edit then
// ends, and what the box, MaxDepth and the target of the next Start hold.
void TestDiveCommands::typedMaxDepth_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("endEdit");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("maxDepth");
    QTest::addColumn<int>("target");
    // One case, written with ','. The target is not stored, as it follows from maxDepth.
    struct Row {
        const char* name;
        // Whole box contents one after another, not single keys: {"2", "25"} is the box after each
        // digit.
        QStringList typed;
        bool endEdit;
        // A value outside 1 to 40 is rewritten on the edit itself, one inside only when the edit
        // ends. The limit is tested before rounding: 40,04 becomes "40,0" at once, while 12,34
        // stays until Tab.
        const char* box;
        // The readable value, held to 1 to 40 and rounded to one decimal (12,25 gives 12.3).
        // Unreadable text leaves the last good one, which is 40 on a new form.
        double maxDepth;
    };
    const Row rows[] = {
        {"25 typed digit by digit", {"2", "25"}, false, "25", 25},
        {"25 and Tab", {"2", "25"}, true, "25,0", 25},
        {"55 is clamped at once", {"5", "55"}, false, "40,0", 40},
        {"just over 40", {"4", "40", "40,", "40,0", "40,04"}, false, "40,0", 40},
        {"0 is clamped at once", {"0"}, false, "1,0", 1},
        {"below 1", {"0", "0,5"}, false, "1,0", 1},
        {"negative", {"-", "-3"}, false, "1,0", 1},
        {"1 stays as typed", {"1"}, false, "1", 1},
        {"1 and Tab", {"1"}, true, "1,0", 1},
        {"40 stays as typed", {"4", "40"}, false, "40", 40},
        {"12,34 rounds as shown", {"1", "12", "12,", "12,3", "12,34"}, false, "12,34", 12.3},
        {"12,34 and Tab", {"1", "12", "12,", "12,3", "12,34"}, true, "12,3", 12.3},
        {"12,25 and Tab", {"12,25"}, true, "12,3", 12.3},
        {"emptied", {""}, false, "", 40},
        {"emptied and Tab", {""}, true, "40,0", 40},
        {"letters", {"", "a", "ab"}, false, "ab", 40},
        {"letters and Tab", {"", "a", "ab"}, true, "40,0", 40},
        {"garbage after a good value", {"", "8", "8x"}, true, "8,0", 8},
        {"two separators", {"8,", "8,,"}, true, "8,0", 8},
    };
    // Every row runs once per decimal separator; the ", en" suffix keeps the two row names apart.
    for (QChar separator : {QChar(u','), QChar(u'.')}) {
        for (const Row& row : rows) {
            QStringList typed;
            for (const QString& t : row.typed)
                typed << QString(t).replace(u',', separator);
            const QString name = QString::fromLatin1(row.name) + (separator == u',' ? "" : ", en");
            // The target is rounded, not cut, since a depth such as 12.3 has no exact double: 12.3
            // × 100 + 480 gives 1710.
            QTest::newRow(qPrintable(name))
                << separator << typed << row.endEdit << withSeparator(row.box, separator)
                << row.maxDepth << int(std::lround(row.maxDepth * 100 + 480));
        }
    }
}

void TestDiveCommands::typedMaxDepth() {
    QFETCH(QChar, separator);
    QFETCH(QStringList, typed);
    QFETCH(bool, endEdit);
    QFETCH(QString, box);
    QFETCH(double, maxDepth);
    QFETCH(int, target);
    auto form = loadedForm(separator);
    auto& maxDepthBox = form->get<shell::TextBox>("ProfMaxText");
    for (const QString& t : typed)
        maxDepthBox.userEdit(t);
    if (endEdit)
        maxDepthBox.userEndEdit();
    QCOMPARE(maxDepthBox.text(), box);
    QCOMPARE(form->MaxDepth, maxDepth);
    // Start comes after the box and field checks, because only Start turns the maximum depth into
    // a target.
    click(*form, "StartButton");
    QCOMPARE(form->TargetPos, target);
    QVERIFY(form->MaxDepth >= 1 && form->MaxDepth <= 40);
}

void TestDiveCommands::densityTypedDuringADive() {
    auto form = loadedForm(u'.');
    click(*form, "StartButton");
    tick(*form, 100); // 9.9 m
    // Sea water at 9.9 m: 1025 × 9.81 × 9.9 / 100000 + 1 = 1.995, shown as 2.00.
    QCOMPARE(text(*form, "PressioneText"), QStringLiteral("2.00"));
    form->get<shell::TextBox>("RhoText").userEdit(QStringLiteral("2000"));
    QCOMPARE(form->Density, 2000.0);
    tick(*form); // 10.0 m: 2000 × 9.81 × 10 / 100000 + 1
    QCOMPARE(text(*form, "PressioneText"), QStringLiteral("2.96"));
    QVERIFY(form->get<shell::OptionButton>("Option1").value());
}

void TestDiveCommands::unreadableDensityKeepsTheLastGoodValue_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("emptied") << "";
    QTest::newRow("a lone minus") << "-";
    QTest::newRow("letters") << "abc";
    QTest::newRow("other separator") << "1025.5";
    QTest::newRow("beyond any double") << QString(400, u'9');
    // Densities count only from -100000 to 100000, both ends included. These last rows are
    // readable numbers or nearly so, yet are refused like letters.
    QTest::newRow("just past the largest") << "100000,01";
    QTest::newRow("just past the most negative") << "-100001";
    QTest::newRow("a 1 and 300 zeros") << "1" + QString(300, u'0');
    QTest::newRow("near the largest double") << "17" + QString(307, u'0');
}

void TestDiveCommands::unreadableDensityKeepsTheLastGoodValue() {
    QFETCH(QString, typed);
    auto form = loadedForm();
    auto& density = form->get<shell::TextBox>("RhoText");
    density.userEdit(QStringLiteral("1010"));
    click(*form, "StartButton");
    // The 101st tick is at 10.0 m, so the tick after the bad text is at 10.1 m.
    tick(*form, 101);
    density.userEdit(typed);
    QCOMPARE(density.text(), typed);
    QCOMPARE(form->Density, 1010.0);
    tick(*form); // 10.1 m in water of 1010
    // 1010 × 9.81 × 10.1 / 100000 + 1 = 2.0007. Sea water would give 2,02 and a density of 0 would
    // give 1,00, so the text shows which density was used.
    QCOMPARE(text(*form, "PressioneText"), QStringLiteral("2,00"));
    click(*form, "StopButton");
    click(*form, "ResetButton");
    // Reset reads the box again, finds nothing usable and keeps 1010; the bad text stays in the
    // box.
    QCOMPARE(form->Density, 1010.0);
    QCOMPARE(density.text(), typed);
}

// Densities for which the pressure at 10 m falls low, to zero or below: the value boxes show only
// numbers and the ball stays inside the scene.
void TestDiveCommands::lowPressureKeepsTheBallSane_data() {
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<bool>("ballKept");
    // ballKept says whether the tick to 10 m leaves radius, volume and ball as they were at 9.9 m.
    // Here it is false: without density the pressure is 1 again and the ball returns to its
    // surface size.
    QTest::newRow("zero: the ball keeps its size") << "0"
                                                   << "1,00" << false;
    QTest::newRow("negative, half an atmosphere") << "-500"
                                                  << "0,51" << false;
    QTest::newRow("tiny positive pressure") << "-1000"
                                            << "0,02" << false;
    // The pressure is still positive, about 0.0001, but counts as none: the limit lies above zero,
    // somewhere below the 0.019 of the row before.
    QTest::newRow("too near zero for the boxes") << "-1019,2661"
                                                 << "0,00" << true;
    QTest::newRow("exactly zero") << "-1019,367991845056"
                                  << "0,00" << true;
    // 1 - 60000 × 9.81 × 10 / 100000 = -57.86. The pressure box shows the negative value even
    // though the ball ignores it.
    QTest::newRow("negative pressure") << "-60000"
                                       << "-57,86" << true;
    QTest::newRow("most negative density") << "-100000"
                                           << "-97,10" << true;
}

void TestDiveCommands::lowPressureKeepsTheBallSane() {
    QFETCH(QString, density);
    QFETCH(QString, pressure);
    QFETCH(bool, ballKept);
    auto form = loadedForm();
    const auto& ball = form->get<shell::Shape>("Palla");
    click(*form, "StartButton");
    tick(*form, 100); // 9.9 m
    // Taken at 9.9 m in sea water, the last values before the odd density acts.
    const QString radius = text(*form, "ErreText");
    const QString volume = text(*form, "VolumeText");
    const float left = ball.left(), width = ball.width();

    form->get<shell::TextBox>("RhoText").userEdit(density);
    tick(*form, 1); // 10.0 m
    QCOMPARE(text(*form, "PressioneText"), pressure);
    if (ballKept) {
        QCOMPARE(text(*form, "ErreText"), radius);
        QCOMPARE(text(*form, "VolumeText"), volume);
        QCOMPARE(ball.left(), left);
        QCOMPARE(ball.width(), width);
    } else {
        QVERIFY(text(*form, "ErreText") != radius);
    }
    QCOMPARE(ball.top(), 1480.f); // the ball still shows the depth
    // 100 + 1 + 299 = 400 ticks, one short of the 401 a 40 m dive takes, so the dive is still
    // running for the return to sea water.
    tick(*form, 299); // down to 39.9 m, where every one of these densities leaves no radius
    // Reading the boxes back as numbers catches texts such as "nan" or "inf", which a comparison
    // with one fixed value would not cover.
    const shell::NumberText numbers(u',');
    for (const char* box : {"ProfonditàText", "PressioneText", "ErreText", "VolumeText"})
        QVERIFY2(numbers.textToNumber(text(*form, box)).has_value(), box);
    QVERIFY(std::isfinite(ball.width()) && ball.width() > 0 && ball.width() <= 2930);
    // The scene's sides, 2365 and 5295, are 2930 apart and centred on 3830, the middle of the ball
    // at the surface (3330 + 1000 / 2).
    QVERIFY(ball.left() >= 2365 && ball.left() + ball.width() <= 5295);
    QCOMPARE(ball.width(), ball.height());

    // Back to sea water: the last tick sizes the ball by the law again.
    form->get<shell::TextBox>("RhoText").userEdit(QStringLiteral("1025"));
    // Tick 401 reaches 40,0 m and ends the dive. A ball kept at an old size must recover here: the
    // pressure is 5.02 and the radius 2,88.
    tick(*form);
    QCOMPARE(runState(*form), QStringLiteral("Finished"));
    QCOMPARE(text(*form, "ProfonditàText"), QStringLiteral("40,0"));
    QCOMPARE(text(*form, "ErreText"), QStringLiteral("2,88"));
}

void TestDiveCommands::aboutOpensTheDialog() {
    // The title is set before the dialog opens, because its caption is made from it.
    shell::app().title = QStringLiteral("Corvalen");
    auto form = loadedForm();
    click(*form, "About");
    // The slot outlasts the dialog it holds, so it can be asked after the close; the references
    // into the dialog are not used once cmdOK has unloaded it.
    const shell::FormSlot& slot = form->aboutDialog();
    QVERIFY(slot.isLoaded());
    const shell::Form& about = *slot.form();
    QCOMPARE(about.caption(), QStringLiteral("About Corvalen"));
    const QStringList lines = about.get<shell::ListBox>("List1").entries;
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[1], QStringLiteral("della Corvalen su un "));
    QCOMPARE(lines[3], QStringLiteral("a profondità crescenti."));
    const auto& emblem = about.get<shell::PictureBox>("Picture1");
    QCOMPARE(emblem.picture().size(), QSize(109, 121));
    QCOMPARE(emblem.left(), 420.f);
    QCOMPARE(emblem.height(), 1875.f);
    about.get<shell::CommandButton>("cmdOK").click();
    QVERIFY(!slot.isLoaded());
    click(*form, "About");
    // A second load, not the first dialog shown again.
    QCOMPARE(slot.loadCount(), 2);
}

// The .moc included after this holds the meta-object code for the Q_OBJECT class declared in this
// source; without it the test would not link.
QTEST_MAIN(TestDiveCommands)
#include "tst_dive_commands.moc"
