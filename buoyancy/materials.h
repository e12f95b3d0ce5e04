// The fixed tables of the parameter controls: the five materials, the two waters and the speeds.
#pragma once

#include <QCoreApplication>

#include <array>

namespace buoyancy {

struct Material {
    const char* name;
    double bodyWeight;     // 1/100 kg
    double weightArrowEnd; // twips, the weight arrow's tip with the body at its start
};

// In the order of the material list. Iron weighs 20,0 kg: heavier than the 18,0 kg of sea water
// (17,6 kg of lake water) the whole body displaces, so it sinks to the bottom as iron does; its
// weight arrow keeps its length.
constexpr std::array<Material, 5> materials{{
    {QT_TRANSLATE_NOOP("Velmora", "polistirolo"), 250, 1990},
    {QT_TRANSLATE_NOOP("Velmora", "plastica"), 600, 2190},
    {QT_TRANSLATE_NOOP("Velmora", "legno"), 900, 2290},
    {QT_TRANSLATE_NOOP("Velmora", "ferro"), 2000, 2520},
    {QT_TRANSLATE_NOOP("Velmora", "piombo"), 2500, 2750},
}};

struct Water {
    double density;      // kg/m³
    const char* boxText; // written into the density box
};

constexpr Water seaWater{1025, "1025"};
constexpr Water lakeWater{1000, "1000"};

struct Speed {
    const char* entry;
    int interval; // ms between ticks
};

// In the order of the speed selector: a higher number sinks the body faster.
constexpr std::array<Speed, 6> speeds{{
    {"6", 10},
    {"5", 20},
    {"4", 30},
    {"3", 40},
    {"2", 50},
    {"1", 200},
}};

} // namespace buoyancy
