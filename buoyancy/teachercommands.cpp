// What a teacher adds to a lowering from the teacher's menu: one tick of a stopped run, and the
// run kept to compare, forgotten on request.
#include "form1.h"

namespace buoyancy {

using shell::TeacherCommand;

bool Form1::offers(TeacherCommand command) const {
    return command == TeacherCommand::Step || command == TeacherCommand::ClearKeptRun;
}

bool Form1::canRun(TeacherCommand command) const {
    if (command == TeacherCommand::Step)
        return ContinuaButton.isEnabled(); // stopped
    if (command == TeacherCommand::ClearKeptRun)
        return kept_.has_value();
    return false;
}

void Form1::run(TeacherCommand command) {
    if (!canRun(command))
        return;
    if (command == TeacherCommand::Step)
        step();
    else if (command == TeacherCommand::ClearKeptRun)
        kept_.reset();
}

// The body one step further down, shown at once; the run stays stopped unless that tick ends
// it. A screen reader hears the new values.
void Form1::step() {
    tick();
    if (ContinuaButton.isEnabled())
        announceValues();
}

Form1::LoweringRun Form1::runNow() const {
    return {Combo2.listIndex(), BodyWeight, WaterDensity};
}

// A run that starts with another body or other water than the last one lowered keeps that one
// to compare.
void Form1::keepRunBeforeStart() {
    if (ranWith_ && *ranWith_ != runNow())
        kept_ = ranWith_;
}

} // namespace buoyancy
