// The weathers on one pressure scale and in one table, from the fixed texts of the weather table.
#include "barometerlesson.h"

#include "shell/model/translated.h"

#include <QCoreApplication>

#include <array>

namespace barometer {

namespace {

// The five units of the window's pressure boxes, in the order of the boxes.
struct Unit {
    const char* name;
    const char* PressureTexts::*text;
};
constexpr std::array<Unit, 5> Units{{
    {"mm Hg", &PressureTexts::mmHg},
    {"atm", &PressureTexts::atm},
    {"Pa", &PressureTexts::pa},
    {"mbar", &PressureTexts::mbar},
    {"torr", &PressureTexts::torr},
}};

// The weather table's texts carry a point whatever the desktop, as the boxes show them; the scale,
// its ticks and the readout write them so too, so that what a student compares on the screen reads
// alike. The table's copies and files take the desktop's separator.
constexpr QChar BoxSeparator = u'.';

} // namespace

std::unique_ptr<shell::Lesson> Form1::makeLesson() {
    return std::make_unique<BarometerLesson>(*this);
}

std::vector<shell::GraphOption> BarometerLesson::graphOptions() const {
    QStringList names;
    for (const Unit& unit : Units)
        names << QLatin1String(unit.name);
    return {{QCoreApplication::translate("Quimbrel", "Unità"), names, int(unit_)}};
}

void BarometerLesson::setGraphOption(std::size_t index, int value) {
    if (index == 0 && value >= 0 && std::size_t(value) < Units.size())
        unit_ = std::size_t(value);
}

shell::Graph BarometerLesson::graph() const {
    const Unit& unit = Units[unit_];
    shell::Graph graph;
    graph.decimalSeparator = BoxSeparator;
    graph.title = QCoreApplication::translate(
        "Quimbrel", "Le sette condizioni del tempo sulla scala della pressione");
    double low = 0, high = 0;
    for (const Weather& weather : weathers) {
        const char* text = weather.texts.*unit.text;
        const double value = QString::fromLatin1(text).toDouble(); // a point in every locale
        if (graph.scale.empty() || value < low)
            low = value;
        if (graph.scale.empty() || value > high)
            high = value;
        graph.scale.push_back({value, QString::fromLatin1(text),
                               shell::translated("Quimbrel", weather.name),
                               &weather == &form_.shownWeather(), &weather == form_.keptWeather()});
    }
    graph.left = {
        QCoreApplication::translate("Quimbrel", "Pressione [%1]").arg(QLatin1String(unit.name)),
        low, high, true};
    graph.readout = readout();
    return graph;
}

QString BarometerLesson::readout() const {
    const Unit& unit = Units[unit_];
    const Weather& shown = form_.shownWeather();
    return QStringLiteral("%1: %2 %3")
        .arg(shell::translated("Quimbrel", shown.name), QString::fromLatin1(shown.texts.*unit.text),
             QLatin1String(unit.name));
}

// The scale marks the weather on show and the one kept to compare, in the unit chosen.
QByteArray BarometerLesson::graphKey() const {
    const auto shown = &form_.shownWeather() - weathers.data();
    const auto kept = form_.keptWeather() ? form_.keptWeather() - weathers.data() : -1;
    return shell::keyOf(unit_, shown, kept);
}

// The table's rows are the weathers in their order.
int BarometerLesson::currentRow() const {
    return int(&form_.shownWeather() - weathers.data());
}

void BarometerLesson::setLive(shell::Graph& graph) const {
    graph.readout = readout();
}

// The weather table's texts are fixed.
QByteArray BarometerLesson::tableKey() const {
    return QByteArrayLiteral("weathers");
}

// The weather table's texts as the boxes show them, with their point.
shell::ValueTable BarometerLesson::table() const {
    shell::ValueTable table;
    table.title = QCoreApplication::translate(
        "Quimbrel", "Quimbrel: la pressione delle sette condizioni del tempo");
    table.headers << QCoreApplication::translate("Quimbrel", "Tempo meteorologico");
    for (const Unit& unit : Units)
        table.headers << QCoreApplication::translate("Quimbrel", "Pressione [%1]")
                             .arg(QLatin1String(unit.name));
    table.decimalSeparator = BoxSeparator;
    for (const Weather& weather : weathers) {
        QStringList row{shell::translated("Quimbrel", weather.name)};
        for (const Unit& unit : Units)
            row << QString::fromLatin1(weather.texts.*unit.text);
        table.rows.push_back(row);
    }
    return table;
}

} // namespace barometer
