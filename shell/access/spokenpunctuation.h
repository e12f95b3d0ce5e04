// Punctuation that a screen reader would name aloud ("trattino", "due punti", "aperta
// parentesi"), turned into the pauses it stands for: the spoken names and descriptions keep the
// words of the visible texts and lose their dashes, colons and brackets.
#pragma once

#include <QKeySequence>
#include <QString>

namespace shell {

// "Corvalen – Tabella dei valori": "Corvalen, Tabella dei valori"; "Il cielo: Sereno": "Il cielo,
// Sereno"; "a ogni metro (densità 1025 kg/m³)": "a ogni metro, densità 1025 kg/m³". A minus sign,
// a dash inside a word and the colon of a time stay.
QString punctuationInWords(const QString& text);

// A key as a teacher says it: "Ctrl più", "Ctrl Maiusc C", "F11", "Esc".
QString keyInWords(const QKeySequence& key);

} // namespace shell
