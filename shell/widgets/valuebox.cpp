// A value box's text is placed, clipped and drawn with the line edit's own arithmetic, so that it
// lands on the same pixels; what the user does in it follows a read-only line edit.
#include "valuebox.h"

#include "boxborder.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGlyphRun>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// The line edit's own room around its text, which its text margins come on top of.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

// A line edit shows control characters as blanks, rather than as boxes of a missing glyph.
bool isShownAsBlank(QChar c) {
    return (c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter;
}

QString displayed(const QString& text) {
    if (std::none_of(text.begin(), text.end(), isShownAsBlank))
        return text; // shared, not copied
    QString shown = text;
    for (QChar& c : shown)
        if (isShownAsBlank(c))
            c = QChar(0x20);
    return shown;
}

} // namespace

ValueBox::ValueBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setBackgroundRole(QPalette::Base);
}

ValueBox::~ValueBox() = default;

void ValueBox::setText(const QString& text) {
    if (text == text_)
        return;
    const QString before = std::exchange(text_, text);
    ++textSerial_;
    layout_.reset();
    shaped_.reset();
    const int oldStart = selStart_, oldEnd = selEnd_;
    selStart_ = selEnd_ = 0;
    cursor_ = anchor_ = int(text_.size()); // as a line edit given a new text
    if (shown_ && oldStart == oldEnd)
        shown_ = updateChangedGlyphs(*shown_);
    else
        repaintAll();
    // Only a box that has the focus tells of its new text: a screen reader reads the others
    // when it comes to them, and says nothing of texts that change without the user's doing.
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, text_);
        QAccessible::updateAccessibility(&changed);
    }
    if (oldStart < oldEnd)
        selectionChanged();
}

void ValueBox::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    repaintAll();
}

void ValueBox::setTextMargins(const QMargins& margins) {
    margins_ = margins;
    repaintAll();
}

