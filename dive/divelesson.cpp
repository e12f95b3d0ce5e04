// The dive's graph and table, sampled at the ball positions a dive passes through, 0.1 m apart,
// with the radius law and the number text of the tick.
#include "divelesson.h"

#include "diveconstants.h"
#include "divelaws.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dive {

namespace {

constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

// Curve styles, the same in every graph of the programs.
constexpr int VolumeStyle = 0;
constexpr int PressureStyle = 1;
constexpr int LakeVolumeStyle = 3;
constexpr int KeptVolumeStyle = VolumeStyle; // faded: the same quantity, of another dive

// The two marks, by the fraction of the surface volume they stand for.
struct MarkKind {
    const char* name;
    double divisor;
};
constexpr MarkKind MarkKinds[] = {{"V/2", 2}, {"V/4", 4}};

// A whole metre's row also where a fraction of a metre ends the dive.
constexpr std::int32_t TwipsPerWholeMetre = std::int32_t(TwipsPerMetre);

} // namespace

std::unique_ptr<shell::Lesson> Form1::makeLesson() {
    return std::make_unique<DiveLesson>(*this);
}

std::vector<shell::GraphOption> DiveLesson::graphOptions() const {
    return {{QCoreApplication::translate("Corvalen", "Mare e lago"), {}, bothWaters_ ? 1 : 0}};
}

void DiveLesson::setGraphOption(std::size_t index, int value) {
    if (index == 0)
        bothWaters_ = value != 0;
}

shell::Graph DiveLesson::graph() const {
    shell::Graph graph;
    graph.decimalSeparator = form_.numbers().separator();
    const std::optional<Form1::DiveRun>& kept = form_.keptRun();
    graph.x = {QCoreApplication::translate("Corvalen", "Profondità [m]"), 0,
               kept ? std::max(form_.MaxDepth, kept->maxDepth) : form_.MaxDepth, true};
    if (bothWaters_) {
        graph.title =
            QCoreApplication::translate("Corvalen", "Volume del palloncino nel mare e nel lago");
        graph.curves.push_back(
            volumeCurve(SeaDensity,
                        QCoreApplication::translate("Corvalen", "Volume, mare (%1 kg/m³)")
                            .arg(densityText(SeaDensity)),
                        VolumeStyle, form_.MaxDepth));
        graph.curves.push_back(
            volumeCurve(LakeDensity,
                        QCoreApplication::translate("Corvalen", "Volume, lago (%1 kg/m³)")
                            .arg(densityText(LakeDensity)),
                        LakeVolumeStyle, form_.MaxDepth));
        addMarks(graph, SeaDensity, VolumeStyle, QCoreApplication::translate("Corvalen", "Mare"));
        addMarks(graph, LakeDensity, LakeVolumeStyle,
                 QCoreApplication::translate("Corvalen", "Lago"));
    } else {
        graph.title = QCoreApplication::translate(
                          "Corvalen", "Volume e pressione del palloncino (densità %1 kg/m³)")
                          .arg(densityText(form_.Density));
        graph.curves.push_back(volumeCurve(form_.Density,
                                           QCoreApplication::translate("Corvalen", "Volume [cm³]"),
                                           VolumeStyle, form_.MaxDepth));
        graph.curves.push_back(pressureCurve());
        if (form_.ShowMarks)
            addMarks(graph, form_.Density, VolumeStyle);
    }
    addKeptRun(graph);
    const auto [low, high] = shell::valueRange(graph.curves, shell::GraphSide::Left);
    graph.left = {QCoreApplication::translate("Corvalen", "Volume [cm³]"), low, high};
    if (!bothWaters_) {
        const auto [pLow, pHigh] = shell::valueRange(graph.curves, shell::GraphSide::Right);
        graph.right = shell::GraphAxis{QCoreApplication::translate("Corvalen", "Pressione [atm]"),
                                       pLow, pHigh};
    }
    addLivePoint(graph);
    return graph;
}

