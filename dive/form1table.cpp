// Corvalen's window: the scene on the left (sky, sea column, cliff, depth scale, ball, marks),
// the frames "Parametri" and "Valori" and the command column on the right.
#include "form1table.h"

#include "shell/model/controlrows.h"

#include <QCoreApplication>

namespace dive {

using shell::Alignment;
using shell::BackStyle;
using shell::BorderStyle;
using shell::ComboStyle;
using shell::ControlRow;
using shell::Kind;
using shell::ShapeKind;
using shell::fonts::arial;
using shell::fonts::msSansSerif;

namespace {

constexpr shell::Colour Red = 0x000000FF;
constexpr shell::Colour Cyan = 0x00FFFF00;
constexpr shell::Colour White = 0x00FFFFFF;
constexpr shell::Colour DarkYellow = 0x0000C0C0;
constexpr shell::Colour DarkBlue = 0x00800000;

namespace rows = shell::rows;
using rows::button;
using rows::checkBox;
using rows::frame;
using rows::inFrame;
using rows::label;
using rows::line;
using rows::optionButton;
using rows::pickList;
using rows::pictureBox;
using rows::Place;
using rows::Row;
using rows::shape;
using rows::textBox;
using rows::timer;

// The depth beside a volume mark, hidden until the ball passes it: "-10.2 m".
Row markDepth(const char* name, Place place, const shell::Font& font) {
    return label(name, place, "-10.2 m", font)
        .backColour(DarkYellow)
        .foreColour(DarkBlue)
        .hidden()
        .centred()
        .opaque();
}

// The name of a volume mark over its ghost ball: "V/2".
Row markName(const char* name, Place place, const char* caption, const shell::Font& font) {
    return label(name, place, caption, font).hidden().centred().transparent();
}

// The ball, or its ghost where its volume was a half or a quarter.
Row ball(const char* name, Place place, shell::Colour colour) {
    return shape(name, place, ShapeKind::Circle).backColour(colour).opaque();
}

Row markBall(const char* name, Place place) {
    return ball(name, place, DarkYellow).hidden();
}

// The sea and the sky behind the ball: plain colour without an outline.
Row backdrop(const char* name, Place place, shell::Colour colour) {
    return shape(name, place).backColour(colour).opaque().withoutOutline();
}

// A depth on the scale beside the sea: "-10 m".
Row scaleLabel(const char* name, Place place, const char* caption, const shell::Font& font) {
    return label(name, place, caption, font).transparent();
}

// A read-only value of the "Valori" frame, right-aligned, "0" until the first tick.
Row valueBox(const char* name, float top, const shell::Font& font) {
    return textBox(name, {1620, top, 1095, 390}, "0", font).right().readOnly();
}

// The window's own controls, top-most first: the run buttons, the frames, then the scene from
// the marks and the ball down to the sky and the sea at the back. A line gives X1, Y1, X2, Y2.
std::vector<ControlRow> sceneAndCommandRows() {
    const shell::Font command = arial(14.25f);
    const shell::Font title = arial(14.25f, true, true);
    const shell::Font scale = msSansSerif(9.75f, true);
    // clang-format off
    return {
        pictureBox("Picture1",   {270,   570,  2745, 4485},                                             ":/assets/cliff.gif")
            .backColour(shell::colour::WindowBackground).foreColour(White).withoutBorder(),
        button("ContinuaButton", {10380, 1920, 1335, 435},  QT_TRANSLATE_NOOP("Corvalen", "Continua"),  command).disabled(),
        button("About",          {10590, 4410, 915,  435},  "?",                                        command),
        timer("Timer1", 0),
        button("ResetButton",    {10590, 2610, 915,  435},  QT_TRANSLATE_NOOP("Corvalen", "Reset"),     command),
        button("StopButton",     {10560, 1260, 915,  435},  QT_TRANSLATE_NOOP("Corvalen", "Stop"),      command).disabled(),
        frame("Frame2",          {6240,  2730, 3735, 2355}, QT_TRANSLATE_NOOP("Corvalen", "Valori"),    title, DarkBlue),
        button("StartButton",    {10560, 690,  915,  435},  QT_TRANSLATE_NOOP("Corvalen", "Start"),     command),
        frame("Frame1",          {6240,  210,  3735, 2385}, QT_TRANSLATE_NOOP("Corvalen", "Parametri"), title, DarkBlue),
        frame("Frame3",          {10050, 210,  2025, 4875}, QT_TRANSLATE_NOOP("Corvalen", "Comandi"),   title, DarkBlue),
        markDepth("vquartiText", {5400,  2580, 885,  255},                                              scale),
        line("Line5",            {4300,  1920, 4650, 1920}),
        markDepth("vmezziText",  {5340,  1800, 885,  255},                                              scale),
        markName("vquartiLabel", {5610,  4290, 705,  195},  "V/4",                                      scale),
        markName("vmezziLabel",  {5640,  3360, 705,  195},  "V/2",                                      scale),
        markBall("PallaVquarti", {5700,  3870, 1005, 1005}),
        markBall("PallaVmezzi",  {5550,  3030, 1005, 1005}),
        ball("Palla",            {3330,  450,  1005, 1005},                                             Red),
        scaleLabel("Label17",    {4710,  4770, 675,  315},  "-40 m",                                    scale),
        line("Line8",            {4300,  4890, 4650, 4890}),
        scaleLabel("Label16",    {4710,  3780, 675,  315},  "-30 m",                                    scale),
        line("Line7",            {4300,  3900, 4650, 3900}),
        scaleLabel("Label15",    {4710,  2790, 675,  315},  "-20 m",                                    scale),
        line("Line6",            {4300,  2910, 4650, 2910}),
        scaleLabel("Label14",    {4710,  1800, 675,  315},  "-10 m",                                    scale),
        scaleLabel("Label13",    {4710,  810,  675,  315},  "0 m",                                      scale),
        backdrop("Shape1",       {2970,  915,  2325, 4170},                                             Cyan),
        backdrop("Shape2",       {270,   240,  5025, 795},                                              White),
    };
    // clang-format on
}

// "Valori": the four read-only value boxes and their names and units.
std::vector<ControlRow> valueRows() {
    const shell::Font big = arial(14.25f);
    const shell::Font exponent = arial(9.75f, true);
    // clang-format off
    return inFrame("Frame2", {
        valueBox("ErreText", 1320, big),
        valueBox("VolumeText", 1740, big),
        valueBox("PressioneText", 900, big),
        valueBox("ProfonditàText", 480, big),
        label("Label12", {240,  1320, 1335, 375}, QT_TRANSLATE_NOOP("Corvalen", "Raggio"),     big),
        label("Label11", {2760, 1320, 915,  375}, "[ cm  ]",                                   big),
        label("Label10", {3300, 1680, 195,  255}, "3",                                         exponent).transparent(),
        label("Label9",  {2760, 1740, 915,  375}, "[ cm  ]",                                   big),
        label("Label8",  {270,  1740, 1335, 375}, QT_TRANSLATE_NOOP("Corvalen", "Volume"),     big),
        label("Label7",  {2760, 900,  915,  375}, "[ atm ]",                                   big),
        label("Label6",  {240,  900,  1455, 375}, QT_TRANSLATE_NOOP("Corvalen", "Pressione"),  big),
        label("Label3",  {2760, 480,  735,  375}, "[ m ]",                                     big),
        label("Label2",  {240,  480,  1455, 375}, QT_TRANSLATE_NOOP("Corvalen", "Profondità"), big),
    });
    // clang-format on
}

// "Parametri": sea or lake, the density, the maximum depth and the speed.
std::vector<ControlRow> parameterRows() {
    const shell::Font big = arial(14.25f);
    const shell::Font exponent = arial(9.75f, true);
    const shell::Font list = arial(11.25f, true);
    const std::vector<const char*> speeds = {"6", "5", "4", "3", "2", "1"};
    // clang-format off
    return inFrame("Frame1", {
        pickList("Combo1",      {2160, 1830, 735,  390},                                                  speeds, list),
        textBox("ProfMaxText",  {2160, 1320, 735,  390}, "40,0",                                          big).right(),
        optionButton("Option2", {1860, 360,  1095, 435}, QT_TRANSLATE_NOOP("Corvalen", "Lago"),           big),
        optionButton("Option1", {540,  360,  1155, 435}, QT_TRANSLATE_NOOP("Corvalen", "Mare"),           big).selected(),
        textBox("RhoText",      {1320, 780,  975,  375}, "1025",                                          big).right(),
        label("Label20",        {1050, 1860, 1905, 375}, QT_TRANSLATE_NOOP("Corvalen", "Velocità"),       big),
        label("Label19",        {180,  1320, 1905, 375}, QT_TRANSLATE_NOOP("Corvalen", "Profondità max"), big),
        label("Label18",        {2940, 1320, 735,  375}, "[ m ]",                                         big),
        label("Label5",         {3120, 720,  195,  315}, "3",                                             exponent).transparent(),
        label("Label1",         {2340, 780,  1095, 495}, "[ kg/m  ]",                                     big),
        label("Label4",         {180,  780,  1035, 435}, QT_TRANSLATE_NOOP("Corvalen", "Densità"),        big),
    });
    // clang-format on
}

// "Comandi": the marks switch (the run buttons lie on the window, over this frame).
std::vector<ControlRow> commandRows() {
    const shell::Font big = arial(14.25f);
    // clang-format off
    return inFrame("Frame3", {
        checkBox("Check1", {240, 3180, 1575, 255}, QT_TRANSLATE_NOOP("Corvalen", "Visualizza"), big),
        label("Label21",   {540, 3450, 1365, 375}, QT_TRANSLATE_NOOP("Corvalen", "V/2 e V/4"),  big),
    });
    // clang-format on
}

void append(std::vector<ControlRow>& rows, std::vector<ControlRow> more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

} // namespace

shell::FormTable form1Table() {
    shell::FormTable t;
    t.context = "Corvalen";
    t.caption = "Corvalen";
    t.clientWidth = 12270;
    t.clientHeight = 5295;
    t.desktopPlaced = true;
    t.rows = sceneAndCommandRows();
    append(t.rows, valueRows());
    append(t.rows, parameterRows());
    append(t.rows, commandRows());
    // Reading order: the parameters, the command column top to bottom, then the values.
    t.focusOrder = {"Option1",     "Option2",        "RhoText",        "ProfMaxText", "Combo1",
                    "StartButton", "StopButton",     "ContinuaButton", "ResetButton", "Check1",
                    "About",       "ProfonditàText", "PressioneText",  "ErreText",    "VolumeText"};
    t.firstFocus = "StartButton";
    t.sceneName = QT_TRANSLATE_NOOP(
        "Corvalen", "Scena: il palloncino immerso nell'acqua, con la scala delle profondità");
    t.spokenNames = {{"Picture1", QT_TRANSLATE_NOOP("Corvalen", "La scogliera")},
                     {"About", QT_TRANSLATE_NOOP("Corvalen", "Informazioni")}};
    // The units its boxes, scale and lesson write, and how a screen reader says them.
    t.spokenUnits = {
        {"m", QT_TRANSLATE_NOOP("Corvalen", "metri")},
        {"cm", QT_TRANSLATE_NOOP("Corvalen", "centimetri")},
        {"cm³", QT_TRANSLATE_NOOP("Corvalen", "centimetri cubi")},
        {"kg/m³", QT_TRANSLATE_NOOP("Corvalen", "chilogrammi per metro cubo")},
        {"atm", QT_TRANSLATE_NOOP("Corvalen", "atmosfere")},
    };
    // Symbols of the scene that speech would spell out, read as a teacher reads them.
    t.spokenSymbols = {
        {"V/2", QT_TRANSLATE_NOOP("Corvalen", "V mezzi")},
        {"V/4", QT_TRANSLATE_NOOP("Corvalen", "V quarti")},
    };
    return t;
}

shell::AboutContent aboutContent() {
    return {
        //: The about dialog's description, one sentence in a list of four lines: each line break
        //: ends a line of the list. Break the translation where its lines should end, into four
        //: lines at most, each no wider than the list (tst_translated_captions measures them).
        .description = QT_TRANSLATE_NOOP("shell::About", "Questo dimostratore mostra l'effetto\n"
                                                         "della Corvalen su un \n"
                                                         "palloncino pieno di aria immerso\n"
                                                         "a profondità crescenti."),
        .picture = ":/assets/emblem-mask.jpg",
        .pictureLeft = 420,
        .pictureTop = 300,
        .pictureWidth = 1695,
        .pictureHeight = 1875,
    };
}

} // namespace dive
