// The seven weathers of the barometer in the order of the weather list: for each one its sky
// picture, the three mercury levels, the width of the arrow lines and the pressure in five units.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

namespace barometer {

// Height and top edge of one mercury shape, in twips.
struct Level {
    float height;
    float top;
};

// The fixed texts of the five pressure boxes, always with a point as decimal separator.
struct PressureTexts {
    const char* mmHg;
    const char* atm;
    const char* pa;
    const char* mbar;
    const char* torr;
};

struct Weather {
    const char* name;        // the list entry, and the key the weather is found by
    const char* pictureFile; // a GIF in the picture folder
    Level tube;              // LivelloTubo: the column in the tube
    Level magnified;         // LivelloIngrand: the column in the magnified view
    Level basin;             // LivelloVasca: the surface layer of the basin
    int arrowWidth;          // pixels, of each of the six arrow lines
    PressureTexts texts;
};

// From 780 mmHg down to 720 mmHg in steps of 10. The tube's column keeps its bottom at 5265, the
// magnified one at 4650 and the basin's layer at 5580; the magnified top sits on the scale tick of
// its pressure (30 twips per mmHg, 780 at 2130).
inline constexpr std::array<Weather, 7> weathers = {{
    {QT_TRANSLATE_NOOP("Quimbrel", "Molto soleggiato"),
     "solepieno50.gif",
     {4500, 765},
     {2520, 2130},
     {390, 5190},
     8,
     {"780", "1.0263", "103991.45", "1039.91", "780"}},
    {QT_TRANSLATE_NOOP("Quimbrel", "Soleggiato"),
     "solenuvola50.gif",
     {4370, 895},
     {2220, 2430},
     {420, 5160},
     7,
     {"770", "1.0132", "102658.22", "1026.58", "770"}},
    {QT_TRANSLATE_NOOP("Quimbrel", "Poco nuvoloso"),
     "solemoltenuvole50.gif",
     {4240, 1025},
     {1920, 2730},
     {450, 5130},
     6,
     {"760", "1.0000", "101325.00", "1013.25", "760"}},
    {QT_TRANSLATE_NOOP("Quimbrel", "Nuvoloso"),
     "nuvoloso50.gif",
     {4110, 1155},
     {1620, 3030},
     {480, 5100},
     5,
     {"750", "0.9868", "99991.78", "999.92", "750"}},
    {QT_TRANSLATE_NOOP("Quimbrel", "Molto nuvoloso"),
     "moltonuvoloso50.gif",
     {3980, 1285},
     {1320, 3330},
     {510, 5070},
     4,
     {"740", "0.9737", "98658.55", "986.59", "740"}},
    {QT_TRANSLATE_NOOP("Quimbrel", "Pioggia"),
     "pioggia50.gif",
     {3850, 1415},
     {1020, 3630},
     {540, 5040},
     3,
     {"730", "0.9605", "97325.33", "973.25", "730"}},
    {QT_TRANSLATE_NOOP("Quimbrel", "Temporale"),
     "temporale50.gif",
     {3720, 1545},
     {720, 3930},
     {570, 5010},
     2,
     {"720", "0.9474", "95992.11", "959.92", "720"}},
}};

// The weather whose name is exactly `name` (whole text, case and blanks count), or nullptr.
const Weather* findWeather(const QString& name);

} // namespace barometer