// The dive kept to compare, faded, where it differs from the one drawn: its volume curve, named
// with its water and depth.
void DiveLesson::addKeptRun(shell::Graph& graph) const {
    const std::optional<Form1::DiveRun>& kept = form_.keptRun();
    if (!kept || (!bothWaters_ && *kept == Form1::DiveRun{form_.Density, form_.MaxDepth}))
        return;
    shell::GraphCurve curve = volumeCurve(
        kept->density,
        QCoreApplication::translate("Corvalen", "Confronto: volume a %1 kg/m³ fino a %2 m")
            .arg(densityText(kept->density), form_.numbers().wholeOrOneDecimal(kept->maxDepth)),
        KeptVolumeStyle, kept->maxDepth);
    curve.kept = true;
    graph.curves.push_back(std::move(curve));
}

// The curves, axes and marks come from the water, the dive's depth, the balloon, the switches and
// the dive kept to compare.
QByteArray DiveLesson::graphKey() const {
    const Form1::DiveRun kept = form_.keptRun().value_or(Form1::DiveRun{-1, -1});
    return shell::keyOf(form_.Density, form_.MaxDepth, form_.SurfacePressure, form_.InitialRadius,
                        form_.ShowMarks, bothWaters_, form_.numbers().separator(), kept.density,
                        kept.maxDepth);
}

void DiveLesson::setLive(shell::Graph& graph) const {
    graph.liveX.reset();
    graph.live.clear();
    graph.readout.clear();
    addLivePoint(graph);
}

QByteArray DiveLesson::tableKey() const {
    return shell::keyOf(form_.Density, form_.MaxDepth, form_.SurfacePressure, form_.InitialRadius,
                        form_.numbers().separator());
}

shell::GraphCurve DiveLesson::volumeCurve(double density, const QString& name, int style,
                                          double maxDepth) const {
    shell::GraphCurve curve{name, style, shell::GraphSide::Left, {}};
    const std::int32_t target = ballPosAt(maxDepth);
    for (std::int32_t pos = SurfaceTop; pos <= target; pos += StepTwips) {
        const double depth = depthAt(pos);
        const std::optional<Balloon> balloon =
            balloonAt(pressureAt(density, depth), form_.SurfacePressure, form_.InitialRadius);
        curve.points.emplace_back(depth, balloon ? balloon->volume : NoValue);
    }
    return curve;
}

shell::GraphCurve DiveLesson::pressureCurve() const {
    shell::GraphCurve curve{QCoreApplication::translate("Corvalen", "Pressione [atm]"),
                            PressureStyle,
                            shell::GraphSide::Right,
                            {}};
    const std::int32_t target = ballPosAt(form_.MaxDepth);
    for (std::int32_t pos = SurfaceTop; pos <= target; pos += StepTwips) {
        const double depth = depthAt(pos);
        const double pressure = pressureAt(form_.Density, depth);
        curve.points.emplace_back(depth, std::isfinite(pressure) ? pressure : NoValue);
    }
    return curve;
}

// At the depths where the window places its marks, labelled as the window labels them, after the
// water's name where two waters are drawn.
void DiveLesson::addMarks(shell::Graph& graph, double density, int style,
                          const QString& water) const {
    const std::int32_t target = ballPosAt(form_.MaxDepth);
    for (const MarkKind& kind : MarkKinds) {
        const std::optional<std::int32_t> pos = markPosition(density, kind.divisor, target);
        if (!pos)
            continue;
        const double depth = depthAt(*pos);
        const std::optional<Balloon> balloon =
            balloonAt(pressureAt(density, depth), form_.SurfacePressure, form_.InitialRadius);
        if (!balloon)
            continue;
        QString label = QStringLiteral("%1 -%2 m").arg(QLatin1String(kind.name), oneDecimal(depth));
        if (!water.isEmpty())
            label = water + QStringLiteral(": ") + label;
        graph.marks.push_back(
            {QPointF(depth, balloon->volume), shell::GraphSide::Left, label, style});
    }
}

