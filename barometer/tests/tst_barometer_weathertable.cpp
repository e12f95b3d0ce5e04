// The weather table against the physics it draws and against the window it is drawn in: the
// mercury bottoms stay put, the magnified top sits on its scale tick, the basin rises as the tube
// falls, and every pressure text is the pressure of its row.
#include "barometer/form1.h"
#include "barometer/weathertable.h"

#include <QTest>

using barometer::Weather;
using barometer::weathers;

class TestWeatherTable : public QObject {
    Q_OBJECT
private slots:
    void listEntriesAreTheWeatherNames();
    void rowRules_data();
    void rowRules();
    void pressureTexts_data();
    void pressureTexts();
};

namespace {

constexpr int PressureOfFirstRow = 780; // mmHg
constexpr int PressureStep = 10;        // mmHg from one row to the next

int pressureOf(int row) {
    return PressureOfFirstRow - PressureStep * row;
}

void addRowColumns() {
    QTest::addColumn<int>("row");
    for (int k = 0; k < int(weathers.size()); ++k)
        QTest::newRow(weathers[k].name) << k;
}

// The height of the scale tick labelled `mmHg`, found through its label (120 twips above it).
std::optional<float> tickOf(const barometer::Form1& form, int mmHg) {
    for (const auto& control : form.controls()) {
        if (control->kind() != shell::Kind::Label)
            continue;
        const auto& label = static_cast<const shell::Label&>(*control);
        if (label.caption() != QString::number(mmHg))
            continue;
        const float y = label.top() + 120;
        for (const auto& other : form.controls()) {
            const auto* tick = dynamic_cast<const shell::Line*>(other.get());
            if (tick && tick->x1() == 4800 && tick->y1() == y && tick->y2() == y)
                return y;
        }
    }
    return std::nullopt;
}

} // namespace

void TestWeatherTable::listEntriesAreTheWeatherNames() {
    barometer::Form1 form;
    QStringList names;
    for (const Weather& w : weathers)
        names << QString::fromUtf8(w.name);
    QCOMPARE(form.get<shell::ComboBox>("ComboMeteo").entries, names);
}

void TestWeatherTable::rowRules_data() {
    addRowColumns();
}

void TestWeatherTable::rowRules() {
    QFETCH(int, row);
    const Weather& w = weathers[row];
    barometer::Form1 form;
    const auto& basin = form.get<shell::Shape>("Shape2");

    QCOMPARE(w.tube.top + w.tube.height, 5.265e3f);
    QCOMPARE(w.tube.top, 765.f + 130.f * row);

    const std::optional<float> tick = tickOf(form, pressureOf(row));
    QVERIFY2(tick, "the magnified scale has a tick for this pressure");
    QCOMPARE(w.magnified.top, *tick);
    QCOMPARE(w.magnified.top + w.magnified.height, 4.650e3f);

    // The basin's surface rises 30 twips for each 10 mmHg by which the column falls, and stays
    // above the basin's outline and inside its walls.
    QCOMPARE(w.basin.top + w.basin.height, 5.580e3f);
    QCOMPARE(basin.top() - w.basin.top, 30.f + 30.f * row);
    QVERIFY(w.basin.top >= form.get<shell::Line>("Line1").y1());
    QVERIFY(w.basin.top >= form.get<shell::Line>("Line2").y1());

    QCOMPARE(w.arrowWidth, 8 - row);
}

void TestWeatherTable::pressureTexts_data() {
    addRowColumns();
}

// atm is p / 760, Pa is p × 101325 / 760 and mbar that Pa value / 100, rounded to nearest.
void TestWeatherTable::pressureTexts() {
    QFETCH(int, row);
    const barometer::PressureTexts& t = weathers[row].texts;
    const int p = pressureOf(row);
    const double pascal = p * 101325.0 / 760.0;
    QCOMPARE(QString(t.mmHg), QString::number(p));
    QCOMPARE(QString(t.torr), QString::number(p));
    QCOMPARE(QString(t.atm), QString::number(p / 760.0, 'f', 4));
    QCOMPARE(QString(t.pa), QString::number(pascal, 'f', 2));
    QCOMPARE(QString(t.mbar), QString::number(pascal / 100.0, 'f', 2));
}

QTEST_GUILESS_MAIN(TestWeatherTable)
#include "tst_barometer_weathertable.moc"
