// What a screen reader says for the controls of a form, in words: a box is named by the label
// before it and its unit ("Profondità, metri"), a painted unit reads as words ("chilogrammi per
// metro cubo"), a pressure written with a point reads as the number it is.
#pragma once

#include "shell/model/form.h"

namespace shell {

// The name of a windowed control for assistive technology.
QString spokenName(const Form& form, const Control& control);

// A label's caption as read aloud: units and symbols in words ("-10 metri", "V mezzi").
QString spokenLabel(const Form& form, const Label& label);

// Units and symbols of a caption in words; a caption without any stays as it is.
QString inWords(const QString& caption);

// A line of text read aloud with its units in words: a unit in brackets after a name
// ("Profondità [m]": "Profondità, metri"), a unit after a number ("1025 kg/m³": "1025
// chilogrammi per metro cubo"), the volume marks; the wide gaps between a readout's values as
// pauses. For the texts of the teacher's graph and table, which are not captions of the form.
QString unitsInWords(const QString& text);

// A small "2" or "3" painted over a unit label: read as part of that label, not on its own.
bool isExponent(const Form& form, const Label& label);

// The control whose name a label is part of: the box it names or whose unit it is, the check
// box whose caption it completes; nullptr for a label of its own.
const Control* controlNamedBy(const Form& form, const Label& label);

// The text of a box as read aloud: a read-only box's number written with a point ("1.0263")
// takes the desktop's decimal separator, the same length, so every offset still holds.
QString spokenText(const QString& text, bool readOnly, QChar decimalSeparator);
QString spokenText(const TextBox& box, QChar decimalSeparator);

// What the form's value boxes (its read-only boxes, in Tab order) show, in one sentence with
// the units in words, then `note`: "Profondità 20,0 metri, pressione 2,96 atmosfere, ...".
QString valuesSentence(const Form& form, const QString& note, QChar decimalSeparator);

} // namespace shell
