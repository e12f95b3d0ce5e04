// The tick of Timer1: sinks the body with its rope and weight arrow by one step, measures the
// immersed part, shows the displaced water and the upthrust, and ends the run when the body
// floats or lies on the bottom.
#include "form1.h"

#include "lowering.h"

#include <algorithm>
#include <cmath>

namespace buoyancy {

using namespace lowering;
using shell::toSingle;

namespace {

// What a screen reader hears after the values at the end of a run.
const QString BodyFloats = QStringLiteral("il corpo galleggia");
const QString BodyOnTheBottom = QStringLiteral("il corpo è sul fondo");

// The value boxes show "9999,9" or "-9999,9" whole in their font; a larger value loses its decimal.
constexpr double LargestOneDecimalValue = 9999.95;

float lowered(float position) {
    return toSingle(double(position) + Step);
}

// The upthrust arrow's tip, kept inside the window's client area whatever the density.
double tipWithinWindow(double start, double tip) {
    if (std::isnan(tip))
        return start;
    return std::clamp(tip, 0.0, ClientHeight);
}

} // namespace

void Form1::tick() {
    lowerScene();
    const float bottom = toSingle(double(Corpo.height()) + double(Corpo.top()));
    if (bottom >= WaterBottom) {
        endRun(); // the final position is still measured and drawn below
        announceValues(BodyOnTheBottom);
    }
    if (toSingle(WaterTop) >= bottom)
        return; // not yet in the water
    const double displaced = submergedVolume() * WaterDensity;
    showDisplacedWater(displaced);
    drawUpthrustShaft(displaced);
    if (displaced >= BodyWeight) {
        showDisplacedWater(BodyWeight); // floating: the weight and the force that balances it
        endRun();
        announceValues(BodyFloats);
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

// The immersed part of the body, in twips² / 1,000,000.
double Form1::submergedVolume() const {
    const double top = Corpo.top();
    const double width = Corpo.width();
    const double height = Corpo.height();
    if (toSingle(WaterTop) > top)
        return (height + top - WaterTop) * width / VolumeDivisor;
    return height * width / VolumeDivisor;
}

// The weight of the displaced water in kg and its force in N.
void Form1::showDisplacedWater(double displaced) {
    const double kilograms = displaced / DisplayDivisor;
    PesoAcquaSpostText.setText(valueText(kilograms));
    ForzaVelmoraText.setText(valueText(kilograms * Gravity));
}

// One decimal while the text fits its box ("-9999,9" at most); beyond, the whole number, which a
// dense water gives the force on a heavy body ("17241" in place of "17240,8").
QString Form1::valueText(double value) const {
    const QString oneDecimal = numbers_.formatPattern(value, shell::Pattern::OneDecimal);
    if (std::abs(value) < LargestOneDecimalValue)
        return oneDecimal;
    return shell::blankLedText(std::round(value));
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
