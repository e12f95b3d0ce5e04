// What a teacher adds to a dive from the teacher's menu: the ascent back to the surface, where the
// balloon grows again as the pressure falls; one tick of a stopped run; and the dive kept to
// compare, forgotten on request.
#include "form1.h"

#include "diveconstants.h"
#include "divelaws.h"

#include <QCoreApplication>

#include <cmath>

namespace dive {

using shell::TeacherCommand;

bool Form1::offers(TeacherCommand) const {
    return true;
}

bool Form1::canRun(TeacherCommand command) const {
    switch (command) {
    case TeacherCommand::Ascent:
        // Stopped or finished, below the surface.
        return !Timer1.isEnabled() && !StartButton.isEnabled() && Depth > 0;
    case TeacherCommand::Step:
        return isStopped();
    case TeacherCommand::ClearKeptRun:
        return kept_.has_value();
    }
    return false;
}

void Form1::run(TeacherCommand command) {
    if (!canRun(command))
        return;
    switch (command) {
    case TeacherCommand::Ascent:
        Ascent();
        break;
    case TeacherCommand::Step:
        Step();
        break;
    case TeacherCommand::ClearKeptRun:
        kept_.reset();
        break;
    }
}

// The run controls as Continua leaves them; the run goes up from the depth shown to the surface.
// An ascent stopped on the way goes on from where it stopped, measured from where it began: the
// volume its first tick shows there, in the water of now.
void Form1::Ascent() {
    if (!Ascending) {
        Ascending = -1;
        AscentDepth = Depth;
        AscentVolume = 0;
    }
    ContinuaButton_Click();
}

// The next place of the run, down or up, shown at once; the run stays stopped unless that tick
// ends it. A screen reader hears the new values, and the mark reached there.
void Form1::Step() {
    readRunBoxes();
    BallPos += Ascending ? -StepTwips : StepTwips;
    Timer1_Timer();
    if (isStopped())
        announceValues(tickPassed_);
}

bool Form1::isStopped() const {
    return ContinuaButton.isEnabled();
}

QString Form1::growthText() const {
    if (!Ascending || Depth != 0 || Timer1.isEnabled() || !(AscentVolume > 0))
        return {};
    const double growth = Volume / AscentVolume;
    if (!std::isfinite(growth))
        return {};
    return QCoreApplication::translate("Corvalen", "volume %1 volte quello a %2 m")
        .arg(oneDecimal(growth), numbers_.wholeOrOneDecimal(AscentDepth));
}

// A dive that starts with other water or to another depth than the last one ran with keeps that
// one to compare.
void Form1::keepRunBeforeStart() {
    const DiveRun now{Density, MaxDepth};
    if (ranWith_ && *ranWith_ != now)
        kept_ = ranWith_;
}

// On the way up the volume meets a mark's fraction where it grows past it at the next place up:
// the same place as on the way down.
bool Form1::crossesOnTheWayUp(const Mark& mark) const {
    if (BallPos <= SurfaceTop)
        return true;
    const std::optional<Balloon> above = balloonAt(
        pressureAt(Density, depthAt(BallPos - StepTwips)), SurfacePressure, InitialRadius);
    return !above || !(InitialVolume / mark.volumeDivisor >= above->volume);
}

} // namespace dive
