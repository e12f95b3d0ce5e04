// The tick of Timer1: sinks the body with its rope and weight arrow by one step, measures the
// immersed part, shows the displaced water and the upthrust, and ends the run when the body
// floats or lies on the bottom.
#include "form1.h"

#include "buoyancylaws.h"
#include "lowering.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace buoyancy {

using namespace lowering;
using shell::toSingle;

namespace {

// What a screen reader hears after the values at the end of a run.
QString bodyFloats() {
    return QCoreApplication::translate("Velmora", "il corpo galleggia");
}
QString bodyOnTheBottom() {
    return QCoreApplication::translate("Velmora", "il corpo è sul fondo");
}

// The upthrust arrow's tip, kept inside the window's client area whatever the density.
double tipWithinWindow(double start, double tip) {
    if (std::isnan(tip))
        return start;
    return std::clamp(tip, 0.0, ClientHeight);
}

} // namespace

void Form1::tick() {
    ranWith_ = runNow();
    lowerScene();
    const Immersion at =
        immersionAt(Corpo.top(), Corpo.width(), Corpo.height(), WaterTop, WaterDensity, BodyWeight);
    if (at.atBottom) {
        endRun(); // the final position is still measured and drawn below
        announceValues(bodyOnTheBottom());
    }
    if (!at.inWater)
        return; // not yet in the water
    showDisplacedWater(at.displaced);
    drawUpthrustShaft(at.displaced);
    if (at.floats) {
        showDisplacedWater(BodyWeight); // floating: the weight and the force that balances it
        endRun();
        announceValues(bodyFloats());
    }
    drawUpthrustHead(ArrowVelmoraR, +1);
    drawUpthrustHead(ArrowVelmoraL, -1);
    ArrowVelmora.setVisible(true);
    ArrowVelmoraR.setVisible(true);
    ArrowVelmoraL.setVisible(true);
}

// Each position is read back from its control, so a command between ticks moves them freely.
void Form1::lowerScene() {
    Corpo.setTop(lowered(Corpo.top()));
    Cima.setY2(lowered(Cima.y2()));
    ArrowPeso.setY1(lowered(ArrowPeso.y1()));
    ArrowPeso.setY2(lowered(ArrowPeso.y2()));
    ArrowPesoR.setY2(lowered(ArrowPesoR.y2()));
    ArrowPesoR.setY1(lowered(ArrowPesoR.y1()));
    ArrowPesoL.setY2(lowered(ArrowPesoL.y2()));
    ArrowPesoL.setY1(lowered(ArrowPesoL.y1()));
}

void Form1::endRun() {
    const bool focusOnRunButton = focusIsOnRunButton();
    Timer1.setEnabled(false);
    CimaLenta.setVisible(true);
    CimaTesa.setVisible(false);
    StopButton.setEnabled(false);
    StartButton.setEnabled(false);
    ContinuaButton.setEnabled(false);
    ResetButton.setEnabled(true);
    if (focusOnRunButton)
        setFocus(ResetButton);
}

// The weight of the displaced water in kg and its force in N.
void Form1::showDisplacedWater(double displaced) {
    const double shown = kilograms(displaced);
    PesoAcquaSpostText.setText(valueText(numbers_, shown));
    ForzaVelmoraText.setText(valueText(numbers_, newtons(shown)));
}

// The shaft starts where the weight arrow starts and points up by half the displaced water.
void Form1::drawUpthrustShaft(double displaced) {
    ArrowVelmora.setY1(ArrowPeso.y1());
    const double start = ArrowVelmora.y1();
    ArrowVelmora.setY2(toSingle(tipWithinWindow(start, start - ArrowScale * displaced)));
}

// A head runs from the tip 100 twips down and 100 to the side (right +1, left -1).
void Form1::drawUpthrustHead(shell::Line& head, double side) {
    head.setY2(ArrowVelmora.y2());
    head.setX1(toSingle(double(ArrowVelmora.x2()) + side * HeadOffset));
    head.setY1(toSingle(double(ArrowVelmora.y2()) + HeadOffset));
}

} // namespace buoyancy
