// Building Corvalen's window, binding its events, and InitParams: the surface state of the model
// and of the value boxes, at first start and on every reset.
#include "form1.h"

#include "diveconstants.h"
#include "divelaws.h"
#include "form1table.h"

#include "shell/about/aboutform.h"

namespace dive {

using shell::Pattern;

// Binds each control reference to the control that the form table holds under that name. half_ and
// quarter_ keep references to the pending flags, so a flag set in InitParams is the one placeIfDue
// tests through its mark. The model's values are filled later, when onLoad runs.
Form1::Form1(const shell::NumberText& numbers)
    : Form(form1Table()), numbers_(numbers), Picture1(get<shell::PictureBox>("Picture1")),
      StartButton(get<shell::CommandButton>("StartButton")),
      StopButton(get<shell::CommandButton>("StopButton")),
      ContinuaButton(get<shell::CommandButton>("ContinuaButton")),
      ResetButton(get<shell::CommandButton>("ResetButton")),
      About(get<shell::CommandButton>("About")), Timer1(get<shell::Timer>("Timer1")),
      Palla(get<shell::Shape>("Palla")), ProfonditàText(get<shell::TextBox>("ProfonditàText")),
      PressioneText(get<shell::TextBox>("PressioneText")),
      ErreText(get<shell::TextBox>("ErreText")), VolumeText(get<shell::TextBox>("VolumeText")),
      ProfMaxText(get<shell::TextBox>("ProfMaxText")), RhoText(get<shell::TextBox>("RhoText")),
      Option1(get<shell::OptionButton>("Option1")), Option2(get<shell::OptionButton>("Option2")),
      Combo1(get<shell::ComboBox>("Combo1")),
      Check1(get<shell::CheckBox>("Check1")), half_{get<shell::Shape>("PallaVmezzi"),
                                                    get<shell::Label>("vmezziLabel"),
                                                    get<shell::Label>("vmezziText"),
                                                    HalfMarkPending,
                                                    2,
                                                    HalfLabelDrop},
      quarter_{get<shell::Shape>("PallaVquarti"),
               get<shell::Label>("vquartiLabel"),
               get<shell::Label>("vquartiText"),
               QuarterMarkPending,
               4,
               QuarterLabelDrop},
      about_(shell::aboutSlot(aboutContent())) {
    connectHandlers();
}

// The handlers capture this, so the form must stay at one address while its controls can raise
// events.
void Form1::connectHandlers() {
    onLoad = [this] { Form_Load(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    StartButton.onClick = [this] { StartButton_Click(); };
    StopButton.onClick = [this] { StopButton_Click(); };
    ContinuaButton.onClick = [this] { ContinuaButton_Click(); };
    ResetButton.onClick = [this] { ResetButton_Click(); };
    Option1.onClick = [this] { Option1_Click(); };
    Option2.onClick = [this] { Option2_Click(); };
    RhoText.onChange = [this] { RhoText_Change(); };
    ProfMaxText.onChange = [this] { ProfMaxText_Change(); };
    ProfMaxText.onLostFocus = [this] { ProfMaxText_LostFocus(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    Check1.onClick = [this] { Check1_Click(); };
    About.onClick = [this] { About_Click(); };
}

void Form1::Form_Load() {
    InitParams(0);
}

// Shared by first start and reset. BallPos and TargetPos are left alone because readRunBoxes
// derives them at Start, BallPos from the depth box zeroed here.
void Form1::InitParams(std::int16_t Restart) {
    InitialRadius = SurfaceRadius;
    ErreText.setText(twoDecimals(InitialRadius * 100));
    // The radius is held in metres, and the factor 100 gives centimetres, so the volume comes out
    // in cm³.
    Volume = volumeOf(InitialRadius * 100);
    VolumeText.setText(twoDecimals(Volume));
    // The reference for both marks: recordThreshold compares the current volume with a half and a
    // quarter of it.
    InitialVolume = Volume;
    // Rearms both marks; placeIfDue sets a flag to 0 once its mark is drawn.
    HalfMarkPending = -1;
    QuarterMarkPending = -1;
    hideMarks();
    // Without clearing the places, recordThreshold would keep the previous dive's depths, since it
    // skips a mark already reached.
    half_.place = {};
    quarter_.place = {};
    Ascending = 0;
    Depth = 0;
    ProfonditàText.setText(oneDecimal(Depth));
    SurfacePressure = SurfaceAtmospheres;
    PressioneText.setText(shell::blankLedText(SurfacePressure));
    // A reset keeps the chosen water, maximum depth and speed; only a first start goes on to the
    // defaults.
    if (Restart != 0) {
        // A box that does not read as a number leaves its field as it was.
        MaxDepth = maxDepthFromBox();
        Density = densityFromBox();
        return;
    }
    firstStartParams();
}

void Form1::firstStartParams() {
    MaxDepth = DeepestMaxDepth;
    // The write raises ProfMaxText_Change with the program's flag set, so the text is clamped and
    // rewritten with one decimal.
    writeMaxDepthBox(numbers_.formatPattern(MaxDepth, Pattern::Sparse));
    if (Option1.value())
        Density = SeaDensity;
    if (Option2.value())
        Density = LakeDensity;
    // RhoText_Change reads this text back into Density, so the box and the model must agree.
    RhoText.setText(shell::blankLedText(Density));
    // The interval is set directly rather than looked up from the combo's text, so StartIntervalMs
    // and StartSpeed must stand for the same speed.
    Timer1.setInterval(StartIntervalMs);
    Combo1.setText(QString::fromLatin1(StartSpeed));
    describeWater();
}

// Both circles first, then both names, then both depth labels.
void Form1::hideMarks() {
    half_.circle.setVisible(false);
    quarter_.circle.setVisible(false);
    half_.nameLabel.setVisible(false);
    quarter_.nameLabel.setVisible(false);
    half_.depthLabel.setVisible(false);
    quarter_.depthLabel.setVisible(false);
}

// Text that is no number gives the fallback; readRunBoxes passes Depth, so the run then resumes
// from the model's depth.
double Form1::readBoxOr(const shell::TextBox& box, double fallback) const {
    return numbers_.textToNumber(box.text()).value_or(fallback);
}

// maxDepthFromBox parses this text back, so a typed 12.34 becomes 12.3 in the model as well as in
// the box.
QString Form1::oneDecimal(double value) const {
    return numbers_.formatPattern(value, Pattern::OneDecimal);
}

QString Form1::twoDecimals(double value) const {
    return numbers_.formatPattern(value, Pattern::TwoDecimals);
}

} // namespace dive
