// Every control of the buoyancy window, top-most first within each container: the run buttons,
// the frames, the scene from the floor line down to the slack-rope picture, then the contents of
// the "Parametri" and "Valori" frames.
#include "form1table.h"

#include "lowering.h"

#include "shell/model/controlrows.h"

#include <QCoreApplication>

namespace buoyancy {

using shell::BackStyle;
using shell::ComboStyle;
using shell::ControlRow;
using shell::FillStyle;
using shell::Kind;
using shell::ShapeKind;
using shell::fonts::arial;

namespace {

constexpr shell::Colour DarkBlue = 0x00800000;
constexpr shell::Colour Red = 0x000000FF;
constexpr shell::Colour Yellow = 0x0000FFFF;

namespace rows = shell::rows;
using rows::button;
using rows::frame;
using rows::image;
using rows::inFrame;
using rows::label;
using rows::line;
using rows::optionButton;
using rows::pickList;
using rows::Place;
using rows::Row;
using rows::shape;
using rows::textBox;
using rows::timer;

// A side or the floor of the tank, a thick dark line.
Row tankWall(const char* name, Place ends) {
    return line(name, ends).lineColour(DarkBlue).lineWidth(3);
}

// One stroke of an arrow: red for the weight, yellow for the upthrust.
Row arrow(const char* name, Place ends, shell::Colour colour) {
    return line(name, ends).lineColour(colour).lineWidth(2);
}

// The body on the rope, filled dark red.
Row body(const char* name, Place place) {
    return shape(name, place).backColour(Red).solidFill(0x00000040).transparent();
}

// The rope that holds the body, taut.
Row rope(const char* name, Place ends) {
    return line(name, ends).lineWidth(3);
}

// A read-only value of the "Valori" frame, right-aligned, "0" until the first tick.
Row valueBox(const char* name, float top, const shell::Font& font) {
    return textBox(name, {3300, top, 1095, 390}, "0", font).right().readOnly();
}

// The window's own controls, top-most first: the frames and the run buttons over them.
std::vector<ControlRow> windowRows() {
    const shell::Font command = arial(14.25f);
    const shell::Font title = arial(14.25f, true, true);
    // clang-format off
    return {
        frame("Frame1",          {6180,  0,    3735, 2925}, QT_TRANSLATE_NOOP("Velmora", "Parametri"), title, DarkBlue),
        button("StartButton",    {10500, 480,  915,  435},  QT_TRANSLATE_NOOP("Velmora", "Start"),     command),
        frame("Frame2",          {6180,  3030, 5835, 1875}, QT_TRANSLATE_NOOP("Velmora", "Valori"),    title, DarkBlue),
        button("StopButton",     {10500, 960,  915,  435},  QT_TRANSLATE_NOOP("Velmora", "Stop"),      command).disabled(),
        button("ResetButton",    {10500, 1890, 915,  435},  QT_TRANSLATE_NOOP("Velmora", "Reset"),     command),
        button("About",          {10500, 2370, 915,  435},  "?",                                       command),
        button("ContinuaButton", {10320, 1410, 1335, 435},  QT_TRANSLATE_NOOP("Velmora", "Continua"),  command).disabled(),
        timer("Timer1", 500),
        frame("Frame3",          {9990,  0,    2025, 2925}, QT_TRANSLATE_NOOP("Velmora", "Comandi"),   title, DarkBlue),
    };
    // clang-format on
}

// The scene, from the floor line on top down to the hidden slack-rope picture at the back.
// A line gives X1, Y1, X2, Y2 in the place of left, top, width, height.
std::vector<ControlRow> sceneRows() {
    // clang-format off
    return {
        tankWall("Line5",      {555,  4620, 3795, 4620}),
        arrow("ArrowVelmoraL", {5730, 3480, 5730, 4220}, Yellow).hidden(),
        arrow("ArrowVelmoraR", {5430, 3570, 5430, 4310}, Yellow).hidden(),
        arrow("ArrowVelmora",  {4890, 3420, 4890, 4160}, Yellow).hidden(),
        arrow("ArrowPesoR",    {4710, 1830, 4710, 2670}, Red),
        arrow("ArrowPesoL",    {5220, 1800, 5220, 2640}, Red),
        arrow("ArrowPeso",     {2190, 1890, 2190, 2630}, Red),
        body("Corpo",          {1380, 1290, 1605, 1095}),
        tankWall("Line4",      {3780, 2430, 3780, 4620}),
        tankWall("Line3",      {570,  2430, 570,  4620}),
        rope("CimaTesa",       {1800, 450,  0,    1710}),
        shape("Shape4",        {1920, 480,  150,  150},  ShapeKind::Circle).solidFill(0x00404000),
        shape("Shape3",        {1770, 330,  450,  450},  ShapeKind::Circle).solidFill(0x000040C0),
        rope("Cima",           {2190, 570,  2190, 1290}),
        shape("Shape1",        {570,  2760, 3225, 1875}).backColour(0x00C0C000).opaque(),
        image("CimaLenta",     {0,    360,  1890, 1515}, ":/assets/slack-rope.jpg").hidden(),
    };
    // clang-format on
}

// "Parametri": sea or lake, the density, the material and the speed.
std::vector<ControlRow> parameterRows() {
    const shell::Font big = arial(14.25f);
    const shell::Font exponent = arial(9.75f, true);
    const shell::Font list = arial(11.25f, true);
    const std::vector<const char*> materials = {
        QT_TRANSLATE_NOOP("Velmora", "polistirolo"), QT_TRANSLATE_NOOP("Velmora", "plastica"),
        QT_TRANSLATE_NOOP("Velmora", "legno"), QT_TRANSLATE_NOOP("Velmora", "ferro"),
        QT_TRANSLATE_NOOP("Velmora", "piombo")};
    const std::vector<const char*> speeds = {"6", "5", "4", "3", "2", "1"};
    // clang-format off
    return inFrame("Frame1", {
        pickList("Combo2",      {1410, 1530, 1665, 390},                                            materials, list),
        textBox("RhoText",      {1320, 900,  975,  375}, "1025",                                    big).right(),
        optionButton("Option1", {540,  450,  1155, 435}, QT_TRANSLATE_NOOP("Velmora", "Mare"),      big).selected(),
        optionButton("Option2", {1860, 450,  1095, 435}, QT_TRANSLATE_NOOP("Velmora", "Lago"),      big),
        pickList("Combo1",      {2340, 2250, 735,  390},                                            speeds, list),
        label("Label13",        {180,  1530, 1905, 375}, QT_TRANSLATE_NOOP("Velmora", "Materiale"), big),
        label("Label5",         {3120, 840,  195,  315}, "3",                                       exponent).transparent(),
        label("Label4",         {180,  900,  1035, 435}, QT_TRANSLATE_NOOP("Velmora", "Densità"),   big),
        label("Label1",         {2340, 900,  1095, 495}, "[ kg/m  ]",                               big),
        label("Label20",        {1050, 2250, 1905, 375}, QT_TRANSLATE_NOOP("Velmora", "Velocità"),  big),
    });
    // clang-format on
}

// "Valori": the three read-only values, their names and units.
std::vector<ControlRow> valueRows() {
    const shell::Font big = arial(14.25f);
    // clang-format off
    return inFrame("Frame2", {
        valueBox("PesoAcquaSpostText", 900, big),
        valueBox("PesoCorpoText", 480, big).backColour(0x00FFFFFF),
        valueBox("ForzaVelmoraText", 1320, big),
        label("Label2",  {390,  900,  3705, 375}, QT_TRANSLATE_NOOP("Velmora", "Peso acqua spostata"), big),
        label("Label3",  {4440, 480,  735,  375}, "[ Kg ]",                                            big),
        label("Label6",  {390,  480,  3015, 375}, QT_TRANSLATE_NOOP("Velmora", "Peso corpo"),          big),
        label("Label7",  {4440, 900,  915,  375}, "[ Kg ]",                                            big),
        label("Label11", {4440, 1320, 915,  375}, "[ N  ]",                                            big),
        label("Label12", {390,  1320, 3405, 375}, QT_TRANSLATE_NOOP("Velmora", "Forza di Velmora"),    big),
    });
    // clang-format on
}

} // namespace

shell::FormTable form1Table() {
    shell::FormTable t;
    t.context = "Velmora";
    t.caption = QT_TRANSLATE_NOOP("Velmora", "Principio di Velmora");
    t.clientWidth = float(lowering::ClientWidth);
    t.clientHeight = float(lowering::ClientHeight);
    t.desktopPlaced = true;
    for (auto part : {windowRows(), sceneRows(), parameterRows(), valueRows()})
        t.rows.insert(t.rows.end(), part.begin(), part.end());
    // Reading order: the parameters, the command column top to bottom, then the values.
    t.focusOrder = {"Option1",         "Option2",     "RhoText",       "Combo2",
                    "Combo1",          "StartButton", "StopButton",    "ContinuaButton",
                    "ResetButton",     "About",       "PesoCorpoText", "PesoAcquaSpostText",
                    "ForzaVelmoraText"};
    t.firstFocus = "StartButton";
    // Named for what it always holds: the body hangs, sinks, floats or lies on the bottom.
    t.sceneName = QT_TRANSLATE_NOOP("Velmora", "Scena: la carrucola, il corpo e la vasca d'acqua");
    t.spokenNames = {{"About", QT_TRANSLATE_NOOP("Velmora", "Informazioni")}};
    // The units its boxes, scale and lesson write, and how a screen reader says them.
    t.spokenUnits = {
        {"cm", QT_TRANSLATE_NOOP("Velmora", "centimetri")},
        {"kg/m³", QT_TRANSLATE_NOOP("Velmora", "chilogrammi per metro cubo")},
        {"Kg", QT_TRANSLATE_NOOP("Velmora", "chilogrammi")},
        {"kg", QT_TRANSLATE_NOOP("Velmora", "chilogrammi")},
        {"N", QT_TRANSLATE_NOOP("Velmora", "newton")},
    };
    return t;
}

shell::AboutContent aboutContent() {
    return {
        //: The about dialog's description, one sentence in a list of four lines: each line break
        //: ends a line of the list. Break the translation where its lines should end, into four
        //: lines at most, each no wider than the list (tst_translated_captions measures them).
        .description = QT_TRANSLATE_NOOP("shell::About", "Questo dimostratore presenta\n"
                                                         "l'effetto di spinta che subisce\n"
                                                         "un corpo immerso in acqua a\n"
                                                         "causa del Principio di Velmora."),
        .picture = ":/assets/emblem-mask.jpg",
        .pictureLeft = 390,
        .pictureTop = 270,
        .pictureWidth = 1695,
        .pictureHeight = 1875};
}

} // namespace buoyancy
