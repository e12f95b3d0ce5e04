// The text interface of a form's text box, on the line edit that shows it.
#include "textboxaccessible.h"

#include "quietselection.h"
#include "shell/model/numbertext.h"
#include "shell/widgets/textview.h"
#include "shell/widgets/valuebox.h"
#include "spokenpunctuation.h"
#include "spokentext.h"
#include "windowaccessible.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace shell {

namespace {

// A line edit (an editable box, a combo box's text part) as a text view.
class LineEditView : public TextView {
public:
    explicit LineEditView(QLineEdit& edit) : edit_(edit) {}
    QString text() const override { return edit_.text(); }
    bool isReadOnly() const override { return edit_.isReadOnly(); }
    int cursorPosition() const override { return edit_.cursorPosition(); }
    void setCursorPosition(int position) override { edit_.setCursorPosition(position); }
    bool hasSelectedText() const override { return edit_.hasSelectedText(); }
    int selectionStart() const override { return edit_.selectionStart(); }
    int selectionEnd() const override { return edit_.selectionEnd(); }
    void setSelection(int start, int length) override { edit_.setSelection(start, length); }
    void deselect() override { edit_.deselect(); }
    int cursorPositionAt(const QPoint& point) const override {
        return edit_.cursorPositionAt(point);
    }
    QRect cursorRect() const override {
        return edit_.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    }

private:
    QLineEdit& edit_;
};

} // namespace

TextBoxAccessible::TextBoxAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText),
      ownView_(std::make_unique<LineEditView>(*edit)), view_(ownView_.get()) {
    followCorrections(edit);
    quietFocusSelection(edit);
}

namespace {

constexpr char TypedText[] = "shellTypedText";

// The box's name and its text, once, where the program put a value other than the one typed.
void sayCorrection(QLineEdit* edit) {
    const QVariant typed = edit->property(TypedText);
    if (!typed.isValid() || edit->text() == typed.toString())
        return;
    edit->setProperty(TypedText, QVariant());
    // Either separator: the box writes the one of its form.
    const auto number = [](QString text) {
        return NumberText(u'.').textToNumber(text.replace(u',', u'.'));
    };
    const std::optional<double> was = number(typed.toString());
    const std::optional<double> now = number(edit->text());
    if (was && now && *was == *now)
        return; // the same number in the box's own form: "20" shown as "20,0"
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(edit);
    announce(edit->window(),
             box->text(QAccessible::Name) + QStringLiteral(", ") + edit->text().trimmed());
}

} // namespace

// A box that the program corrects as the user types or leaves it (99 m becomes 40,0): a sighted
// user sees the new value, a screen reader hears it once. What the program writes on its own
// (a reset, a tick) was not typed and says nothing.
void TextBoxAccessible::followCorrections(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [edit](const QString& typed) { edit->setProperty(TypedText, typed); });
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit] { QTimer::singleShot(0, edit, [edit] { sayCorrection(edit); }); });
    // Once the focus has gone and the program has had its say, what was typed is over.
    QObject::connect(qApp, &QApplication::focusChanged, edit, [edit](QWidget* old, QWidget*) {
        if (old == edit)
            QTimer::singleShot(0, edit, [edit] { edit->setProperty(TypedText, QVariant()); });
    });
}

TextBoxAccessible::TextBoxAccessible(ValueBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText), view_(box) {}

TextBoxAccessible::~TextBoxAccessible() = default;

// The box's text as it shows it; a read-only box's number as the desktop writes it.
QString TextBoxAccessible::spoken() const {
    return spokenText(view().text(), view().isReadOnly(), NumberText::system().separator());
}

QString TextBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return spoken();
    if (t == QAccessible::Name) {
        // A combo box's text part is named as its combo, never by the text typed into it.
        if (auto* combo = qobject_cast<QComboBox*>(box()->parentWidget());
            combo && widget()->accessibleName().isEmpty())
            return punctuationInWords(combo->accessibleName());
        return punctuationInWords(QAccessibleWidget::text(t)); // "Nome file:" without its colon
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectableText = true;
    s.editable = !view().isReadOnly();
    s.readOnly = view().isReadOnly();
    s.multiLine = false;
    return s;
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface && !view().isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !view().hasSelectedText())
        return;
    *startOffset = view().selectionStart();
    *endOffset = view().selectionEnd();
}

int TextBoxAccessible::selectionCount() const {
    return view().hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        view().deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int start = std::clamp(startOffset, 0, characterCount());
    const int end = std::clamp(endOffset, 0, characterCount());
    view().setSelection(start, end - start);
}

int TextBoxAccessible::cursorPosition() const {
    return view().cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
    view().setCursorPosition(position);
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

namespace {

// Where, across the box, the caret stops going to `offset` and goes past it: the middle of the
// character at `offset`, wherever the box has scrolled or aligned its text.
int middleOf(const QWidget& box, const TextView& view, int offset, int y) {
    const int reach = box.width() + QFontMetrics(box.font()).horizontalAdvance(view.text());
    int low = -reach, high = reach;
    while (low < high) {
        const int x = low + (high - low) / 2;
        if (view.cursorPositionAt(QPoint(x, y)) > offset)
            high = x;
        else
            low = x + 1;
    }
    return low;
}

} // namespace

// The character's width around its middle, on the line the caret stands on.
QRect TextBoxAccessible::characterRect(int offset) const {
    const QString all = view().text();
    if (offset < 0 || offset >= all.size())
        return {};
    const QRect caret = view().cursorRect();
    const int width = QFontMetrics(box()->font()).horizontalAdvance(all.at(offset));
    const int middle = middleOf(*box(), view(), offset, caret.center().y());
    const QRect local(middle - (width + 1) / 2, caret.y(), width, caret.height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

// The character under the point: the one before or after the caret position nearest to it.
int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = box()->mapFromGlobal(point);
    if (!box()->rect().contains(local))
        return -1;
    const int nearest = view().cursorPositionAt(local);
    for (const int offset : {nearest - 1, nearest})
        if (characterRect(offset).adjusted(0, -1, 0, 1).contains(point))
            return offset;
    return std::clamp(nearest, 0, std::max(0, characterCount() - 1));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    view().setCursorPosition(endIndex);
    view().setCursorPosition(startIndex);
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
    const QFont font = box()->font();
    QString attrs = QStringLiteral("font-family:%1;font-size:%2pt;")
                        .arg(font.family())
                        .arg(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75);
    if (font.bold())
        attrs += QStringLiteral("font-weight:700;");
    return attrs;
}

void TextBoxAccessible::edited(const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(widget());
    if (!edit || edit->isReadOnly())
        return;
    edit->setText(text);
    emit edit->textEdited(text); // the control takes it as typed
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QString all = view().text();
    const int end = std::clamp(endOffset, 0, int(all.size()));
    const int start = std::clamp(startOffset, 0, end);
    edited(all.replace(start, end - start, text));
}

} // namespace shell
