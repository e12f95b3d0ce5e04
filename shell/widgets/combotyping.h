// What typing into an editable combo box does: it edits the text, and nothing else.
#pragma once

class QComboBox;

namespace shell {

// Takes from an editable combo box the toolkit's completion and its reaction to Enter and to
// the end of an edit, so a typed text never picks an entry nor joins the list; only a pick
// from the list does.
void makeTypingEditOnly(QComboBox& combo);

} // namespace shell
