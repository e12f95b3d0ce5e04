// The window's commands: Load, the material list and the weight arrow it draws, sea or lake,
// the density box, the speed selector, the four run controls and the "?" button.
#include "form1.h"

#include "buoyancylaws.h"
#include "form1table.h"
#include "lowering.h"
#include "materials.h"

#include "shell/model/translated.h"

#include <cmath>
#include <cstring>

namespace buoyancy {

using namespace lowering;
using shell::toSingle;

namespace {

const Material& materialNamed(const char* name) {
    for (const Material& m : materials)
        if (std::strcmp(m.name, name) == 0)
            return m;
    return materials.front();
}

} // namespace

Form1::Form1(const shell::NumberText& numbers)
    : shell::Form(form1Table()), numbers_(numbers), about_(shell::aboutSlot(aboutContent())),
      Timer1(get<shell::Timer>("Timer1")), StartButton(get<shell::CommandButton>("StartButton")),
      StopButton(get<shell::CommandButton>("StopButton")),
      ContinuaButton(get<shell::CommandButton>("ContinuaButton")),
      ResetButton(get<shell::CommandButton>("ResetButton")),
      About(get<shell::CommandButton>("About")), Combo1(get<shell::ComboBox>("Combo1")),
      Combo2(get<shell::ComboBox>("Combo2")), Option1(get<shell::OptionButton>("Option1")),
      Option2(get<shell::OptionButton>("Option2")), RhoText(get<shell::TextBox>("RhoText")),
      PesoCorpoText(get<shell::TextBox>("PesoCorpoText")),
      PesoAcquaSpostText(get<shell::TextBox>("PesoAcquaSpostText")),
      ForzaVelmoraText(get<shell::TextBox>("ForzaVelmoraText")), Corpo(get<shell::Shape>("Corpo")),
      Cima(get<shell::Line>("Cima")), CimaTesa(get<shell::Line>("CimaTesa")),
      CimaLenta(get<shell::Image>("CimaLenta")), ArrowPeso(get<shell::Line>("ArrowPeso")),
      ArrowPesoR(get<shell::Line>("ArrowPesoR")), ArrowPesoL(get<shell::Line>("ArrowPesoL")),
      ArrowVelmora(get<shell::Line>("ArrowVelmora")),
      ArrowVelmoraR(get<shell::Line>("ArrowVelmoraR")),
      ArrowVelmoraL(get<shell::Line>("ArrowVelmoraL")) {
    bindHandlers();
}

void Form1::bindHandlers() {
    onLoad = [this] { formLoad(); };
    Timer1.onTimer = [this] { tick(); };
    Combo2.onClick = [this] { materialClick(); };
    Option1.onClick = [this] { seaClick(); };
    Option2.onClick = [this] { lakeClick(); };
    RhoText.onChange = [this] { densityChange(); };
    Combo1.onClick = [this] { speedClick(); };
    StartButton.onClick = [this] { startClick(); };
    StopButton.onClick = [this] { stopClick(); };
    ContinuaButton.onClick = [this] { startClick(); };
    ResetButton.onClick = [this] { resetClick(); };
    About.onClick = [this] { aboutClick(); };
}

void Form1::formLoad() {
    StopButton.setEnabled(false);
    StartButton.setEnabled(true);
    ContinuaButton.setEnabled(false);
    ResetButton.setEnabled(false);
    Timer1.setInterval(10);
    Combo1.setText(QStringLiteral("3")); // its Click sets the interval of speed "3"
    WaterDensity = seaWater.density;
    WaterTop = WaterSurface;
    const Material& legno = materialNamed("legno");
    // Its Click takes the material and draws the arrow.
    Combo2.setText(shell::translated("Velmora", legno.name));
    BodyWeight = legno.bodyWeight;
    showBodyWeight();
    WeightArrowEnd = legno.weightArrowEnd;
    drawWeightHeads();
    ArrowVelmora.setX1(toSingle(ArrowX));
    ArrowVelmora.setX2(toSingle(ArrowX));
    ArrowVelmoraR.setX2(toSingle(ArrowX));
    ArrowVelmoraL.setX2(toSingle(ArrowX));
}

void Form1::materialClick() {
    for (const Material& m : materials) {
        if (Combo2.text() == shell::translated("Velmora", m.name)) {
            WeightArrowEnd = m.weightArrowEnd;
            BodyWeight = m.bodyWeight;
        }
    }
    showBodyWeight();
    drawWeightShaft();
    drawWeightHeads();
}

void Form1::showBodyWeight() {
    PesoCorpoText.setText(
        numbers_.formatPattern(kilograms(BodyWeight), shell::Pattern::OneDecimal));
}

// How far the body hangs below its start: the weight arrow is drawn inside the body wherever
// it hangs, so that it and the upthrust arrow, which starts where it starts, stay in the body.
double Form1::bodyOffset() const {
    return double(Corpo.top()) - BodyStartTop;
}

void Form1::drawWeightShaft() {
    const double offset = bodyOffset();
    ArrowPeso.setX1(toSingle(ArrowX));
    ArrowPeso.setY1(toSingle(WeightArrowStart + offset));
    ArrowPeso.setX2(toSingle(ArrowX));
    ArrowPeso.setY2(toSingle(WeightArrowEnd + offset));
}

void Form1::drawWeightHeads() {
    drawWeightHead(ArrowPesoR, +1);
    drawWeightHead(ArrowPesoL, -1);
}

// A head runs from 100 twips above the tip and 100 to the side (right +1, left -1) down to it.
void Form1::drawWeightHead(shell::Line& head, double side) {
    head.setX2(toSingle(ArrowX));
    head.setY2(toSingle(WeightArrowEnd + bodyOffset()));
    head.setX1(toSingle(double(head.x2()) + side * HeadOffset));
    head.setY1(toSingle(double(head.y2()) - HeadOffset));
}

void Form1::seaClick() {
    chooseWater(Option1, seaWater.density, seaWater.boxText);
}
void Form1::lakeClick() {
    chooseWater(Option2, lakeWater.density, lakeWater.boxText);
}

void Form1::chooseWater(const shell::OptionButton& option, double density, const char* text) {
    if (!option.value())
        return;
    WaterDensity = density;
    RhoText.setText(QString::fromLatin1(text)); // a new text sets the density again, the same
}

// A text that is no number (an emptied box, a lone sign, letters) or an absurd density (beyond
// 100 000 kg/m³ either way) keeps the last good density and stays in the box as typed, so the
// user can go on typing.
void Form1::densityChange() {
    const std::optional<double> typed = numbers_.textToNumber(RhoText.text());
    if (typed && std::abs(*typed) <= LargestDensity)
        WaterDensity = *typed;
}

void Form1::speedClick() {
    for (const Speed& s : speeds)
        if (Combo1.text() == QLatin1String(s.entry))
            Timer1.setInterval(s.interval);
}

// Start and Continua: the run goes on from where the body hangs.
void Form1::startClick() {
    if (StartButton.isEnabled())
        keepRunBeforeStart(); // a new run, not Continua
    StopButton.setEnabled(true);
    StartButton.setEnabled(false);
    ContinuaButton.setEnabled(false);
    ResetButton.setEnabled(false);
    Timer1.setEnabled(true);
    CimaLenta.setVisible(false);
    CimaTesa.setVisible(true);
    setFocus(StopButton);
}

void Form1::stopClick() {
    Timer1.setEnabled(false);
    StopButton.setEnabled(false);
    StartButton.setEnabled(false);
    ContinuaButton.setEnabled(true);
    ResetButton.setEnabled(true);
    CimaLenta.setVisible(true);
    CimaTesa.setVisible(false);
    setFocus(ContinuaButton);
    announceValues();
}

void Form1::resetClick() {
    StopButton.setEnabled(false);
    StartButton.setEnabled(true);
    ContinuaButton.setEnabled(false);
    ResetButton.setEnabled(false);
    Timer1.setEnabled(false);
    // Fixed texts with a point in every locale.
    PesoAcquaSpostText.setText(QStringLiteral("0.0"));
    ForzaVelmoraText.setText(QStringLiteral("0.0"));
    Corpo.setTop(toSingle(BodyStartTop));
    Cima.setY2(toSingle(BodyStartTop));
    CimaLenta.setVisible(false);
    CimaTesa.setVisible(true);
    WaterTop = WaterSurface;
    drawWeightShaft();
    drawWeightHeads();
    ArrowVelmora.setVisible(false);
    ArrowVelmoraR.setVisible(false);
    ArrowVelmoraL.setVisible(false);
    setFocus(StartButton);
}

// The end of a run hands the focus to Reset when it was on a run button (the teacher's next
// press); a focus that the user put elsewhere, into a parameter box, stays there.
bool Form1::focusIsOnRunButton() const {
    const shell::Control* focused = focusedControl();
    return focused == &StartButton || focused == &StopButton || focused == &ContinuaButton ||
           focused == &ResetButton;
}

void Form1::aboutClick() {
    about_.show(true);
}

} // namespace buoyancy
