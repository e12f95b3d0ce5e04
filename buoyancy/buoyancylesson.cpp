// The lowering's graph and table, sampled at the places a run passes through, 10 twips apart,
// with the immersion and the number text of the tick.
#include "buoyancylesson.h"

#include "buoyancylaws.h"
#include "lowering.h"
#include "materials.h"

#include "shell/model/translated.h"

#include <QCoreApplication>

namespace buoyancy {

using namespace lowering;

namespace {

// The scene read at the scale its weights imply: the boxes show a body 1605 x 1095 twips, fully
// under water, displacing 1605 x 1095 / 10^8 m³ of water, so a twip is 0.1 mm of a body 1 m
// thick, and 100 twips make a centimetre.
constexpr double TwipsPerCentimetre = 100;

// Curve styles, the same in every graph of the programs.
constexpr int WeightStyle = 0;
constexpr int ForceStyle = 1;
constexpr int DisplacedStyle = 2;
constexpr int EndStyle = 3;

} // namespace

std::unique_ptr<shell::Lesson> Form1::makeLesson() {
    return std::make_unique<BuoyancyLesson>(*this);
}

BuoyancyLesson::BuoyancyLesson(const Form1& form)
    : form_(form), body_(form.get<shell::Shape>("Corpo")),
      material_(form.get<shell::ComboBox>("Combo2")),
      displaced_(form.get<shell::TextBox>("PesoAcquaSpostText")),
      force_(form.get<shell::TextBox>("ForzaVelmoraText")) {}

double BuoyancyLesson::depthOfBottom(float top) const {
    return (double(bottomOf(top, body_.height())) - form_.WaterTop) / TwipsPerCentimetre;
}

shell::Graph BuoyancyLesson::graph() const {
    shell::Graph graph;
    graph.decimalSeparator = form_.numbers().separator();
    graph.title =
        QCoreApplication::translate("Velmora", "Corpo di %1 nell'acqua di densità %2 kg/m³")
            .arg(materialName(), densityText());
    graph.x = {QCoreApplication::translate("Velmora", "Profondità del fondo del corpo [cm]"), 0,
               (WaterBottom - WaterSurface) / TwipsPerCentimetre, true};
    const double weight = kilograms(form_.BodyWeight);
    shell::GraphCurve body{QCoreApplication::translate("Velmora", "Peso del corpo [kg]"),
                           WeightStyle,
                           shell::GraphSide::Left,
                           {{graph.x.from, weight}, {graph.x.to, weight}}};
    shell::GraphCurve displaced = displacedCurve(
        form_.WaterDensity, QCoreApplication::translate("Velmora", "Peso dell'acqua spostata [kg]"),
        DisplacedStyle);
    shell::GraphCurve force{QCoreApplication::translate("Velmora", "Forza di Velmora [N]"),
                            ForceStyle,
                            shell::GraphSide::Right,
                            {}};
    for (const QPointF& p : displaced.points)
        force.points.emplace_back(p.x(), newtons(p.y()));
    graph.curves = {body, displaced, force};
    addKeptRun(graph);
    const auto [low, high] = shell::valueRange(graph.curves, shell::GraphSide::Left);
    graph.left = {QCoreApplication::translate("Velmora", "Peso [kg]"), low, high};
    shell::GraphAxis right{QCoreApplication::translate("Velmora", "Forza [N]"), 0, 1};
    right.perLeftUnit = Gravity;
    graph.right = right;

    const RunEnd end =
        runFromStart(body_.width(), body_.height(), form_.WaterDensity, form_.BodyWeight);
    graph.marks.push_back({QPointF(depthOfBottom(end.top), kilograms(end.displaced)),
                           shell::GraphSide::Left,
                           end.floats ? QCoreApplication::translate("Velmora", "Galleggia")
                                      : QCoreApplication::translate("Velmora", "Sul fondo"),
                           EndStyle});
    addLivePoint(graph);
    return graph;
}

// The weight of the displaced water at every place of a run from the start, until the body's
// lower edge is on the bottom, in water of `density`.
shell::GraphCurve BuoyancyLesson::displacedCurve(double density, const QString& name,
                                                 int style) const {
    shell::GraphCurve displaced{name, style, shell::GraphSide::Left, {{0, 0}}};
    for (float top = float(BodyStartTop);; top = lowered(top)) {
        const Immersion at = immersionAt(top, body_.width(), body_.height(), form_.WaterTop,
                                         density, form_.BodyWeight);
        if (at.inWater)
            displaced.points.emplace_back(depthOfBottom(top), kilograms(at.displaced));
        if (at.atBottom)
            break;
    }
    return displaced;
}

// The run kept to compare, faded: its body's weight where that differs, and the water it
// displaced where the water differs.
void BuoyancyLesson::addKeptRun(shell::Graph& graph) const {
    const std::optional<Form1::LoweringRun>& kept = form_.keptRun();
    if (!kept)
        return;
    if (kept->bodyWeight != form_.BodyWeight || kept->material != material_.listIndex()) {
        const double weight = kilograms(kept->bodyWeight);
        shell::GraphCurve body{
            QCoreApplication::translate("Velmora", "Confronto: peso del corpo di %1 [kg]")
                .arg(materialNameAt(kept->material)),
            WeightStyle,
            shell::GraphSide::Left,
            {{graph.x.from, weight}, {graph.x.to, weight}}};
        body.kept = true;
        graph.curves.push_back(std::move(body));
    }
    if (kept->waterDensity != form_.WaterDensity) {
        shell::GraphCurve displaced =
            displacedCurve(kept->waterDensity,
                           QCoreApplication::translate(
                               "Velmora", "Confronto: acqua spostata, densità %1 kg/m³ [kg]")
                               .arg(form_.numbers().wholeOrOneDecimal(kept->waterDensity)),
                           DisplacedStyle);
        displaced.kept = true;
        graph.curves.push_back(std::move(displaced));
    }
}

// The curves and the mark come from the body, its material and weight, the water and the run
// kept to compare.
QByteArray BuoyancyLesson::graphKey() const {
    const Form1::LoweringRun kept = form_.keptRun().value_or(Form1::LoweringRun{-1, -1, -1});
    return shell::keyOf(materialName(), form_.BodyWeight, tableKey(), kept.material,
                        kept.bodyWeight, kept.waterDensity);
}

// The material picked in the list, whose rows are in the list's order.
int BuoyancyLesson::currentRow() const {
    const int picked = material_.listIndex();
    return picked >= 0 && std::size_t(picked) < materials.size() ? picked : -1;
}

void BuoyancyLesson::setLive(shell::Graph& graph) const {
    graph.liveX.reset();
    graph.live.clear();
    graph.readout.clear();
    addLivePoint(graph);
}

// The five materials' rows come from the body's size and the water.
QByteArray BuoyancyLesson::tableKey() const {
    return shell::keyOf(body_.width(), body_.height(), form_.WaterTop, form_.WaterDensity,
                        form_.numbers().separator());
}

// Where the body hangs now, once its lower edge is in the water, with the displaced water and the
// force as their boxes show them: what the last tick wrote (the body's weight once it floats),
// which a change of water or material leaves standing until the next tick.
void BuoyancyLesson::addLivePoint(shell::Graph& graph) const {
    const Immersion at = immersionAt(body_.top(), body_.width(), body_.height(), form_.WaterTop,
                                     form_.WaterDensity, form_.BodyWeight);
    if (!at.inWater) {
        graph.readout = QCoreApplication::translate("Velmora", "Il corpo non è ancora in acqua");
        return;
    }
    const shell::NumberText& numbers = form_.numbers();
    const double depth = depthOfBottom(body_.top());
    const QString displaced = displaced_.text().trimmed();
    const QString force = force_.text().trimmed();
    graph.liveX = depth;
    if (const std::optional<double> kg = numbers.textToNumber(displaced))
        graph.live.push_back({QPointF(depth, *kg), shell::GraphSide::Left, {}, DisplacedStyle});
    if (const std::optional<double> n = numbers.textToNumber(force))
        graph.live.push_back({QPointF(depth, *n), shell::GraphSide::Right, {}, ForceStyle});
    graph.readout =
        QCoreApplication::translate("Velmora",
                                    "Fondo a %1 cm   Acqua spostata %2 kg   Forza di Velmora %3 N")
            .arg(numbers.formatPattern(depth, shell::Pattern::TwoDecimals), displaced, force);
}

// The five materials in the window's water: fully under water, and where a run from the start
// ends with the boxes it leaves.
shell::ValueTable BuoyancyLesson::table() const {
    const shell::NumberText& numbers = form_.numbers();
    shell::ValueTable table;
    table.title = QCoreApplication::translate(
                      "Velmora", "Velmora: i cinque materiali nell'acqua di densità %1 kg/m³")
                      .arg(densityText());
    table.headers = {QCoreApplication::translate("Velmora", "Materiale"),
                     QCoreApplication::translate("Velmora", "Peso corpo [kg]"),
                     QCoreApplication::translate("Velmora", "Acqua spostata, tutto immerso [kg]"),
                     QCoreApplication::translate("Velmora", "Forza di Velmora, tutto immerso [N]"),
                     QCoreApplication::translate("Velmora", "Galleggia"),
                     QCoreApplication::translate("Velmora", "Fondo a fine corsa [cm]"),
                     QCoreApplication::translate("Velmora", "Acqua spostata a fine corsa [kg]"),
                     QCoreApplication::translate("Velmora", "Forza di Velmora a fine corsa [N]")};
    table.decimalSeparator = numbers.separator();
    const float underWater = float(WaterSurface); // the body's top on the surface: all of it in
    for (const Material& m : materials) {
        const double full = kilograms(immersionAt(underWater, body_.width(), body_.height(),
                                                  form_.WaterTop, form_.WaterDensity, m.bodyWeight)
                                          .displaced);
        const RunEnd end =
            runFromStart(body_.width(), body_.height(), form_.WaterDensity, m.bodyWeight);
        const double shown = kilograms(end.displaced);
        table.rows.push_back({
            shell::translated("Velmora", m.name),
            numbers.formatPattern(kilograms(m.bodyWeight), shell::Pattern::OneDecimal),
            valueText(numbers, full),
            valueText(numbers, newtons(full)),
            end.floats ? QCoreApplication::translate("Velmora", "sì")
                       : QCoreApplication::translate("Velmora", "no"),
            numbers.formatPattern(depthOfBottom(end.top), shell::Pattern::TwoDecimals),
            valueText(numbers, shown),
            valueText(numbers, newtons(shown)),
        });
    }
    return table;
}

QString BuoyancyLesson::materialName() const {
    return material_.text();
}

QString BuoyancyLesson::materialNameAt(int entry) {
    return entry >= 0 && std::size_t(entry) < materials.size()
               ? shell::translated("Velmora", materials[std::size_t(entry)].name)
               : QString();
}

QString BuoyancyLesson::densityText() const {
    return form_.numbers().wholeOrOneDecimal(form_.WaterDensity);
}

} // namespace buoyancy