// The moment as the value boxes show it: what the last tick wrote, which a change of water after
// it leaves standing until the next tick. The point's depth is the model's, its pressure the
// box's, its volume the last one the tick computed.
void DiveLesson::addLivePoint(shell::Graph& graph) const {
    const QString depth = boxText(depthBox_, "ProfonditàText");
    const QString pressure = boxText(pressureBox_, "PressioneText");
    const QString volume = boxText(volumeBox_, "VolumeText");
    graph.liveX = form_.Depth;
    graph.readout =
        QStringList{QCoreApplication::translate("Corvalen", "Profondità %1 m").arg(depth),
                    QCoreApplication::translate("Corvalen", "Pressione %1 atm").arg(pressure),
                    QCoreApplication::translate("Corvalen", "Volume %1 cm³").arg(volume)}
            .join(QStringLiteral("   "));
    if (const QString growth = form_.growthText(); !growth.isEmpty())
        graph.readout += QStringLiteral("   ") + growth;
    if (const std::optional<double> shown = form_.numbers().textToNumber(pressure);
        shown && !bothWaters_)
        graph.live.push_back(
            {QPointF(form_.Depth, *shown), shell::GraphSide::Right, {}, PressureStyle});
    graph.live.push_back(
        {QPointF(form_.Depth, form_.Volume), shell::GraphSide::Left, {}, VolumeStyle});
}

QString DiveLesson::boxText(const shell::TextBox*& box, const char* name) const {
    if (!box)
        box = &form_.get<shell::TextBox>(name);
    return box->text().trimmed();
}

// One row a whole metre from the surface to the maximum depth, the maximum depth itself, and
// the half- and quarter-volume depths, in the order of depth.
shell::ValueTable DiveLesson::table() const {
    shell::ValueTable table;
    table.title = QCoreApplication::translate(
                      "Corvalen", "Corvalen: il palloncino a ogni metro (densità %1 kg/m³)")
                      .arg(densityText(form_.Density));
    table.headers = {QCoreApplication::translate("Corvalen", "Profondità [m]"),
                     QCoreApplication::translate("Corvalen", "Pressione [atm]"),
                     QCoreApplication::translate("Corvalen", "Raggio [cm]"),
                     QCoreApplication::translate("Corvalen", "Volume [cm³]"),
                     QCoreApplication::translate("Corvalen", "Segno")};
    table.decimalSeparator = form_.numbers().separator();

    const std::int32_t target = ballPosAt(form_.MaxDepth);
    QHash<std::int32_t, QStringList> marks;
    for (const MarkKind& kind : MarkKinds)
        if (const auto pos = markPosition(form_.Density, kind.divisor, target))
            marks[*pos] << QLatin1String(kind.name);
    for (const std::int32_t pos : rowPositions()) {
        const double depth = depthAt(pos);
        const double pressure = pressureAt(form_.Density, depth);
        const std::optional<Balloon> balloon =
            balloonAt(pressure, form_.SurfacePressure, form_.InitialRadius);
        table.rows.push_back({
            oneDecimal(depth),
            std::isfinite(pressure) ? twoDecimals(pressure) : QString(),
            balloon ? balloonText(form_.numbers(), balloon->radius) : QString(),
            balloon ? balloonText(form_.numbers(), balloon->volume) : QString(),
            marks.value(pos).join(QStringLiteral(", ")),
        });
    }
    return table;
}

// The ball positions of the table's rows, in the order of depth.
std::vector<std::int32_t> DiveLesson::rowPositions() const {
    const std::int32_t target = ballPosAt(form_.MaxDepth);
    std::vector<std::int32_t> positions;
    for (std::int32_t pos = SurfaceTop; pos <= target; pos += TwipsPerWholeMetre)
        positions.push_back(pos);
    positions.push_back(target);
    for (const MarkKind& kind : MarkKinds)
        if (const auto pos = markPosition(form_.Density, kind.divisor, target))
            positions.push_back(*pos);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// The deepest row not below the depth shown: the whole metre passed, or a mark's depth, going down
// or up. The rows are worked out once a table.
int DiveLesson::currentRow() const {
    if (const QByteArray key = tableKey(); key != rowsKey_) {
        rowsKey_ = key;
        rows_ = rowPositions();
    }
    const std::int32_t pos = ballPosAt(form_.Depth);
    const auto after = std::upper_bound(rows_.begin(), rows_.end(), pos);
    return after == rows_.begin() ? -1 : int(after - rows_.begin()) - 1;
}

QString DiveLesson::oneDecimal(double value) const {
    return form_.numbers().formatPattern(value, shell::Pattern::OneDecimal);
}

QString DiveLesson::twoDecimals(double value) const {
    return form_.numbers().formatPattern(value, shell::Pattern::TwoDecimals);
}

QString DiveLesson::densityText(double density) const {
    return form_.numbers().wholeOrOneDecimal(density);
}

} // namespace dive
