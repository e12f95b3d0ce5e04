// The handlers of Corvalen's controls: Start, Stop, Continua and Reset with the run state they
// form, sea or lake, the density and maximum-depth boxes, the speed, the marks switch and "?".
#include "form1.h"

#include "diveconstants.h"
#include "divelaws.h"

#include <QCoreApplication>

#include <cmath>

namespace dive {

namespace {

// Not more than 1 gives 1, 40 or more gives 40.
double clampedMaxDepth(double depth) {
    if (!(depth > ShallowestMaxDepth))
        depth = ShallowestMaxDepth;
    if (depth >= DeepestMaxDepth)
        depth = DeepestMaxDepth;
    return depth;
}

bool isWithinMaxDepths(double depth) {
    return depth >= ShallowestMaxDepth && depth <= DeepestMaxDepth;
}

} // namespace

void Form1::StartButton_Click() {
    StopButton.setEnabled(true);
    StartButton.setEnabled(false);
    ResetButton.setEnabled(false);
    Ascending = 0;
    readRunBoxes();
    keepRunBeforeStart();
    Timer1.setEnabled(true);
    setFocus(StopButton);
}

void Form1::StopButton_Click() {
    Timer1.setEnabled(false);
    StopButton.setEnabled(false);
    ResetButton.setEnabled(true);
    ContinuaButton.setEnabled(true);
    setFocus(ContinuaButton);
    announceValues(marksSaid());
}

void Form1::ContinuaButton_Click() {
    StopButton.setEnabled(true);
    StartButton.setEnabled(false);
    ResetButton.setEnabled(false);
    ContinuaButton.setEnabled(false);
    readRunBoxes();
    Timer1.setEnabled(true);
    setFocus(StopButton);
}

void Form1::ResetButton_Click() {
    InitParams(1);
    Palla.setHeight(shell::toSingle(SurfaceDiameter));
    Palla.setWidth(shell::toSingle(SurfaceDiameter));
    Palla.setTop(shell::toSingle(SurfaceTop));
    Palla.setLeft(shell::toSingle(SurfaceLeft));
    StopButton.setEnabled(false);
    StartButton.setEnabled(true);
    ContinuaButton.setEnabled(false);
    setFocus(StartButton);
}

// The end of a run hands the focus to Reset when it was on a run button (the teacher's next
// press); a focus that the user put elsewhere, into a parameter box, stays there.
bool Form1::focusIsOnRunButton() const {
    const shell::Control* focused = focusedControl();
    return focused == &StartButton || focused == &StopButton || focused == &ContinuaButton ||
           focused == &ResetButton;
}

// Both positions come from what the boxes show: the run starts or resumes at the depth shown and
// ends at the maximum depth shown, or at the surface in the ascent.
void Form1::readRunBoxes() {
    MaxDepth = maxDepthFromBox();
    TargetPos = Ascending ? SurfaceTop : ballPosAt(MaxDepth);
    BallPos = ballPosAt(readBoxOr(ProfonditàText, Depth));
}

// The maximum depth as the box will show it once the edit ends; the model's value while the box
// holds no number.
double Form1::maxDepthFromBox() const {
    const std::optional<double> typed = numbers_.textToNumber(ProfMaxText.text());
    if (!typed)
        return MaxDepth;
    return *numbers_.textToNumber(oneDecimal(clampedMaxDepth(*typed)));
}

void Form1::Option1_Click() {
    if (Option1.value()) {
        Density = SeaDensity;
        RhoText.setText(QStringLiteral("1025"));
    }
    describeWater();
}

// The cliff's picture is the same by the sea and by the lake; what a screen reader says of it
// names the water chosen.
void Form1::describeWater() {
    Picture1.setDescription(Option2.value() ? QCoreApplication::translate("Corvalen", "sul lago")
                                            : QCoreApplication::translate("Corvalen", "sul mare"));
}

// The cliff's description in the language of now.
void Form1::languageChanged() {
    describeWater();
}

void Form1::Option2_Click() {
    if (Option2.value()) {
        Density = LakeDensity;
        RhoText.setText(QStringLiteral("1000"));
    }
    describeWater();
}

// Applies at once, during a dive too. A text that is no number (an emptied box, letters, or
// digits beyond any double) keeps the last good density and stays as typed.
void Form1::RhoText_Change() {
    Density = densityFromBox();
}

// The density the box holds, or the model's while it holds no number or an absurd one, which
// would give pressures no box can show.
double Form1::densityFromBox() const {
    const std::optional<double> typed = numbers_.textToNumber(RhoText.text());
    if (!typed || !(std::abs(*typed) <= LargestDensity))
        return Density;
    return *typed;
}

void Form1::ProfMaxText_Change() {
    if (programWritesMaxDepth_)
        takeWrittenMaxDepth();
    else
        takeTypedMaxDepth();
}

// The program's own writes: read, clamp and rewrite in the one-decimal form. The rewrite raises
// this handler once more, which finds the same text and stops.
void Form1::takeWrittenMaxDepth() {
    const std::optional<double> written = numbers_.textToNumber(ProfMaxText.text());
    if (!written)
        return;
    MaxDepth = clampedMaxDepth(*written);
    writeMaxDepthBox(oneDecimal(MaxDepth));
}

// The user's typing: the box is left alone while it holds a number from 1 to 40 (or no number),
// so that "25" can be typed digit by digit; a number outside is replaced at once.
void Form1::takeTypedMaxDepth() {
    const std::optional<double> typed = numbers_.textToNumber(ProfMaxText.text());
    if (!typed)
        return;
    MaxDepth = maxDepthFromBox();
    if (!isWithinMaxDepths(*typed))
        writeMaxDepthBox(oneDecimal(MaxDepth));
}

// The edit is over: the box shows the value that the model holds.
void Form1::ProfMaxText_LostFocus() {
    writeMaxDepthBox(oneDecimal(MaxDepth));
}

void Form1::writeMaxDepthBox(const QString& text) {
    const bool outer = programWritesMaxDepth_;
    programWritesMaxDepth_ = true;
    ProfMaxText.setText(text);
    programWritesMaxDepth_ = outer;
}

void Form1::Combo1_Click() {
    for (const Speed& speed : SpeedTable)
        if (Combo1.text() == QLatin1String(speed.entry))
            Timer1.setInterval(speed.intervalMs);
}

void Form1::Check1_Click() {
    ShowMarks = Check1.value() == 1 ? -1 : 0;
}

void Form1::About_Click() {
    about_.show(true);
}

} // namespace dive
