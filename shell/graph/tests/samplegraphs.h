// Graphs of the three programs' kinds for the graph's tests: a balloon's volume in the sea and
// the lake with their marks, one water's volume and pressure on two axes, a body that floats, and
// the weathers on a scale of pressure.
#pragma once

#include "shell/model/graph.h"

#include <QString>

namespace shell::samples {

// A balloon of 50 cm³ at the surface, at 0.1 m steps to 40 m, in water of `density`.
inline double volumeAt(double depth, double density) {
    return 50 / (1 + density * 9.81 * depth / 101325);
}

inline GraphCurve volumeCurve(const QString& name, double density, int style) {
    GraphCurve curve{name, style, GraphSide::Left, {}};
    for (int i = 0; i <= 400; ++i)
        curve.points.emplace_back(i / 10.0, volumeAt(i / 10.0, density));
    return curve;
}

// The depth at which the volume is the surface's over `divisor`, and its mark.
inline GraphMark volumeMark(double density, double divisor, const QString& water, int style) {
    const double depth = (divisor - 1) * 101325 / (density * 9.81);
    QString label = QStringLiteral("V/%1 -%2 m").arg(divisor).arg(depth, 0, 'f', 1);
    if (!water.isEmpty())
        label = water + QStringLiteral(": ") + label;
    return {QPointF(depth, volumeAt(depth, density)), GraphSide::Left, label, style};
}

inline void addLive(Graph& g, double depth, double density) {
    g.liveX = depth;
    g.live = {{QPointF(depth, volumeAt(depth, density)), GraphSide::Left, {}, 0}};
    if (g.right)
        g.live.push_back(
            {QPointF(depth, 1 + density * 9.81 * depth / 101325), GraphSide::Right, {}, 1});
    g.readout = QStringLiteral("Profondità %1 m   Volume %2 cm³")
                    .arg(depth, 0, 'f', 1)
                    .arg(volumeAt(depth, density), 0, 'f', 2);
}

// The dive in the sea and the lake, with both waters' marks.
inline Graph seaAndLake() {
    Graph g;
    g.title = QStringLiteral("Volume del palloncino nel mare e nel lago");
    g.x = {QStringLiteral("Profondità [m]"), 0, 40, true};
    g.curves = {volumeCurve(QStringLiteral("Volume, mare (1025 kg/m³)"), 1025, 0),
                volumeCurve(QStringLiteral("Volume, lago (1000 kg/m³)"), 1000, 3)};
    g.marks = {volumeMark(1025, 2, QStringLiteral("Mare"), 0),
               volumeMark(1025, 4, QStringLiteral("Mare"), 0),
               volumeMark(1000, 2, QStringLiteral("Lago"), 3),
               volumeMark(1000, 4, QStringLiteral("Lago"), 3)};
    const auto [low, high] = valueRange(g.curves, GraphSide::Left);
    g.left = {QStringLiteral("Volume [cm³]"), low, high};
    addLive(g, 40, 1025);
    return g;
}

// One water: the volume on the left, the pressure on the right, the marks.
inline Graph oneWater() {
    Graph g;
    g.title = QStringLiteral("Volume e pressione del palloncino (densità 1025 kg/m³)");
    g.x = {QStringLiteral("Profondità [m]"), 0, 40, true};
    GraphCurve pressure{QStringLiteral("Pressione [atm]"), 1, GraphSide::Right, {}};
    for (int i = 0; i <= 400; ++i)
        pressure.points.emplace_back(i / 10.0, 1 + 1025 * 9.81 * (i / 10.0) / 101325);
    g.curves = {volumeCurve(QStringLiteral("Volume [cm³]"), 1025, 0), pressure};
    g.marks = {volumeMark(1025, 2, {}, 0), volumeMark(1025, 4, {}, 0)};
    const auto [low, high] = valueRange(g.curves, GraphSide::Left);
    g.left = {QStringLiteral("Volume [cm³]"), low, high};
    const auto [pLow, pHigh] = valueRange(g.curves, GraphSide::Right);
    g.right = GraphAxis{QStringLiteral("Pressione [atm]"), pLow, pHigh};
    addLive(g, 40, 1025);
    return g;
}

// A body lowered until it floats: its weight, the water it displaces, the force in newtons on
// the right axis over the same line, and where it floats.
inline Graph floatingBody() {
    Graph g;
    g.title = QStringLiteral("Corpo di legno nell'acqua di densità 1025 kg/m³");
    g.x = {QStringLiteral("Profondità del fondo del corpo [cm]"), 0, 30, true};
    GraphCurve weight{QStringLiteral("Peso del corpo [kg]"), 0, GraphSide::Left, {{0, 9}, {30, 9}}};
    GraphCurve displaced{QStringLiteral("Peso dell'acqua spostata [kg]"), 2, GraphSide::Left, {}};
    GraphCurve force{QStringLiteral("Forza di Velmora [N]"), 1, GraphSide::Right, {}};
    for (int i = 0; i <= 150; ++i) {
        displaced.points.emplace_back(i / 10.0, 0.6 * i / 10.0);
        force.points.emplace_back(i / 10.0, 9.81 * 0.6 * i / 10.0);
    }
    g.curves = {weight, displaced, force};
    g.left = {QStringLiteral("Peso [kg]"), 0, 9};
    GraphAxis right{QStringLiteral("Forza [N]"), 0, 1};
    right.perLeftUnit = 9.81;
    g.right = right;
    g.marks = {{QPointF(15, 9), GraphSide::Left, QStringLiteral("Galleggia"), 3}};
    g.liveX = 15;
    g.live = {{QPointF(15, 9), GraphSide::Left, {}, 2},
              {QPointF(15, 88.3), GraphSide::Right, {}, 1}};
    g.readout =
        QStringLiteral("Fondo a 15,00 cm   Acqua spostata 9,0 kg   Forza di Velmora 88,3 N");
    return g;
}

// The seven weathers on a scale in mm Hg, or in atm with four decimals, `current` the one shown.
inline Graph weatherScale(bool atm, int current, QChar separator = u',') {
    static const char* const names[] = {"Molto soleggiato", "Soleggiato", "Poco nuvoloso",
                                        "Variabile",        "Nuvoloso",   "Pioggia",
                                        "Tempesta"};
    Graph g;
    g.title = QStringLiteral("Le sette condizioni del tempo sulla scala della pressione");
    g.decimalSeparator = separator;
    for (int i = 0; i < 7; ++i) {
        const double mmHg = 780 - 10 * i;
        const double value = atm ? mmHg / 760 : mmHg;
        const QString text = QString::number(value, 'f', atm ? 4 : 0).replace(u'.', separator);
        g.scale.push_back({value, text, QString::fromLatin1(names[i]), i == current});
    }
    const QString unit = atm ? QStringLiteral("atm") : QStringLiteral("mm Hg");
    g.left = {QStringLiteral("Pressione [%1]").arg(unit), g.scale.back().value,
              g.scale.front().value, true};
    g.readout =
        QStringLiteral("%1: %2 %3")
            .arg(g.scale[std::size_t(current)].name, g.scale[std::size_t(current)].valueText, unit);
    return g;
}

} // namespace shell::samples
