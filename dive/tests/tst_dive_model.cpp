// The dive model and its tick: the first-start state, whole dives in the sea and in a lake, the
// half- and quarter-volume marks, marks switched on late, and the window's pictures and stacking.
#include "divefixture.h"

#include <QTest>

using namespace divetest;
using dive::Form1;

// Drives a loaded dive form through clicks and hand-made ticks, then checks the texts, shapes and
// stored values that result. The expected positions share one scale: the first tick of a dive
// draws the ball at 480 twips, each further tick draws it 10 twips lower, and a metre is 100
// twips. A depth of d metres is therefore drawn by tick 10 × d + 1, and the tick counts in the
// tests come from this. Each test loads its own form, so nothing carries over from one test or
// data row to the next.
class TestDiveModel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row
    // that slot adds, so the two names must change together.
    void firstStartShowsTheSurface_data();
    void firstStartShowsTheSurface();
    void wholeDiveEndsAtTheTarget_data();
    void wholeDiveEndsAtTheTarget();
    void firstTickPutsTheBallAtTheSurface();
    void lowPressureFollowsTheRadiusLaw_data();
    void lowPressureFollowsTheRadiusLaw();
    void marksArePlacedAtTheirThresholds_data();
    void marksArePlacedAtTheirThresholds();
    void marksSwitchedOnLateLandAtTheirThresholds_data();
    void marksSwitchedOnLateLandAtTheirThresholds();
    void resetForgetsTheThresholds();
    void tickStacksBallInFrontAndPictureBehind();
    void cliffPictureIsHeldByTheWindow();
};

void TestDiveModel::firstStartShowsTheSurface_data() {
    QTest::addColumn<QChar>("separator");
    // The value is wrapped in QChar because a row's types must match the declared columns exactly;
    // a bare u',' is a char16_t and would not match.
    QTest::newRow("italian") << QChar(u',');
    QTest::newRow("english") << QChar(u'.');
}

void TestDiveModel::firstStartShowsTheSurface() {
    QFETCH(QChar, separator);
    auto form = loadedForm(separator);
    QCOMPARE(text(*form, "ProfonditàText"), withSeparator("0,0", separator));
    // The leading space belongs to the expected text. Here whole numbers carry it and numbers with
    // decimals do not; the first tick turns this box into "1,00".
    QCOMPARE(text(*form, "PressioneText"), QStringLiteral(" 1"));
    QCOMPARE(text(*form, "ErreText"), withSeparator("4,92", separator));
    QCOMPARE(text(*form, "VolumeText"), withSeparator("50,00", separator));
    QCOMPARE(text(*form, "ProfMaxText"), withSeparator("40,0", separator));
    QCOMPARE(text(*form, "RhoText"), QStringLiteral(" 1025"));
    QCOMPARE(form->get<shell::ComboBox>("Combo1").text(), QStringLiteral("4"));
    QCOMPARE(timer(*form).interval(), 30);
    QVERIFY(!timer(*form).isEnabled());
    QCOMPARE(runState(*form), QStringLiteral("Ready"));

    QCOMPARE(form->MaxDepth, 40.0);
    QCOMPARE(form->Density, 1025.0);
    // QCOMPARE on doubles allows a relative difference of about one part in 10^12, so this checks
    // the volume closely but not bit for bit. Rounded to two decimals it gives the "50,00" shown
    // above.
    QCOMPARE(form->Volume, 49.99999999999984);
    QCOMPARE(form->InitialVolume, form->Volume);
    // The flags are 16-bit integers with -1 for true and 0 for false, so comparing with 1 would
    // fail. Pending stays -1 until the half or quarter volume has been reached.
    QCOMPARE(form->HalfMarkPending, std::int16_t(-1));
    QCOMPARE(form->QuarterMarkPending, std::int16_t(-1));
    QCOMPARE(form->ShowMarks, std::int16_t(0));
    for (const char* mark : {"PallaVmezzi", "PallaVquarti"})
        QVERIFY(!form->get<shell::Shape>(mark).isVisible());
    for (const char* label : {"vmezziLabel", "vquartiLabel", "vmezziText", "vquartiText"})
        QVERIFY(!form->get<shell::Label>(label).isVisible());
    // Until the first tick the ball stands where the table puts it.
    const auto& ball = form->get<shell::Shape>("Palla");
    // These differ on purpose from the values after the first tick, which draws the ball at top
    // 480 and 1000 wide.
    QCOMPARE(ball.top(), 450.f);
    QCOMPARE(ball.width(), 1005.f);
}

