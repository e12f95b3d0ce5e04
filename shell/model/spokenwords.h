// The words a screen reader says for the units and symbols that the windows write in letters it
// would spell out ("kg/m³", "V/2"). Each program's control table lists its own
// (FormTable::spokenUnits and spokenSymbols); every form made adds them here, and the access
// layer reads them, so the shell itself names no program's unit.
#pragma once

#include <QString>

namespace shell {

struct FormTable;

// Adds the table's units and symbols to the ones known; one known already keeps its words.
void learnSpokenWords(const FormTable& table);

// The words of a unit as a window writes it ("kg/m³": "chilogrammi per metro cubo"); empty for
// a unit no table gave.
QString unitWords(const QString& unit);

// The known units as the alternatives of a regular expression, longest first, so that "cm³"
// matches before "cm": "kg/m³|mm Hg|cm³|...".
QString unitAlternatives();

// `text` with every known symbol replaced by its words: "V/2 e V/4": "V mezzi e V quarti".
QString symbolsInWords(QString text);

} // namespace shell
