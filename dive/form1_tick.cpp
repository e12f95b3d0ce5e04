// The tick of Timer1: one step of 0.1 m down, the new depth, pressure, radius and volume in the
// value boxes, the ball moved and shrunk, and the half- and quarter-volume marks when due.
#include "form1.h"

#include "diveconstants.h"

#include <cmath>

namespace dive {

using shell::toSingle;

namespace {

// A pressure the radius law can take without giving a monstrous ball. Only a negative density
// makes it low; an absurdly large density can overflow it.
bool isSanePressure(double pressure) {
    return std::isfinite(pressure) && pressure >= LowestSanePressure;
}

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
    std::optional<double> radius;
    if (isSanePressure(pressure))
        radius = radiusAndVolume(pressure);
    Palla.zOrder(0);
    Picture1.zOrder(1);
    if (radius)
        moveBall(*radius);
    else
        Palla.setTop(toSingle(BallPos)); // keeps its last sane size, follows the depth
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
}

// The radius in cm for the pressure in atm, and the volume it gives; both shown.
double Form1::radiusAndVolume(double pressure) {
    double radius = std::pow(SurfacePressure / pressure, RadiusExponent) * InitialRadius;
    radius = radius * 100;
    ErreText.setText(twoDecimals(radius));
    Volume = std::pow(radius, 3) * VolumePerCubedRadius;
    VolumeText.setText(twoDecimals(Volume));
    return radius;
}

// The ball keeps its centre on x = 3830 and its top edge on the ball position.
void Form1::moveBall(double radius) {
    const double diameter = DiameterPerRadius * radius;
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
