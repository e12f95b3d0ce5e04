// What a screen reader says for the controls of a form: a box is named by the label before it
// and its unit, a check box by its whole caption, a painted unit with its exponent ("kg/m³").
#pragma once

#include "shell/model/form.h"

namespace shell {

// The name of a windowed control for assistive technology.
QString spokenName(const Form& form, const Control& control);

// A label's caption as read aloud: a unit label with the small exponent painted over its two
// blanks reads "[ kg/m³ ]".
QString spokenCaption(const Form& form, const Label& label);

// A small "2" or "3" painted over a unit label: read as part of that label, not on its own.
bool isExponent(const Form& form, const Label& label);

} // namespace shell
