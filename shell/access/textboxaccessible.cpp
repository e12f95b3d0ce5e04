// The text interface of a form's text box, on the line edit that shows it.
#include "textboxaccessible.h"

#include "shell/model/controls.h"
#include "shell/model/numbertext.h"
#include "shell/widgets/formhost.h"
#include "spokentext.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace shell {

TextBoxAccessible::TextBoxAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

// Looked up when asked: the interface can be made while the window still builds its widgets.
const TextBox* TextBoxAccessible::box() const {
    const FormHost* window = formHostOf(widget());
    const Control* c = window ? window->controlOf(widget()) : nullptr;
    return c && c->kind() == Kind::TextBox ? static_cast<const TextBox*>(c) : nullptr;
}

QLineEdit* TextBoxAccessible::edit() const {
    return static_cast<QLineEdit*>(widget());
}

// The box's text as the model holds it, or as the widget shows it while the user types.
QString TextBoxAccessible::spoken() const {
    const TextBox* b = box();
    if (!b || b->text() != edit()->text())
        return edit()->text();
    return spokenText(*b, NumberText::system().separator());
}

QString TextBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return spoken();
    return QAccessibleWidget::text(t);
}

QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectableText = true;
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.multiLine = false;
    return s;
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface && !edit()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int TextBoxAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int start = std::clamp(startOffset, 0, characterCount());
    const int end = std::clamp(endOffset, 0, characterCount());
    edit()->setSelection(start, end - start);
}

int TextBoxAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    const QString all = spoken();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const {
    return int(spoken().size());
}

// From the caret's place on the screen and the widths of the characters between it and `offset`.
QRect TextBoxAccessible::characterRect(int offset) const {
    const QString all = edit()->text();
    if (offset < 0 || offset >= all.size())
        return {};
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(edit()->font());
    const int caretAt = edit()->cursorPosition();
    const int x = offset >= caretAt
                      ? caret.x() + metrics.horizontalAdvance(all.mid(caretAt, offset - caretAt))
                      : caret.x() - metrics.horizontalAdvance(all.mid(offset, caretAt - offset));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(all.at(offset)), caret.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = edit()->mapFromGlobal(point);
    if (!edit()->rect().contains(local))
        return -1;
    return edit()->cursorPositionAt(local);
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

// One run over the whole text, with the box's font: a box shows its text in one style.
QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    const QFont font = edit()->font();
    QString attrs = QStringLiteral("font-family:%1;font-size:%2pt;")
                        .arg(font.family())
                        .arg(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75);
    if (font.bold())
        attrs += QStringLiteral("font-weight:700;");
    return attrs;
}

void TextBoxAccessible::edited(const QString& text) {
    if (edit()->isReadOnly())
        return;
    edit()->setText(text);
    emit edit()->textEdited(text); // the control takes it as typed
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QString all = edit()->text();
    const int end = std::clamp(endOffset, 0, int(all.size()));
    const int start = std::clamp(startOffset, 0, end);
    edited(all.replace(start, end - start, text));
}

} // namespace shell