void TestDiveModel::wholeDiveEndsAtTheTarget_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("lake");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<double>("volumeValue"); // cm³, by the radius law with the exponent 0.33333
    // The volume is the starting 50 divided by the pressure: 50 / 5.02 gives 9.96. In the lake the
    // pressure at the same depth is lower, so the ball stays slightly larger.
    QTest::newRow("sea, italian") << QChar(u',') << false << QStringLiteral("5,02")
                                  << QStringLiteral("2,88") << QStringLiteral("9,96")
                                  << 9.956155180222934;
    QTest::newRow("lake, italian")
        << QChar(u',') << true << QStringLiteral("4,92") << QStringLiteral("2,89")
        << QStringLiteral("10,15") << 10.154507933988034;
    QTest::newRow("sea, english") << QChar(u'.') << false << QStringLiteral("5.02")
                                  << QStringLiteral("2.88") << QStringLiteral("9.96")
                                  << 9.956155180222934;
}

// Runs one dive to its end and checks both the rounded texts and the values behind them, so that
// an error hidden by rounding still shows.
void TestDiveModel::wholeDiveEndsAtTheTarget() {
    QFETCH(QChar, separator);
    QFETCH(bool, lake);
    QFETCH(QString, pressure);
    QFETCH(QString, radius);
    QFETCH(QString, volume);
    QFETCH(double, volumeValue);
    auto form = loadedForm(separator);
    if (lake)
        form->get<shell::OptionButton>("Option2").click();
    click(*form, "StartButton");
    // The target is the surface place plus the depth in twips: 480 + 40 × 100 = 4480.
    QCOMPARE(form->TargetPos, 4480);

    // Both ends of the dive are drawn: (4480 - 480) / 10 = 400 steps, plus the tick that draws the
    // surface place.
    QCOMPARE(runToEnd(*form), 401);
    QCOMPARE(text(*form, "ProfonditàText"), withSeparator("40,0", separator));
    QCOMPARE(text(*form, "PressioneText"), pressure);
    QCOMPARE(text(*form, "ErreText"), radius);
    QCOMPARE(text(*form, "VolumeText"), volume);
    QCOMPARE(form->Volume, volumeValue);
    QCOMPARE(form->Depth, 40.0);
    // A tick draws the ball and then moves the position on, so after the last tick it stands one
    // step past the target while the ball itself is at 4480.
    QCOMPARE(form->BallPos, 4490);
    QCOMPARE(runState(*form), QStringLiteral("Finished"));
    const auto& ball = form->get<shell::Shape>("Palla");
    QCOMPARE(ball.top(), 4480.f);
    QVERIFY(qAbs(ball.left() + ball.width() / 2 - 3830.f) < 0.01f); // centre line kept
    // The width shrinks with the cube root of the pressure: 1000 / 5.02^(1/3) is about 584, hence
    // the bound of 600.
    QVERIFY(ball.width() < 600.f && ball.width() == ball.height());
}

void TestDiveModel::firstTickPutsTheBallAtTheSurface() {
    auto form = loadedForm();
    click(*form, "StartButton");
    tick(*form);
    const auto& ball = form->get<shell::Shape>("Palla");
    // Left edge plus half the width, 3330 + 500, gives the centre line x = 3830 that the other
    // tests expect at every size.
    QCOMPARE(ball.left(), 3330.f);
    QCOMPARE(ball.top(), 480.f);
    QCOMPARE(ball.width(), 1000.f);
    QCOMPARE(ball.height(), 1000.f);
    QCOMPARE(text(*form, "PressioneText"), QStringLiteral("1,00"));
    QCOMPARE(form->BallPos, 490);
}

