// Form1, Corvalen's main window: the dive model's fields, InitParams, the tick of Timer1 and the
// handlers of the run controls, the parameter controls, the marks switch and the "?" button.
#pragma once

#include "shell/model/form.h"
#include "shell/model/numbertext.h"

#include <cstdint>
#include <optional>

namespace dive {

class Form1 : public shell::Form {
public:
    explicit Form1(const shell::NumberText& numbers = shell::NumberText::system());

    // The dive model. The three flags hold -1 for true and 0 for false.
    double InitialRadius = 0;   // m
    double Volume = 0;          // cm³
    double Density = 0;         // kg/m³
    double SurfacePressure = 0; // atm
    double MaxDepth = 0;        // m, from 1 to 40
    std::int32_t BallPos = 0;   // twips: the ball's top edge, 480 at the surface
    std::int32_t TargetPos = 0; // twips: the ball position that ends the run
    double Depth = 0;           // m
    double InitialVolume = 0;   // cm³
    std::int16_t HalfMarkPending = 0;
    std::int16_t QuarterMarkPending = 0;
    std::int16_t ShowMarks = 0;
    // The ascent back to the surface, which a teacher runs after the dive: -1 while the run goes
    // up, with the depth it began at and the volume there (0 until its first tick).
    std::int16_t Ascending = 0;
    double AscentDepth = 0;  // m
    double AscentVolume = 0; // cm³

    // Puts the model and the value boxes back to the surface; Restart 0 is the first start,
    // any other value a reset.
    void InitParams(std::int16_t Restart);

    // The about dialog that "?" opens.
    const shell::FormSlot& aboutDialog() const { return about_; }

    // The teacher's commands: the ascent, once the dive has reached its depth or while it is
    // stopped below the surface; a step of a stopped run; forgetting the dive kept to compare.
    bool offers(shell::TeacherCommand command) const override;
    bool canRun(shell::TeacherCommand command) const override;
    void run(shell::TeacherCommand command) override;
    // Where an ascent has reached the surface, by how much the volume grew on the way up: "volume
    // 5,0 volte quello a 40 m"; else empty.
    QString growthText() const;

    // The water and the depth a dive ran with, as the graph drew its curve.
    struct DiveRun {
        double density = 0;  // kg/m³
        double maxDepth = 0; // m
        bool operator==(const DiveRun&) const = default;
    };
    // The dive before the last Start that ran with other water or to another depth, which the
    // graph keeps to compare until the teacher clears it.
    const std::optional<DiveRun>& keptRun() const { return kept_; }

    // The number text of the boxes, which the graph and the table of values write with too.
    const shell::NumberText& numbers() const { return numbers_; }
    // The graph and the table of values of this dive.
    std::unique_ptr<shell::Lesson> makeLesson() override;

protected:
    void languageChanged() override;

private:
    // Where a volume threshold was first reached in this dive, so that a mark switched on late
    // still lands at its own depth.
    struct ThresholdPlace {
        bool reached = false;
        double left = 0, top = 0, diameter = 0; // twips
        double depth = 0;                       // m
    };
    // One of the two marks: its circle, its "V/2" or "V/4" label and its depth label.
    struct Mark {
        shell::Shape& circle;
        shell::Label& nameLabel;
        shell::Label& depthLabel;
        std::int16_t& pending;
        double volumeDivisor; // 2 for the half mark, 4 for the quarter mark
        double labelDrop;     // twips below the mark's depth for both labels
        ThresholdPlace place = {};
    };

    void Ascent();
    void Step();
    void Form_Load();
    void Timer1_Timer();
    void StartButton_Click();
    void StopButton_Click();
    void ContinuaButton_Click();
    void ResetButton_Click();
    void Option1_Click();
    void Option2_Click();
    void describeWater();
    void RhoText_Change();
    void ProfMaxText_Change();
    void ProfMaxText_LostFocus();
    void Combo1_Click();
    void Check1_Click();
    void About_Click();

    void connectHandlers();
    void firstStartParams();
    void readRunBoxes();
    void runBoxesReadForAscent();
    void keepRunBeforeStart();
    bool isStopped() const;
    bool crossesOnTheWayUp(const Mark& mark) const;
    double maxDepthFromBox() const;
    double readBoxOr(const shell::TextBox& box, double fallback) const;
    double densityFromBox() const;
    void takeWrittenMaxDepth();
    void takeTypedMaxDepth();
    void writeMaxDepthBox(const QString& text);
    std::optional<double> radiusAndVolume(double pressure);
    void moveBall(double radius);
    void recordThreshold(Mark& mark, double left, double diameter);
    bool placeIfDue(Mark& mark);
    QString passMarks(double depthBefore);
    void hideMarks();
    void endRun();
    QString marksSaid() const;
    QString markSaid(const Mark& mark) const;
    static QString joinedNotes(const QStringList& notes);
    bool focusIsOnRunButton() const;
    QString oneDecimal(double value) const;
    QString twoDecimals(double value) const;

    shell::NumberText numbers_;
    bool programWritesMaxDepth_ = false;
    std::optional<DiveRun> ranWith_; // what the last tick's dive ran with
    std::optional<DiveRun> kept_;
    QString tickPassed_; // the marks the last tick reached, as said

    shell::PictureBox& Picture1;
    shell::CommandButton& StartButton;
    shell::CommandButton& StopButton;
    shell::CommandButton& ContinuaButton;
    shell::CommandButton& ResetButton;
    shell::CommandButton& About;
    shell::Timer& Timer1;
    shell::Shape& Palla;
    shell::TextBox& ProfonditàText;
    shell::TextBox& PressioneText;
    shell::TextBox& ErreText;
    shell::TextBox& VolumeText;
    shell::TextBox& ProfMaxText;
    shell::TextBox& RhoText;
    shell::OptionButton& Option1;
    shell::OptionButton& Option2;
    shell::ComboBox& Combo1;
    shell::CheckBox& Check1;
    Mark half_;
    Mark quarter_;
    shell::FormSlot about_;
};

} // namespace dive
