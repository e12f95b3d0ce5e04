// An editable combo box of the toolkit completes a typed text from its entries and, on Enter or
// when the focus leaves it, selects the entry that the text names and reports it as activated.
// Here a typed text stays as it was typed, and a weather changes only by a pick from the list.
#include "combotyping.h"

#include <QComboBox>
#include <QLineEdit>

namespace shell {

void makeTypingEditOnly(QComboBox& combo) {
    combo.setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* edit = combo.lineEdit();
    if (!edit)
        return;
    edit->setCompleter(nullptr);
    // The combo box's own handlers of these two signals match the text against the entries.
    QObject::disconnect(edit, &QLineEdit::returnPressed, &combo, nullptr);
    QObject::disconnect(edit, &QLineEdit::editingFinished, &combo, nullptr);
}

} // namespace shell