// Laid out as a line edit lays out its text: one line, left to right, trailing blanks kept.
const QTextLayout& ValueBox::layout() const {
    if (!layout_) {
        layout_ = std::make_unique<QTextLayout>(displayed(text_), font());
        QTextOption option = layout_->textOption();
        option.setTextDirection(Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        layout_->beginLayout();
        layout_->createLine();
        layout_->endLayout();
    }
    return *layout_;
}

QRectF ValueBox::inkOf(QChar c) const {
    if (c.unicode() < asciiInkOf_.size()) {
        std::optional<QRectF>& ink = asciiInkOf_[c.unicode()];
        if (!ink)
            ink = QFontMetricsF(font()).boundingRect(c);
        return *ink;
    }
    auto it = inkOf_.find(c.unicode());
    if (it == inkOf_.end())
        it = inkOf_.insert(c.unicode(), QFontMetricsF(font()).boundingRect(c));
    return *it;
}

// The height of the text's ink, as the font's metrics give it for the whole text: from the
// highest top of its characters to the lowest bottom, never above the base line.
int ValueBox::inkHeight() const {
    if (text_.isEmpty())
        return 0;
    double top = 0, bottom = 0;
    bool first = true;
    const QString shown = displayed(text_); // const: its characters read, not detached
    for (const QChar c : shown) {
        const QRectF ink = inkOf(c);
        top = first ? ink.top() : std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
        first = false;
    }
    return int(std::floor(bottom - top + 0.5));
}

// Kept while the text, the box and the caret stay as they are: asked when a value changes and
// again when it is painted.
ValueBox::Placement ValueBox::place() const {
    const PlacementKey key{size(), margins_, alignment_, cursor_, textSerial_};
    if (!placed_ || placedFor_ != key) {
        placed_ = placeAnew();
        placedFor_ = key;
    }
    return *placed_;
}

ValueBox::Placement ValueBox::placeAnew() const {
    Placement at;
    at.contents = rect().marginsRemoved(margins_);
    if (!fontLine_) {
        const QFontMetrics metrics = fontMetrics();
        fontLine_ = FontLine{metrics.height(), metrics.ascent()};
    }
    const int lineHeight = std::max(inkHeight(), fontLine_->height);
    const QRect& r = at.contents;
    if (alignment_ & Qt::AlignBottom)
        at.lineTop = r.y() + r.height() - lineHeight - VerticalMargin;
    else if (alignment_ & Qt::AlignTop)
        at.lineTop = r.y() + VerticalMargin;
    else
        at.lineTop = r.y() + (r.height() - lineHeight + 1) / 2;
    const QRect line(r.x() + HorizontalMargin, at.lineTop, r.width() - 2 * HorizontalMargin,
                     lineHeight);
    const Metrics m = lineMetrics();
    const int caretX = qRound(m.caretX);
    const int widthUsed = qRound(m.width) + 1;
    // A text that fits stands by the alignment; a longer one scrolls to keep the caret in sight.
    if (widthUsed <= line.width()) {
        if (alignment_ & Qt::AlignRight)
            hscroll_ = widthUsed - line.width() + 1;
        else if (alignment_ & Qt::AlignHCenter)
            hscroll_ = (widthUsed - line.width()) / 2;
        else
            hscroll_ = 0;
    } else if (caretX - hscroll_ >= line.width()) {
        hscroll_ = caretX - line.width() + 1;
    } else if (caretX - hscroll_ < 0 && hscroll_ < widthUsed) {
        hscroll_ = caretX;
    } else if (widthUsed - hscroll_ < line.width()) {
        hscroll_ = widthUsed - line.width() + 1;
    } else {
        hscroll_ = std::max(0, hscroll_);
    }
    at.origin = line.topLeft() - QPoint(hscroll_, qRound(m.ascent) - fontLine_->ascent);
    return at;
}

const ValueGlyphs::Shaped* ValueBox::shaped() const {
    if (!shaped_) {
        if (!valueGlyphs_)
            valueGlyphs_ = ValueGlyphs::of(font());
        shaped_ = valueGlyphs_->shape(displayed(text_));
    }
    return *shaped_ ? &**shaped_ : nullptr;
}

ValueBox::Metrics ValueBox::lineMetrics() const {
    if (const ValueGlyphs::Shaped* s = shaped()) {
        const qreal caretX = cursor_ < s->positions.size() ? s->positions[cursor_].x() : s->width;
        return {s->width, caretX, s->ascent};
    }
    const QTextLine line = layout().lineAt(0);
    return {line.naturalTextWidth(), line.cursorToX(cursor_), line.ascent()};
}

// Where each glyph's ink lies across the box, as drawn; nothing for a text that is not shaped
// from its characters.
std::optional<ValueBox::Glyphs> ValueBox::glyphs() const {
    const ValueGlyphs::Shaped* s = shaped();
    if (!s)
        return std::nullopt;
    const Placement at = place();
    Glyphs g;
    g.contents = at.contents;
    g.lineTop = at.lineTop;
    const QString shown = displayed(text_);
    for (qsizetype i = 0; i < s->indexes.size(); ++i) {
        const QRectF ink = inkOf(shown[i]);
        const qreal x = at.origin.x() + s->positions[i].x();
        g.glyphs.append({s->indexes[i], x, x + ink.left(), x + ink.right()});
    }
    return g;
}

void ValueBox::repaintAll() {
    shown_.reset();
    update();
}

QRect ValueBox::interior() const {
    const int border = 2 * lineWidth();
    return rect().adjusted(border, border, -border, -border);
}

// A new value mostly differs from the last in its last digits: only the glyphs that changed,
// with their ink and a pixel of its smoothing on either side, are painted again. A change not
// yet painted adds its region to the one still to paint, so the glyphs returned stand for the
// screen from then on.
std::optional<ValueBox::Glyphs> ValueBox::updateChangedGlyphs(const Glyphs& before) {
    std::optional<Glyphs> now = glyphs();
    if (!now || now->contents != before.contents || now->lineTop != before.lineTop) {
        repaintAll();
        return std::nullopt;
    }
    const auto kept = [](const Glyph& g, const Glyphs& other) {
        return std::any_of(other.glyphs.begin(), other.glyphs.end(),
                           [&g](const Glyph& o) { return o.index == g.index && o.left == g.left; });
    };
    qreal left = 1e9, right = -1e9;
    const Glyphs& after = *now;
    for (const auto& [a, b] : {std::pair{&before, &after}, std::pair{&after, &before}})
        for (const Glyph& g : a->glyphs)
            if (!kept(g, *b)) {
                left = std::min(left, g.inkLeft);
                right = std::max(right, g.inkRight);
            }
    if (left <= right) {
        const QRect changed(QPoint(int(std::floor(left)) - 1, now->contents.top()),
                            QPoint(int(std::ceil(right)) + 1, now->contents.bottom()));
        update(changed & now->contents);
    }
    return now;
}

// The glyphs whose ink, smoothed, reaches into `dirty`, in the order the line draws them.
void ValueBox::drawGlyphs(QPainter& p, const ValueGlyphs::Shaped& s, QPoint origin,
                          const QRect& dirty) const {
    const QString shown = displayed(text_);
    QList<quint32> indexes;
    QList<QPointF> positions;
    for (qsizetype i = 0; i < s.indexes.size(); ++i) {
        const QRectF ink = inkOf(shown[i]).translated(origin + s.positions[i]);
        if (ink.adjusted(-1, -1, 1, 1).intersects(dirty)) {
            indexes << s.indexes[i];
            positions << s.positions[i];
        }
    }
    if (indexes.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(s.font);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    p.drawGlyphRun(origin, run);
}

void ValueBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(event->rect(), pal.base());
    const Placement at = place();
    p.setClipRect(at.contents);
    p.setPen(pal.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        QTextLayout::FormatRange selected;
        selected.start = selStart_;
        selected.length = selEnd_ - selStart_;
        selected.format.setBackground(pal.brush(QPalette::Highlight));
        selected.format.setForeground(pal.brush(QPalette::HighlightedText));
        selections << selected;
    }
    const ValueGlyphs::Shaped* s = shaped();
    if (s && selections.isEmpty()) {
        drawGlyphs(p, *s, at.origin, event->rect());
    } else {
        layout().draw(&p, at.origin, selections, at.contents);
    }
    p.setClipping(false);
    if (!interior().contains(event->rect()))
        paintSunkenBorder(p, size(), lineWidth(), pal.color(QPalette::Button));
    if (!shown_ && isVisible() && !hasSelectedText())
        shown_ = glyphs();
    ValueGlyphs::shapeDigitPairsSoon(valueGlyphs_); // once the box's first value is on the screen
}

QSize ValueBox::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(QLatin1Char('x')) * 17,
                 metrics.height() + 2 * VerticalMargin) +
           QSize(margins_.left() + margins_.right(), margins_.top() + margins_.bottom());
}

void ValueBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        ++textSerial_; // laid out anew in the new font
        layout_.reset();
        shaped_.reset();
        valueGlyphs_.reset();
        fontLine_.reset();
        asciiInkOf_.fill(std::nullopt);
        inkOf_.clear();
        repaintAll();
    } else if (event->type() == QEvent::ActivationChange ||
               event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        repaintAll();
    }
    QWidget::changeEvent(event);
}

int ValueBox::cursorPositionAt(const QPoint& point) const {
    const Placement at = place();
    return layout().lineAt(0).xToCursor(point.x() - at.origin.x());
}

QRect ValueBox::cursorRect() const {
    const Placement at = place();
    const QTextLine line = layout().lineAt(0);
    const int x = qRound(line.cursorToX(cursor_));
    return QRect(at.origin.x() + x, at.origin.y() + int(line.y()), 1,
                 int(std::ceil(line.height())) + 1);
}

void ValueBox::setCursorPosition(int position) {
    moveCursor(position, false);
}

void ValueBox::setSelection(int start, int length) {
    const int size = int(text_.size());
    start = std::clamp(start, 0, size);
    const int end = std::clamp(start + length, 0, size);
    const int oldStart = selStart_, oldEnd = selEnd_, oldCursor = cursor_;
    anchor_ = start;
    cursor_ = end;
    selStart_ = std::min(anchor_, cursor_);
    selEnd_ = std::max(anchor_, cursor_);
    repaintAll();
    if (oldStart != selStart_ || oldEnd != selEnd_)
        selectionChanged();
    if (oldCursor != cursor_)
        cursorMoved();
}