// A negative density makes the pressure fall below 1 atm and the ball grow by the radius law, for
// every pressure above zero; drawn, the ball stops at the scene's right edge, x = 5295.
void TestDiveModel::lowPressureFollowsTheRadiusLaw_data() {
    QTest::addColumn<int>("ballPos");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<int>("diameter"); // twips, rounded
    // Bare string literals are stored as QString by the row's << operator, so they fit the QString
    // columns. At density -1000 the pressure drops 0.0981 atm per metre: 1 - 9 × 0.0981 = 0.1171,
    // and the width is 1000 / 0.1171^(1/3) = 2044.
    QTest::newRow("9.0 m: 0.1171 atm") << 1380 << "0,12"
                                       << "10,06"
                                       << "426,98" << 2044;
    QTest::newRow("9.5 m: 0.068 atm") << 1430 << "0,07"
                                      << "12,06"
                                      << "734,73" << 2449;
    // Only the drawing is limited. The law would give a width of about 3260, but with the centre
    // at 3830 the widest ball that fits is 2 × (5295 - 3830) = 2930. The radius and volume texts
    // still show the unlimited values.
    QTest::newRow("9.9 m: beyond the scene's edge") << 1470 << "0,03"
                                                    << "16,06"
                                                    << " 1735" << 2930;
    QTest::newRow("10.1 m: 0.0092 atm") << 1490 << "0,01"
                                        << "23,51"
                                        << " 5440" << 2930;
}

void TestDiveModel::lowPressureFollowsTheRadiusLaw() {
    QFETCH(int, ballPos);
    QFETCH(QString, pressure);
    QFETCH(QString, radius);
    QFETCH(QString, volume);
    QFETCH(int, diameter);
    auto form = loadedForm();
    form->get<shell::TextBox>("RhoText").userEdit(QStringLiteral("-1000"));
    click(*form, "StartButton");
    // The extra tick is the one that draws 480. For position 1380 this makes 90 + 1 = 91 ticks,
    // the last of which draws the ball at 1380.
    tick(*form, (ballPos - 480) / 10 + 1);
    QCOMPARE(text(*form, "PressioneText"), pressure);
    QCOMPARE(text(*form, "ErreText"), radius);
    QCOMPARE(text(*form, "VolumeText"), volume);
    const auto& ball = form->get<shell::Shape>("Palla");
    QCOMPARE(qRound(ball.width()), diameter);
    QCOMPARE(ball.height(), ball.width());
    QCOMPARE(ball.top(), float(ballPos));
    QVERIFY(qAbs(ball.left() + ball.width() / 2 - 3830.f) < 0.01f); // centre line kept
    QVERIFY(ball.left() + ball.width() <= 5295.f);
}

// Table of marks: in which tick each mark appears, where, and with which depth label.
void TestDiveModel::marksArePlacedAtTheirThresholds_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("lake");
    QTest::addColumn<int>("halfPos");
    QTest::addColumn<QString>("halfText");
    QTest::addColumn<int>("halfLabelTop");
    QTest::addColumn<int>("quarterPos");
    QTest::addColumn<QString>("quarterText");
    QTest::addColumn<int>("quarterLabelTop");
    // The half volume needs 2 atm, which the sea reaches between 9.9 and 10.0 m. The mark belongs
    // to the first tick at or past that point, 480 + 1000 = 1480. In fresh water the same pressure
    // comes deeper, at 10.2 m. The labels sit 270 twips below the top of the half circle and 220
    // below that of the quarter circle.
    QTest::newRow("sea") << QChar(u',') << false << 1480 << "-10,0 m" << 1750 << 3470 << "-29,9 m"
                         << 3690;
    QTest::newRow("lake") << QChar(u',') << true << 1500 << "-10,2 m" << 1770 << 3540 << "-30,6 m"
                          << 3760;
    QTest::newRow("sea, english") << QChar(u'.') << false << 1480 << "-10.0 m" << 1750 << 3470
                                  << "-29.9 m" << 3690;
}

