// Where a line of a title or a readout may break: never between a number and its unit ("1025
// kg/m³", "89,6 N", "760 mm Hg"), and in a readout only between its items.
#pragma once

#include <QString>

namespace shell {

// `text` with a no-break space between each number and the unit after it, and a word joiner
// after a slash in the unit, so that the toolkit's word wrap keeps them on one line.
QString unbreakableUnits(const QString& text);

// A readout's items, parted by runs of spaces ("Profondità 18,4 m   Pressione 2,85 atm"), each
// kept whole: its single spaces become no-break spaces, and its units stay with their numbers.
QString unbreakableItems(const QString& readout);

// The text as written, its no-break spaces and word joiners back to spaces and nothing.
QString plainSpaces(const QString& text);

} // namespace shell
