// A text box (or a combo box's text part) for assistive technology: its text as read aloud, the
// caret and the selection, and one run of attributes over the whole text, so that a screen reader
// that builds the line it speaks from the runs says every character of it ("40,0", not "40,").
#pragma once

#include <QAccessibleWidget>

#include <memory>

class QLineEdit;

namespace shell {

class TextView;
class ValueBox;

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* edit);
    explicit TextBoxAccessible(ValueBox* box);
    ~TextBoxAccessible() override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The editable text interface: an edit reaches the control as the user's typing would.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    static void followCorrections(QLineEdit* edit);
    QWidget* box() const { return widget(); }
    TextView& view() const { return *view_; }
    QString spoken() const;
    void edited(const QString& text);

    std::unique_ptr<TextView> ownView_; // a line edit's, seen as a text view
    TextView* view_;
};

} // namespace shell