void TestDiveModel::marksArePlacedAtTheirThresholds() {
    QFETCH(QChar, separator);
    QFETCH(bool, lake);
    QFETCH(int, halfPos);
    QFETCH(QString, halfText);
    QFETCH(int, halfLabelTop);
    QFETCH(int, quarterPos);
    QFETCH(QString, quarterText);
    QFETCH(int, quarterLabelTop);
    auto form = loadedForm(separator);
    if (lake)
        form->get<shell::OptionButton>("Option2").click();
    // The marks are switched on before the dive starts, so each one should appear in the very tick
    // that reaches its threshold.
    form->get<shell::CheckBox>("Check1").click();
    QCOMPARE(form->ShowMarks, std::int16_t(-1));
    click(*form, "StartButton");

    struct Expected {
        const char *circle, *name, *depth;
        int pos, labelTop;
        QString caption;
    };
    // The half mark must come first: the loop only ticks forward, and the count for each mark
    // starts from where the one before it left the ball.
    const Expected marks[] = {
        {"PallaVmezzi", "vmezziLabel", "vmezziText", halfPos, halfLabelTop, halfText},
        {"PallaVquarti", "vquartiLabel", "vquartiText", quarterPos, quarterLabelTop, quarterText}};
    for (const Expected& m : marks) {
        const auto& circle = form->get<shell::Shape>(m.circle);
        const auto& ball = form->get<shell::Shape>("Palla");
        // The position is the place the next tick will draw. For the half mark in the sea, (1480 -
        // 480) / 10 = 100 ticks draw 480 to 1470, and the tick after them draws 1480. The quarter
        // mark then starts from 1490 and needs 198 ticks.
        tick(*form, (m.pos - form->BallPos) / 10); // up to the tick before the threshold
        QVERIFY2(!circle.isVisible(), m.circle);
        tick(*form);
        QVERIFY2(circle.isVisible(), m.circle);
        QCOMPARE(circle.top(), float(m.pos));
        // The circle is an outline of the ball at this moment, so it must be compared before
        // another tick moves and shrinks the ball.
        QCOMPARE(circle.left(), ball.left());
        QCOMPARE(circle.width(), ball.width());
        const auto& name = form->get<shell::Label>(m.name);
        const auto& depth = form->get<shell::Label>(m.depth);
        QVERIFY(name.isVisible() && depth.isVisible());
        QCOMPARE(name.left(), 3500.f);
        QCOMPARE(name.top(), float(m.labelTop));
        QCOMPARE(depth.top(), float(m.labelTop));
        QCOMPARE(depth.caption(), m.caption);
    }
    QCOMPARE(form->get<shell::Label>("vmezziText").left(), 5340.f);
    QCOMPARE(form->get<shell::Label>("vquartiText").left(), 5400.f);
    // Placed once: the rest of the dive leaves them where they are.
    runToEnd(*form);
    QCOMPARE(form->get<shell::Shape>("PallaVmezzi").top(), float(halfPos));
    QCOMPARE(form->get<shell::Label>("vquartiText").caption(), quarterText);
}

// Ticking "Visualizza" after the thresholds puts the marks where the volume first fell to a
// half and a quarter, exactly as with the marks on from the start.
void TestDiveModel::marksSwitchedOnLateLandAtTheirThresholds_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("while running, past both") << "running";
    QTest::newRow("while stopped, then Continua") << "stopped";
    QTest::newRow("after the ball went back up") << "raised";
}

// Compares two forms: one dives with the marks on from the start, the other gets them only after
// 35 m. The first serves as the reference, so no positions need to be repeated here.
void TestDiveModel::marksSwitchedOnLateLandAtTheirThresholds() {
    QFETCH(QString, how);
    auto early = loadedForm();
    early->get<shell::CheckBox>("Check1").click();
    click(*early, "StartButton");
    runToEnd(*early);

    auto late = loadedForm();
    click(*late, "StartButton");
    // 351 ticks draw 480 to 3980, past both thresholds at 10.0 and 29.9 m, with the marks still
    // off.
    tick(*late, 351); // down to 35.0 m
    if (how == u"running") {
        late->get<shell::CheckBox>("Check1").click();
    } else {
        click(*late, "StopButton");
        // At 5 m the pressure is about 1.5 atm and the volume about 33, above the half of 25. The
        // marks can then come only from the remembered thresholds, not from the ball's present
        // size.
        if (how == u"raised") // Continua then lifts the ball to 5 m, above half the volume
            late->get<shell::TextBox>("ProfMaxText").userEdit(QStringLiteral("5"));
        late->get<shell::CheckBox>("Check1").click();
        // Ticking the box while stopped draws nothing yet; the marks appear with the next tick,
        // after Continua.
        QVERIFY(!late->get<shell::Shape>("PallaVmezzi").isVisible());
        click(*late, "ContinuaButton");
    }
    // One tick must be enough to place both marks, in all three cases.
    tick(*late);
    for (const char* circle : {"PallaVmezzi", "PallaVquarti"}) {
        const auto& a = early->get<shell::Shape>(circle);
        const auto& b = late->get<shell::Shape>(circle);
        QVERIFY(b.isVisible());
        QCOMPARE(b.left(), a.left());
        QCOMPARE(b.top(), a.top());
        QCOMPARE(b.width(), a.width());
    }
    for (const char* label : {"vmezziLabel", "vquartiLabel", "vmezziText", "vquartiText"}) {
        const auto& a = early->get<shell::Label>(label);
        const auto& b = late->get<shell::Label>(label);
        QVERIFY(b.isVisible());
        QCOMPARE(b.left(), a.left());
        QCOMPARE(b.top(), a.top());
        QCOMPARE(b.caption(), a.caption());
    }
    // A fixed value as well, because comparing the two forms alone would also pass if both were
    // wrong in the same way.
    QCOMPARE(late->get<shell::Label>("vmezziText").caption(), QStringLiteral("-10,0 m"));
    QCOMPARE(late->HalfMarkPending, std::int16_t(0));
}

