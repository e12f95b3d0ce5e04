// What assistive technology reads and moves in a text box, whatever widget shows it: the text,
// the caret, the selection and where each caret position stands, in the widget's pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

namespace shell {

class TextView {
public:
    virtual ~TextView() = default;
    virtual QString text() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual int cursorPosition() const = 0;
    virtual void setCursorPosition(int position) = 0;
    virtual bool hasSelectedText() const = 0;
    virtual int selectionStart() const = 0; // -1: nothing selected
    virtual int selectionEnd() const = 0;
    virtual void setSelection(int start, int length) = 0;
    virtual void deselect() = 0;
    // The caret position nearest to `point`.
    virtual int cursorPositionAt(const QPoint& point) const = 0;
    // The caret where it stands: its height is the line's.
    virtual QRect cursorRect() const = 0;
};

} // namespace shell
