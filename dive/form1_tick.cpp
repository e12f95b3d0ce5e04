// The tick of Timer1: one step of 0.1 m down, the new depth, pressure, radius and volume in the
// value boxes, the ball moved and shrunk, and the half- and quarter-volume marks when due.
#include "form1.h"

#include "diveconstants.h"

#include <algorithm>
#include <cmath>

namespace dive {

using shell::toSingle;

namespace {

// A pressure the radius law can take. Only a negative density makes it zero or below, where the
// law has no radius; an absurdly large density can overflow it.
bool radiusLawHolds(double pressure) {
    return std::isfinite(pressure) && pressure > 0;
}

// A value box shows "999,99" whole in its font; a larger radius or volume shows as a whole number
// (" 99999" at most). A pressure so near zero that the volume is larger still gives nothing the
// boxes could show, and the tick keeps the last radius and volume as it does below zero.
constexpr double LargestTwoDecimalValue = 999.995;
constexpr double LargestWholeValue = 99999.5;

} // namespace

void Form1::Timer1_Timer() {
    if (BallPos >= TargetPos) {
        // The last tick still runs to its end, so it shows exactly the target depth.
        BallPos = TargetPos;
        endRun();
    }
    Depth = double(BallPos - SurfaceTop) / TwipsPerMetre;
    ProfonditàText.setText(oneDecimal(Depth));
    const double pressure = Density * Gravity * Depth / PascalsPerAtmosphere + 1;
    if (std::isfinite(pressure))
        PressioneText.setText(twoDecimals(pressure));
    const std::optional<double> radius =
        radiusLawHolds(pressure) ? radiusAndVolume(pressure) : std::nullopt;
    Palla.zOrder(0);
    Picture1.zOrder(1);
    if (radius)
        moveBall(*radius);
    else
        Palla.setTop(toSingle(BallPos)); // keeps its last size, follows the depth
    if (ShowMarks) {
        placeIfDue(half_);
        placeIfDue(quarter_);
    }
    BallPos += StepTwips;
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
    announceValues(); // the values this last tick writes
}

// The radius in cm for the pressure in atm, and the volume it gives; both shown. Nothing, and
// nothing written, when the volume is too large for its box.
std::optional<double> Form1::radiusAndVolume(double pressure) {
    double radius = std::pow(SurfacePressure / pressure, RadiusExponent) * InitialRadius;
    radius = radius * 100;
    const double volume = std::pow(radius, 3) * VolumePerCubedRadius;
    if (!(volume < LargestWholeValue))
        return std::nullopt;
    ErreText.setText(valueText(radius));
    Volume = volume;
    VolumeText.setText(valueText(Volume));
    return radius;
}

QString Form1::valueText(double value) const {
    if (value < LargestTwoDecimalValue)
        return twoDecimals(value);
    return shell::blankLedText(std::round(value));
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

// Every dive remembers where the volume first fell to the mark's fraction, marks on or off.
void Form1::recordThreshold(Mark& mark, double left, double diameter) {
    if (mark.place.reached || !(InitialVolume / mark.volumeDivisor >= Volume))
        return;
    mark.place = {true, left, double(BallPos), diameter, Depth};
}

void Form1::placeIfDue(Mark& mark) {
    if (!mark.pending || !mark.place.reached)
        return;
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
}

} // namespace dive