// Passes the thresholds with the marks off, resets, and dives again with the marks on. If the
// first dive's thresholds were kept, the half mark would show up too early in the second.
void TestDiveModel::resetForgetsTheThresholds() {
    auto form = loadedForm();
    click(*form, "StartButton");
    tick(*form, 351); // past both thresholds, marks off
    click(*form, "StopButton");
    click(*form, "ResetButton");
    form->get<shell::CheckBox>("Check1").click();
    click(*form, "StartButton");
    tick(*form, 50); // 4.9 m: the new dive has not reached a half yet
    QVERIFY(!form->get<shell::Shape>("PallaVmezzi").isVisible());
    QCOMPARE(form->HalfMarkPending, std::int16_t(-1));
    // Together with the 50 ticks before, this makes 101, and the last of them draws 480 + 1000 =
    // 1480, exactly the half threshold.
    tick(*form, 51);
    QCOMPARE(form->get<shell::Shape>("PallaVmezzi").top(), 1480.f);
}

// The stacking list runs from front to back. Graphical and windowed controls are looked up
// separately: the ball must become the first of the graphical ones and the picture the last of the
// windowed ones.
void TestDiveModel::tickStacksBallInFrontAndPictureBehind() {
    auto form = loadedForm();
    // Held by reference, so that the two lookups below see the new order after the tick.
    const auto& stack = form->stack(nullptr);
    auto firstGraphical = [&] {
        return *std::find_if(stack.begin(), stack.end(),
                             [](const shell::Control* c) { return shell::isGraphical(c->kind()); });
    };
    // Searches from the back, so the first match is the windowed control furthest behind. Both
    // lookups dereference their result at once and need at least one control of the kind.
    auto lastWindowed = [&] {
        return *std::find_if(stack.rbegin(), stack.rend(),
                             [](const shell::Control* c) { return shell::isWindowed(c->kind()); });
    };
    // The order before the tick is checked too; without it the test could pass even if the tick
    // changed nothing.
    QCOMPARE(firstGraphical()->name(), QStringLiteral("vquartiText"));
    QCOMPARE(lastWindowed()->name(), QStringLiteral("Frame3"));
    click(*form, "StartButton");
    tick(*form);
    QCOMPARE(firstGraphical()->name(), QStringLiteral("Palla"));
    QCOMPARE(lastWindowed()->name(), QStringLiteral("Picture1"));
}

// The cliff picture: white sky above row 23, pure cyan water from it, the dark red cliff meeting
// the water about 55 pixels from the left and about 130 at the bottom.
void TestDiveModel::cliffPictureIsHeldByTheWindow() {
    auto form = loadedForm();
    const QImage cliff = form->get<shell::PictureBox>("Picture1").picture();
    QCOMPARE(cliff.size(), QSize(185, 300));
    const QColor cyan(0, 255, 255);
    // The cliff has two close shades of dark red, and either one counts.
    auto isCliffRed = [](QColor c) {
        return (c.red() == 132 || c.red() == 123) && c.green() == 0 && c.blue() == 0;
    };
    // Rows 22 and 23 in the rightmost column, well clear of the cliff, lie on either side of the
    // waterline.
    QCOMPARE(cliff.pixelColor(184, 22), QColor(Qt::white));
    QCOMPARE(cliff.pixelColor(184, 23), cyan);
    QCOMPARE(cliff.pixelColor(184, 299), cyan);
    // The sample points lie on either side of the cliff's edge: x = 50 and 60 around 55 near the
    // surface, x = 110 and 150 around 130 near the bottom.
    QVERIFY(isCliffRed(cliff.pixelColor(50, 24)));
    QCOMPARE(cliff.pixelColor(60, 24), cyan);
    QVERIFY(isCliffRed(cliff.pixelColor(110, 298)));
    QCOMPARE(cliff.pixelColor(150, 298), cyan);
}

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestDiveModel)
#include "tst_dive_model.moc"
