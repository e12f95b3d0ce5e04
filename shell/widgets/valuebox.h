// A read-only text box, the value boxes that a tick rewrites: drawn as a frameless line edit
// draws its text, pixel for pixel, but its text laid out once when it changes, without an
// editor's undo, input method and signals. The user still selects, copies and moves the caret.
#pragma once

#include "textview.h"
#include "valueglyphs.h"
#include "zoomed.h"

#include <QBasicTimer>
#include <QHash>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace shell {

enum class CaretTarget;

class ValueBox : public QWidget, public TextView, public Zoomed {
    Q_OBJECT
public:
    explicit ValueBox(QWidget* parent = nullptr);
    ~ValueBox() override;

    QString text() const override { return text_; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    QMargins textMargins() const { return margins_; }
    void setTextMargins(const QMargins& margins);

    bool isReadOnly() const override { return true; }
    int cursorPosition() const override { return cursor_; }
    void setCursorPosition(int position) override;
    bool hasSelectedText() const override { return selStart_ < selEnd_; }
    QString selectedText() const;
    int selectionStart() const override { return hasSelectedText() ? selStart_ : -1; }
    int selectionEnd() const override { return hasSelectedText() ? selEnd_ : -1; }
    void setSelection(int start, int length) override;
    void selectAll();
    void deselect() override;
    void copy() const;
    int cursorPositionAt(const QPoint& point) const override;
    QRect cursorRect() const override;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
#ifndef QT_NO_CONTEXTMENU
    void contextMenuEvent(QContextMenuEvent* event) override;
#endif

private:
    // Where the text stands in the box, as a line edit places it.
    struct Placement {
        QRect contents; // inside the text margins: the text is clipped to it
        QPoint origin;  // of the laid-out line
        int lineTop = 0;
    };
    // The glyphs of the text in the box's pixels, as they are drawn: to repaint only those that a
    // new text changes.
    struct Glyph {
        quint32 index = 0;
        qreal left = 0; // where the glyph stands
        qreal inkLeft = 0;
        qreal inkRight = 0;
    };
    struct Glyphs {
        QVarLengthArray<Glyph, 12> glyphs;
        QRect contents;
        int lineTop = 0;
    };
    // The line's width, the caret's place on it and its ascent.
    struct Metrics {
        qreal width = 0;
        qreal caretX = 0;
        qreal ascent = 0;
    };
    const QTextLayout& layout() const;
    const ValueGlyphs::Shaped* shaped() const;
    Metrics lineMetrics() const;
    Placement place() const;
    Placement placeAnew() const;
    // What a placement depends on.
    struct PlacementKey {
        QSize size;
        QMargins margins;
        Qt::Alignment alignment;
        int cursor = 0;
        quint64 text = 0;
        bool operator==(const PlacementKey&) const = default;
    };
    std::optional<Glyphs> glyphs() const;
    QRectF inkOf(QChar c) const;
    void drawGlyphs(QPainter& p, const ValueGlyphs::Shaped& s, QPoint origin,
                    const QRect& dirty) const;
    QRect interior() const; // inside the border
    // Repaints what differs from `before`; returns the glyphs as they will be shown.
    std::optional<Glyphs> updateChangedGlyphs(const Glyphs& before);
    void repaintAll();
    int inkHeight() const;
    void moveCursor(int position, bool keepAnchor);
    // Tell a screen reader of the new selection, of the caret's new place.
    void selectionChanged();
    void cursorMoved();
    int wordStart(int position) const;
    int wordEnd(int position) const;
    int caretPlace(CaretTarget target) const;
    bool handlesKey(const QKeyEvent& key) const;

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    QMargins margins_;
    int cursor_ = 0;
    int anchor_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    mutable int hscroll_ = 0;
    quint64 textSerial_ = 0; // counts the texts and fonts the box has laid out
    mutable std::optional<Placement> placed_;
    mutable PlacementKey placedFor_;
    mutable std::unique_ptr<QTextLayout> layout_;      // of text_, made when first needed
    mutable std::shared_ptr<ValueGlyphs> valueGlyphs_; // of the box's font
    mutable std::optional<std::optional<ValueGlyphs::Shaped>> shaped_; // of text_, once asked
    // The ink of each character met, in the font: ASCII's (every value's) in an array, met at
    // every value and every paint; any other in a hash.
    mutable std::array<std::optional<QRectF>, 128> asciiInkOf_;
    mutable QHash<char16_t, QRectF> inkOf_;
    struct FontLine {
        int height = 0;
        int ascent = 0;
    };
    mutable std::optional<FontLine> fontLine_; // the font's line, as its metrics give it
    std::optional<Glyphs> shown_;              // the glyphs on the screen, once painted
    QBasicTimer tripleClick_;
    QPoint tripleClickAt_;
    bool selecting_ = false;
};

} // namespace shell
