// The tick of Timer1: one step of 0.1 m down (up, in the ascent), the new depth, pressure, radius
// and volume in the value boxes, the ball moved and shrunk, and the half- and quarter-volume marks
// when due, each said as the balloon reaches it.
#include "form1.h"

#include "diveconstants.h"
#include "divelaws.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace dive {

using shell::toSingle;

void Form1::Timer1_Timer() {
    const double depthBefore = Depth;
    const bool ends = Ascending ? BallPos <= TargetPos : BallPos >= TargetPos;
    if (ends) {
        // The last tick still runs to its end, so it shows exactly the target depth.
        BallPos = TargetPos;
        endRun();
    }
    Depth = depthAt(BallPos);
    ProfonditàText.setText(oneDecimal(Depth));
    const double pressure = pressureAt(Density, Depth);
    if (std::isfinite(pressure))
        PressioneText.setText(twoDecimals(pressure));
    const std::optional<double> radius = radiusAndVolume(pressure);
    if (Ascending && !(AscentVolume > 0))
        AscentVolume = Volume;
    Palla.zOrder(0);
    Picture1.zOrder(1);
    if (radius)
        moveBall(*radius);
    else
        Palla.setTop(toSingle(BallPos)); // keeps its last size, follows the depth
    tickPassed_ = passMarks(depthBefore);
    BallPos += Ascending ? -StepTwips : StepTwips;
    ranWith_ = DiveRun{Density, MaxDepth};
    if (ends) // the values this last tick wrote, the marks it shows and an ascent's growth
        announceValues(joinedNotes({marksSaid(), growthText()}));
    else if (Timer1.isEnabled())
        announceSentence(tickPassed_);
}

// Places the marks due and says which ones the balloon reached this tick, coming from
// `depthBefore`: on the way down each as it is placed, on the way up, in reverse, each that it
// goes through, placed before or now.
QString Form1::passMarks(double depthBefore) {
    QStringList passed;
    const auto pass = [&](Mark& mark) {
        const bool placed = ShowMarks && placeIfDue(mark);
        const bool through = Ascending && mark.circle.isVisible() &&
                             depthBefore > mark.place.depth && mark.place.depth >= Depth;
        if (placed || through)
            passed << markSaid(mark);
    };
    if (Ascending) {
        pass(quarter_);
        pass(half_);
    } else {
        pass(half_);
        pass(quarter_);
    }
    return passed.join(QStringLiteral(", "));
}

void Form1::endRun() {
    const bool focusOnRunButton = focusIsOnRunButton();
    Timer1.setEnabled(false);
    StopButton.setEnabled(false);
    StartButton.setEnabled(false);
    ResetButton.setEnabled(true);
    ContinuaButton.setEnabled(false);
    if (focusOnRunButton)
        setFocus(ResetButton);
}

// The depths of the marks on show, as a screen reader says them after the values.
QString Form1::marksSaid() const {
    QStringList said;
    for (const Mark* mark : {&half_, &quarter_})
        if (mark->circle.isVisible())
            said << markSaid(*mark);
    return said.join(QStringLiteral(", "));
}

// "V mezzi a 10,0 metri".
QString Form1::markSaid(const Mark& mark) const {
    return QCoreApplication::translate("Corvalen", "%1 a %2 metri")
        .arg(&mark == &half_ ? QCoreApplication::translate("Corvalen", "V mezzi")
                             : QCoreApplication::translate("Corvalen", "V quarti"),
             oneDecimal(mark.place.depth));
}

QString Form1::joinedNotes(const QStringList& notes) {
    QStringList said = notes;
    said.removeAll(QString());
    return said.join(QStringLiteral(", "));
}

// The radius in cm for the pressure in atm, and the volume it gives; both shown. Nothing, and
// nothing written, where the radius law has no value or the volume is too large for its box: the
// boxes keep the last radius and volume.
std::optional<double> Form1::radiusAndVolume(double pressure) {
    const std::optional<Balloon> balloon = balloonAt(pressure, SurfacePressure, InitialRadius);
    if (!balloon)
        return std::nullopt;
    ErreText.setText(balloonText(numbers_, balloon->radius));
    Volume = balloon->volume;
    VolumeText.setText(balloonText(numbers_, Volume));
    return balloon->radius;
}

// The ball keeps its centre on x = 3830 and its top edge on the ball position; however large the
// radius, it stays inside the scene.
void Form1::moveBall(double radius) {
    const double diameter = std::min(DiameterPerRadius * radius, LargestBallDiameter);
    const double left = SurfaceLeft + (SurfaceDiameter - diameter) / 2;
    Palla.move(toSingle(left), toSingle(BallPos), toSingle(diameter), toSingle(diameter));
    recordThreshold(half_, left, diameter);
    recordThreshold(quarter_, left, diameter);
}

// Every dive remembers where the volume first fell to the mark's fraction, marks on or off; an
// ascent that meets a fraction the dive did not reach, where the volume grows past it.
void Form1::recordThreshold(Mark& mark, double left, double diameter) {
    if (mark.place.reached || !(InitialVolume / mark.volumeDivisor >= Volume))
        return;
    if (Ascending && !crossesOnTheWayUp(mark))
        return;
    mark.place = {true, left, double(BallPos), diameter, Depth};
}

bool Form1::placeIfDue(Mark& mark) {
    if (!mark.pending || !mark.place.reached)
        return false;
    const ThresholdPlace& at = mark.place;
    mark.pending = 0;
    mark.circle.move(toSingle(at.left), toSingle(at.top), toSingle(at.diameter),
                     toSingle(at.diameter));
    mark.circle.setVisible(true);
    const float labelTop = toSingle(at.depth * TwipsPerMetre + mark.labelDrop);
    mark.nameLabel.setLeft(toSingle(at.left + at.diameter / 2 - MarkLabelShift));
    mark.nameLabel.setTop(labelTop);
    mark.nameLabel.setVisible(true);
    mark.depthLabel.setCaption(QStringLiteral("-") + oneDecimal(at.depth) + QStringLiteral(" m"));
    mark.depthLabel.setTop(labelTop);
    mark.depthLabel.setVisible(true);
    return true;
}

} // namespace dive
