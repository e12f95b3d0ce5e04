// Every control of the barometer window, top-most first within each container: the picture,
// the "?" button and the two frames with their contents, then the scene of the barometer, the
// arrows and the magnifier.
#include "form1table.h"

#include <QCoreApplication>

namespace barometer {

using shell::Alignment;
using shell::BackStyle;
using shell::BorderStyle;
using shell::ControlRow;
using shell::FillStyle;
using shell::Kind;
using shell::ShapeKind;
using shell::fonts::arial;
using shell::fonts::msSansSerif;

namespace {

constexpr shell::Colour Navy = 0x00800000;
constexpr shell::Colour Mercury = 0x0000C0C0; // dark yellow
constexpr shell::Colour Glass = 0x00FFFFFF;   // white

// A read-only, right-aligned pressure box of the "Valori di pressione" frame.
ControlRow pressureBox(const char* name, float top, float width, float height) {
    return {.name = name,
            .kind = Kind::TextBox,
            .container = "Frame2",
            .left = 450,
            .top = top,
            .width = width,
            .height = height,
            .caption = "0",
            .font = arial(14.25f),
            .alignment = Alignment::Right,
            .locked = true};
}

// The unit beside a pressure box.
ControlRow unitLabel(const char* name, float top, float width, float height, const char* unit) {
    return {.name = name,
            .kind = Kind::Label,
            .container = "Frame2",
            .left = 1950,
            .top = top,
            .width = width,
            .height = height,
            .caption = unit,
            .font = arial(14.25f)};
}

std::vector<ControlRow> windowedRows() {
    return {
        {.name = "Picture1",
         .kind = Kind::PictureBox,
         .left = 7080,
         .top = 600,
         .width = 1335,
         .height = 1905,
         .picture = ":/assets/barometer-start.gif"},
        {.name = "About",
         .kind = Kind::CommandButton,
         .left = 9000,
         .top = 2130,
         .width = 915,
         .height = 435,
         .caption = "?",
         .font = arial(14.25f)},
        {.name = "Frame2",
         .kind = Kind::Frame,
         .left = 6630,
         .top = 3690,
         .width = 3735,
         .height = 2775,
         .caption = QT_TRANSLATE_NOOP("Quimbrel", "Valori di pressione"),
         .font = arial(14.25f, true, true),
         .fore = Navy},
        pressureBox("torrText", 2220, 1455, 390),
        pressureBox("PaText", 1320, 1455, 390),
        pressureBox("mbarText", 1740, 1455, 450),
        pressureBox("atmText", 900, 1455, 390),
        pressureBox("mmHgText", 480, 1450, 390),
        unitLabel("Label2", 2190, 1485, 375, "[ torr ]"),
        unitLabel("Label11", 1350, 1515, 375, "[ Pa ]"),
        unitLabel("Label9", 1770, 1485, 345, "[ mbar ]"),
        unitLabel("Label7", 930, 915, 375, "[ atm ]"),
        unitLabel("Label3", 510, 1605, 375, "[ mm Hg ]"),
        {.name = "Frame1",
         .kind = Kind::Frame,
         .left = 6630,
         .top = 150,
         .width = 3735,
         .height = 3435,
         .caption = QT_TRANSLATE_NOOP("Quimbrel", "Parametri"),
         .font = arial(14.25f, true, true),
         .fore = Navy},
        {.name = "ComboMeteo",
         .kind = Kind::ComboBox,
         .container = "Frame1",
         .left = 450,
         .top = 2850,
         .width = 2835,
         .height = 390,
         .caption = "Combo1",
         .entries = {QT_TRANSLATE_NOOP("Quimbrel", "Molto soleggiato"),
                     QT_TRANSLATE_NOOP("Quimbrel", "Soleggiato"),
                     QT_TRANSLATE_NOOP("Quimbrel", "Poco nuvoloso"),
                     QT_TRANSLATE_NOOP("Quimbrel", "Nuvoloso"),
                     QT_TRANSLATE_NOOP("Quimbrel", "Molto nuvoloso"),
                     QT_TRANSLATE_NOOP("Quimbrel", "Pioggia"),
                     QT_TRANSLATE_NOOP("Quimbrel", "Temporale")},
         .font = arial(11.25f, true)},
        {.name = "Label6",
         .kind = Kind::Label,
         .container = "Frame1",
         .left = 420,
         .top = 2460,
         .width = 2985,
         .height = 375,
         .caption = QT_TRANSLATE_NOOP("Quimbrel", "Tempo meteorologico:"),
         .font = arial(14.25f)},
    };
}

// A line from (x1, y1) to (x2, y2) in the window-text colour.
ControlRow line(const char* name, float x1, float y1, float x2, float y2, int width = 1) {
    return {.name = name,
            .kind = Kind::Line,
            .left = x1,
            .top = y1,
            .width = x2,
            .height = y2,
            .borderWidth = width};
}

// One of the six navy strokes of the two pressure arrows, 8 pixels wide at start.
ControlRow arrowStroke(const char* name, float x1, float y1, float x2, float y2) {
    return {.name = name,
            .kind = Kind::Line,
            .left = x1,
            .top = y1,
            .width = x2,
            .height = y2,
            .border = Navy,
            .borderWidth = 8};
}

// A tick of the magnified mmHg scale at height y, 300 twips (10 mmHg) from its neighbours.
ControlRow scaleTick(const char* name, float y) {
    return line(name, 4800, y, 5100, y);
}

// The mmHg figure of a tick; its top lies 120 twips above the tick.
ControlRow scaleLabel(const char* name, float top, const char* mmHg) {
    return {.name = name,
            .kind = Kind::Label,
            .left = 5130,
            .top = top,
            .width = 675,
            .height = 315,
            .caption = mmHg,
            .font = msSansSerif(9.75f, true)};
}

// A mercury level: a rectangle filled in the mercury colour, with no outline.
ControlRow mercuryLevel(const char* name, float left, float top, float width, float height) {
    return {.name = name,
            .kind = Kind::Shape,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .fill = Mercury,
            .borderStyle = BorderStyle::None,
            .fillStyle = FillStyle::Solid};
}

// A rounded rectangle filled in `fill` with an outline 3 pixels wide: glass, or the basin.
ControlRow roundedBox(const char* name, float left, float top, float width, float height,
                      shell::Colour fill) {
    return {.name = name,
            .kind = Kind::Shape,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .fill = fill,
            .borderWidth = 3,
            .shape = ShapeKind::RoundedRectangle,
            .fillStyle = FillStyle::Solid};
}

// An oval that draws only its outline.
ControlRow outlineOval(const char* name, float left, float top, float width, float height) {
    return {.name = name,
            .kind = Kind::Shape,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .shape = ShapeKind::Oval};
}

std::vector<ControlRow> sceneRows() {
    return {
        {.name = "Label12",
         .kind = Kind::Label,
         .left = 600,
         .top = 5700,
         .width = 1785,
         .height = 345,
         .caption = QT_TRANSLATE_NOOP("Quimbrel", "Mercurio (Hg)"),
         .font = arial(11.25f, true),
         .backStyle = BackStyle::Transparent},
        {.name = "Label10",
         .kind = Kind::Label,
         .left = 2760,
         .top = 5550,
         .width = 3675,
         .height = 435,
         .caption = QT_TRANSLATE_NOOP("Quimbrel", "Barometro di Torricelli"),
         .font = arial(14.25f, true, true),
         .fore = Navy,
         .backStyle = BackStyle::Transparent},
        arrowStroke("Line14", 1050, 4530, 840, 4740),
        arrowStroke("Line12", 1740, 4560, 1980, 4770),
        scaleTick("Line6", 4230),
        line("Line5", 1890, 1350, 3210, 2250),
        line("Line25", 4785, 3810, 4785, 4620, 3),
        line("Line24", 3810, 3840, 3810, 4650, 3),
        scaleTick("Line22", 3930),
        scaleTick("Line21", 3630),
        scaleLabel("Label21", 3510, "730"),
        scaleTick("Line20", 3330),
        scaleLabel("Label19", 3210, "740"),
        scaleTick("Line19", 3030),
        scaleLabel("Label18", 2910, "750"),
        scaleTick("Line18", 1830),
        scaleLabel("Label5", 1710, "790"),
        scaleTick("Line17", 2130),
        scaleLabel("Label4", 2010, "780"),
        scaleTick("Line16", 2430),
        scaleLabel("Label1", 2310, "770"),
        outlineOval("Shape6", 3150, 540, 2865, 4695),
        mercuryLevel("LivelloIngrand", 3840, 2130, 945, 2520),
        roundedBox("Shape4", 3810, 1260, 990, 3240, Glass),
        outlineOval("Shape3", 930, 360, 975, 1635),
        arrowStroke("Line15", 570, 4530, 810, 4770),
        arrowStroke("Line13", 825, 3960, 825, 4770),
        arrowStroke("Line11", 2220, 4560, 2010, 4770),
        arrowStroke("Line10", 1995, 3960, 1995, 4770),
        line("Line9", 1575, 4890, 1575, 5580, 3),
        line("Line3", 1290, 4920, 1290, 5580, 3),
        line("Line2", 2520, 4890, 2520, 5700, 3),
        line("Line1", 360, 4860, 360, 5670, 3),
        mercuryLevel("LivelloVasca", 360, 5190, 2175, 390),
        roundedBox("Shape2", 360, 5220, 2175, 930, Mercury),
        mercuryLevel("LivelloTubo", 1320, 765, 255, 4500),
        {.name = "Label17",
         .kind = Kind::Label,
         .left = 4950,
         .top = 1350,
         .width = 855,
         .height = 315,
         .caption = "mm Hg",
         .font = msSansSerif(9.75f, true)},
        scaleLabel("Label13", 2610, "760"),
        scaleTick("Line4", 2730),
        roundedBox("Shape1", 1290, 540, 300, 5100, Glass),
        scaleLabel("Label22", 3810, "720"),
        scaleLabel("Label8", 4110, "710"),
    };
}

} // namespace

shell::FormTable form1Table() {
    shell::FormTable t;
    t.context = "Quimbrel";
    t.caption = "Quimbrel";
    t.clientWidth = 10695;
    t.clientHeight = 6750;
    t.rows = windowedRows();
    for (ControlRow& row : sceneRows())
        t.rows.push_back(std::move(row));
    // Reading order: the weather, the five pressures top to bottom, "?"; the sky is no Tab stop.
    t.focusOrder = {"ComboMeteo", "mmHgText", "atmText", "PaText", "mbarText", "torrText", "About"};
    t.firstFocus = "mmHgText";
    t.sceneName = QT_TRANSLATE_NOOP("Quimbrel", "Scena: il barometro di Torricelli");
    // The boxes have their units beside them and the frame above them; a picture box its weather.
    t.spokenNames = {{"Picture1", QT_TRANSLATE_NOOP("Quimbrel", "Il cielo")},
                     {"About", QT_TRANSLATE_NOOP("Quimbrel", "Informazioni")},
                     {"mmHgText", QT_TRANSLATE_NOOP("Quimbrel", "Pressione")},
                     {"atmText", QT_TRANSLATE_NOOP("Quimbrel", "Pressione")},
                     {"PaText", QT_TRANSLATE_NOOP("Quimbrel", "Pressione")},
                     {"mbarText", QT_TRANSLATE_NOOP("Quimbrel", "Pressione")},
                     {"torrText", QT_TRANSLATE_NOOP("Quimbrel", "Pressione")}};
    // The units its boxes, scale and lesson write, and how a screen reader says them.
    t.spokenUnits = {
        {"atm", QT_TRANSLATE_NOOP("Quimbrel", "atmosfere")},
        {"mm Hg", QT_TRANSLATE_NOOP("Quimbrel", "millimetri di mercurio")},
        {"torr", "torr"},
        {"Pa", QT_TRANSLATE_NOOP("Quimbrel", "pascal")},
        {"mbar", "millibar"},
    };
    // Symbols of the scene that speech would spell out, read as a teacher reads them.
    t.spokenSymbols = {
        {"(Hg)", ", Hg"},
    };
    return t;
}

shell::AboutContent aboutContent() {
    return {
        //: The about dialog's description, one sentence in a list of four lines: each line break
        //: ends a line of the list. Break the translation where its lines should end, into four
        //: lines at most, each no wider than the list (tst_translated_captions measures them).
        .description = QT_TRANSLATE_NOOP("shell::About", "Questo dimostratore permette di\n"
                                                         "valutare l'effetto di un cambio di\n"
                                                         "Quimbrel su un\n"
                                                         "\"Barometro di Torricelli\"."),
        .picture = ":/assets/emblem-barometer.gif",
        .pictureLeft = 120,
        .pictureTop = 240,
        .pictureWidth = 1905,
        .pictureHeight = 1395};
}

} // namespace barometer