void ValueBox::selectAll() {
    setSelection(0, int(text_.size()));
}

void ValueBox::deselect() {
    if (!hasSelectedText())
        return;
    selStart_ = selEnd_ = 0;
    anchor_ = cursor_;
    repaintAll();
    selectionChanged();
}

QString ValueBox::selectedText() const {
    return hasSelectedText() ? text_.mid(selStart_, selEnd_ - selStart_) : QString();
}

void ValueBox::copy() const {
#ifndef QT_NO_CLIPBOARD
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
#endif
}

// The caret to `position`; with `keepAnchor`, the selection runs from the anchor to it.
void ValueBox::moveCursor(int position, bool keepAnchor) {
    position = std::clamp(position, 0, int(text_.size()));
    const int oldStart = selStart_, oldEnd = selEnd_, oldCursor = cursor_;
    if (!keepAnchor)
        anchor_ = position;
    cursor_ = position;
    selStart_ = std::min(anchor_, cursor_);
    selEnd_ = std::max(anchor_, cursor_);
    if (selStart_ == selEnd_)
        selStart_ = selEnd_ = 0;
    if (oldStart != selStart_ || oldEnd != selEnd_) {
        repaintAll();
        selectionChanged();
    }
    if (oldCursor != cursor_)
        cursorMoved();
}

void ValueBox::selectionChanged() {
    if (!QAccessible::isActive())
        return;
    QAccessibleTextSelectionEvent changed(this, selectionStart(), selectionEnd());
    changed.setCursorPosition(cursor_);
    QAccessible::updateAccessibility(&changed);
}

void ValueBox::cursorMoved() {
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent moved(this, cursor_);
    QAccessible::updateAccessibility(&moved);
}

int ValueBox::wordStart(int position) const {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text_);
    finder.setPosition(position);
    if (finder.isAtBoundary() && (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        return position;
    const qsizetype start = finder.toPreviousBoundary();
    return start < 0 ? 0 : int(start);
}

int ValueBox::wordEnd(int position) const {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text_);
    finder.setPosition(position);
    const qsizetype end = finder.toNextBoundary();
    return end < 0 ? int(text_.size()) : int(end);
}

// Where a caret key takes the caret.
enum class CaretTarget { NextChar, PreviousChar, NextWord, PreviousWord, LineStart, LineEnd };

namespace {

struct CaretKey {
    QKeySequence::StandardKey key;
    CaretTarget target;
    bool select; // the selection runs from the anchor to the new place
};

// A read-only line edit's keys that move the caret, and with Shift the selection.
constexpr CaretKey CaretKeys[] = {
    {QKeySequence::MoveToNextChar, CaretTarget::NextChar, false},
    {QKeySequence::MoveToPreviousChar, CaretTarget::PreviousChar, false},
    {QKeySequence::SelectNextChar, CaretTarget::NextChar, true},
    {QKeySequence::SelectPreviousChar, CaretTarget::PreviousChar, true},
    {QKeySequence::MoveToNextWord, CaretTarget::NextWord, false},
    {QKeySequence::MoveToPreviousWord, CaretTarget::PreviousWord, false},
    {QKeySequence::SelectNextWord, CaretTarget::NextWord, true},
    {QKeySequence::SelectPreviousWord, CaretTarget::PreviousWord, true},
    {QKeySequence::MoveToStartOfLine, CaretTarget::LineStart, false},
    {QKeySequence::MoveToStartOfBlock, CaretTarget::LineStart, false},
    {QKeySequence::MoveToEndOfLine, CaretTarget::LineEnd, false},
    {QKeySequence::MoveToEndOfBlock, CaretTarget::LineEnd, false},
    {QKeySequence::SelectStartOfLine, CaretTarget::LineStart, true},
    {QKeySequence::SelectStartOfBlock, CaretTarget::LineStart, true},
    {QKeySequence::SelectEndOfLine, CaretTarget::LineEnd, true},
    {QKeySequence::SelectEndOfBlock, CaretTarget::LineEnd, true},
};

const CaretKey* caretKeyOf(const QKeyEvent& key) {
    const auto* found = std::find_if(std::begin(CaretKeys), std::end(CaretKeys),
                                     [&key](const CaretKey& k) { return key.matches(k.key); });
    return found == std::end(CaretKeys) ? nullptr : found;
}

} // namespace

