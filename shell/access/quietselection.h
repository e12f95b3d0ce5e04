// A line edit selects its whole text when Tab brings the focus to it and drops the selection when
// the focus leaves; told to assistive technology before the focus itself, the first makes a
// screen reader say the value before the box's label and then again with it, the second makes it
// say "not selected" of the box being left. Both are made here without telling: a screen reader
// reads the selection with the focus ("Profondità max, metri, 40,0 selezionato") and hears of
// the box left no more.
#pragma once

class QLineEdit;

namespace shell {

// Makes the focus's own selection and unselection of `edit` quiet; once for each edit.
void quietFocusSelection(QLineEdit* edit);

} // namespace shell
