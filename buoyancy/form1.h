// Form1, the buoyancy window: the lowering model's four fields, the tick that sinks the body into
// the tank, and the handlers of the material, water, density, speed and run controls.
#pragma once

#include "shell/model/form.h"
#include "shell/model/numbertext.h"

#include <optional>

namespace buoyancy {

class Form1 : public shell::Form {
public:
    explicit Form1(const shell::NumberText& numbers = shell::NumberText::system());

    // The lowering model.
    double WaterTop = 0;       // twips, y of the water surface
    double WaterDensity = 0;   // kg/m³
    double WeightArrowEnd = 0; // twips, the weight arrow's tip with the body at its start
    double BodyWeight = 0;     // 1/100 kg

    // The teacher's commands: a step of a stopped run, and forgetting the run kept to compare.
    bool offers(shell::TeacherCommand command) const override;
    bool canRun(shell::TeacherCommand command) const override;
    void run(shell::TeacherCommand command) override;

    // The body and the water a run lowered, as the graph drew it.
    struct LoweringRun {
        int material = -1;       // its entry in the material list, named in the language of now
        double bodyWeight = 0;   // 1/100 kg
        double waterDensity = 0; // kg/m³
        bool operator==(const LoweringRun&) const = default;
    };
    // The run before the last Start that lowered another body or into other water, which the
    // graph keeps to compare until the teacher clears it.
    const std::optional<LoweringRun>& keptRun() const { return kept_; }

    // The number text of the boxes, which the graph and the table of values write with too.
    const shell::NumberText& numbers() const { return numbers_; }
    // The graph and the table of values of this tank.
    std::unique_ptr<shell::Lesson> makeLesson() override;

private:
    void bindHandlers();

    // Commands.
    void formLoad();
    void materialClick();
    void seaClick();
    void lakeClick();
    void chooseWater(const shell::OptionButton& option, double density, const char* text);
    void densityChange();
    void speedClick();
    void startClick();
    void stopClick();
    void resetClick();
    void aboutClick();
    void showBodyWeight();
    void drawWeightShaft();
    void drawWeightHeads();
    void drawWeightHead(shell::Line& head, double side);
    double bodyOffset() const;

    // The tick and its parts.
    void tick();
    void step();
    LoweringRun runNow() const;
    void keepRunBeforeStart();
    void lowerScene();
    void endRun();
    bool focusIsOnRunButton() const;
    void showDisplacedWater(double displaced);
    void drawUpthrustShaft(double displaced);
    void drawUpthrustHead(shell::Line& head, double side);

    const shell::NumberText& numbers_;
    shell::FormSlot about_;
    std::optional<LoweringRun> ranWith_; // what the last tick lowered
    std::optional<LoweringRun> kept_;

    shell::Timer& Timer1;
    shell::CommandButton& StartButton;
    shell::CommandButton& StopButton;
    shell::CommandButton& ContinuaButton;
    shell::CommandButton& ResetButton;
    shell::CommandButton& About;
    shell::ComboBox& Combo1;
    shell::ComboBox& Combo2;
    shell::OptionButton& Option1;
    shell::OptionButton& Option2;
    shell::TextBox& RhoText;
    shell::TextBox& PesoCorpoText;
    shell::TextBox& PesoAcquaSpostText;
    shell::TextBox& ForzaVelmoraText;
    shell::Shape& Corpo;
    shell::Line& Cima;
    shell::Line& CimaTesa;
    shell::Image& CimaLenta;
    shell::Line& ArrowPeso;
    shell::Line& ArrowPesoR;
    shell::Line& ArrowPesoL;
    shell::Line& ArrowVelmora;
    shell::Line& ArrowVelmoraR;
    shell::Line& ArrowVelmoraL;
};

} // namespace buoyancy