int ValueBox::caretPlace(CaretTarget target) const {
    switch (target) {
    case CaretTarget::NextChar:
        return cursor_ + 1;
    case CaretTarget::PreviousChar:
        return cursor_ - 1;
    case CaretTarget::NextWord:
        return wordEnd(cursor_);
    case CaretTarget::PreviousWord:
        return wordStart(cursor_);
    case CaretTarget::LineStart:
        return 0;
    case CaretTarget::LineEnd:
        break;
    }
    return int(text_.size());
}

// A read-only line edit's keys: the caret and the selection move, Ctrl+C copies, Ctrl+A selects.
bool ValueBox::handlesKey(const QKeyEvent& key) const {
    return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll) ||
           caretKeyOf(key);
}

bool ValueBox::event(QEvent* event) {
    // The keys the box takes are its own, not the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && handlesKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ValueBox::keyPressEvent(QKeyEvent* key) {
    if (key->matches(QKeySequence::Copy)) {
        copy();
    } else if (key->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (const CaretKey* caret = caretKeyOf(*key)) {
        moveCursor(caretPlace(caret->target), caret->select);
    } else {
        key->ignore(); // Enter, Esc and the rest are the window's
        return;
    }
    key->accept();
}

// Focused from the keyboard, a line edit selects its text; a read-only box is focused to be
// read, not copied from, and leaves only the caret at the end.
void ValueBox::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Quietly: the focus event that follows tells a screen reader of the box as it now is, and a
    // caret said to move before it would stop Orca from speaking the box.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
        cursor_ = anchor_ = int(text_.size());
        selStart_ = selEnd_ = 0;
    }
    repaintAll();
    QWidget::focusInEvent(event);
}

void ValueBox::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    repaintAll();
    QWidget::focusOutEvent(event);
}

void ValueBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (tripleClick_.isActive() &&
        (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    selecting_ = true;
    moveCursor(cursorPositionAt(at), event->modifiers() & Qt::ShiftModifier);
}

void ValueBox::mouseMoveEvent(QMouseEvent* event) {
    if (selecting_ && (event->buttons() & Qt::LeftButton))
        moveCursor(cursorPositionAt(event->position().toPoint()), true);
}

void ValueBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    selecting_ = false;
#ifndef QT_NO_CLIPBOARD
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
#endif
}

void ValueBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int at = cursorPositionAt(event->position().toPoint());
    const int start = wordStart(at);
    moveCursor(start, false);
    moveCursor(std::max(start, wordEnd(at)), true);
    tripleClickAt_ = event->position().toPoint();
    tripleClick_.start(QApplication::doubleClickInterval(), this);
}

void ValueBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == tripleClick_.timerId())
        tripleClick_.stop();
    else
        QWidget::timerEvent(event);
}

#ifndef QT_NO_CONTEXTMENU
namespace {

// A menu entry's text with its key after a tab, where the desktop shows keys in menus.
QString withKey(const char* text, QKeySequence::StandardKey key) {
    QString entry = QCoreApplication::translate("QLineEdit", text);
    if (!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus())
        entry += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return entry;
}

} // namespace

// A read-only line edit's own menu: copy and select all, in the toolkit's words.
void ValueBox::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copyAction = menu->addAction(withKey("&Copy", QKeySequence::Copy));
    copyAction->setEnabled(hasSelectedText());
    copyAction->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    menu->addSeparator();
    QAction* all = menu->addAction(withKey("Select All", QKeySequence::SelectAll));
    all->setEnabled(!text_.isEmpty() && selectedText() != text_);
    all->setIcon(QIcon::fromTheme(QStringLiteral("edit-select-all")));
    connect(all, &QAction::triggered, this, [this] { selectAll(); });
    menu->popup(event->globalPos());
}
#endif

} // namespace shell
