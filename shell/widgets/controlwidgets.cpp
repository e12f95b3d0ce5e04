// One widget class for each windowed control kind; the control stays the one source of truth.
#include "controlwidgets.h"

#include "boxborder.h"
#include "colours.h"
#include "combotyping.h"
#include "fonts.h"
#include "keywidgets.h"
#include "painting.h"
#include "valuebox.h"
#include "zoomed.h"

#include "shell/model/form.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

QRect pixelRect(const Control& c, double scale) {
    return QRect(scaledPixels(c.left(), scale), scaledPixels(c.top(), scale),
                 scaledPixels(c.width(), scale), scaledPixels(c.height(), scale));
}

// A rectangle's outline `width` pixels thick, inside `outer`.
void fillOutline(QPainter& p, const QRect& outer, int width, const QColor& colour) {
    p.fillRect(outer.left(), outer.top(), outer.width(), width, colour);
    p.fillRect(outer.left(), outer.bottom() - width + 1, outer.width(), width, colour);
    p.fillRect(outer.left(), outer.top(), width, outer.height(), colour);
    p.fillRect(outer.right() - width + 1, outer.top(), width, outer.height(), colour);
}

// A picture box: its picture unscaled from the top-left corner of its inner area, cut off at the
// border; a single border is one dark pixel. Zoomed, picture and border grow alike.
class PictureWidget : public QWidget, public Zoomed {
public:
    PictureWidget(const PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int border = box_.hasBorder ? lineWidth() : 0;
        p.fillRect(rect(), toQColor(box_.backColour(), palette()));
        const QRect inner = rect().adjusted(border, border, -border, -border);
        p.setClipRect(inner);
        if (!box_.picture().isNull())
            drawPicture(p, QRectF(inner.topLeft(), QSizeF(box_.picture().size()) * scale),
                        box_.picture(), box_.sharper());
        p.setClipping(false);
        if (border == 1) {
            p.setPen(palette().color(QPalette::Dark));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        } else if (border > 1) {
            fillOutline(p, rect(), border, palette().color(QPalette::Dark));
        }
    }

private:
    const PictureBox& box_;
};

// A frame: an etched border whose top line runs through the middle of the caption, which stands
// near the top-left corner on the frame's own background.
class FrameWidget : public QWidget, public Zoomed {
public:
    FrameWidget(const Frame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), toQColor(frame_.backColour(), palette()));
        const QFontMetrics metrics(font());
        const int lineY = metrics.height() / 2;
        paintEtchedBorder(p, lineY);
        if (frame_.caption.isEmpty())
            return;
        const int textWidth = metrics.horizontalAdvance(frame_.caption);
        const QRect textRect(scaled(7), 0, std::min(textWidth + scaled(2), width() - scaled(9)),
                             metrics.height());
        if (!event->rect().intersects(textRect))
            return; // a repaint of a box inside the frame: the caption is untouched
        p.fillRect(textRect, toQColor(frame_.backColour(), palette()));
        p.setPen(toQColor(frame_.foreColour(), palette()));
        p.drawText(textRect.adjusted(scaled(1), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   frame_.caption);
    }

private:
    // A grey outline with a white one a line lower and to the right, the top through `lineY`.
    void paintEtchedBorder(QPainter& p, int lineY) {
        const int t = lineWidth();
        if (t == 1) {
            const QRect border(0, lineY, width() - 2, height() - lineY - 2);
            p.setPen(QColor(128, 128, 128));
            p.drawRect(border);
            p.setPen(Qt::white);
            p.drawRect(border.translated(1, 1));
            return;
        }
        const QRect outer(0, lineY, width() - t, height() - lineY - t);
        fillOutline(p, outer, t, QColor(128, 128, 128));
        fillOutline(p, outer.translated(t, t), t, Qt::white);
    }

    const Frame& frame_;
};

// An editable text box: a frameless line edit inside the sunken border of a classic desktop.
class TextBoxWidget : public QLineEdit, public Zoomed {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter p(this);
        paintSunkenBorder(p, size(), lineWidth(), palette().color(QPalette::Button));
    }
};

Qt::Alignment alignmentOf(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void applyColours(QWidget& w, const Control& c, QPalette::ColorRole back,
                  QPalette::ColorRole fore) {
    QPalette pal = w.palette();
    pal.setColor(back, toQColor(c.backColour(), pal));
    pal.setColor(fore, toQColor(c.foreColour(), pal));
    w.setPalette(pal);
}

QWidget* createButton(CommandButton& b, QWidget* parent) {
    auto* w = new ButtonWidget(b.caption, parent);
    w->setAutoDefault(false);
    w->setDefault(b.isDefault);
    QObject::connect(w, &QPushButton::clicked, w, [&b] { b.click(); });
    return w;
}

// The text's insets of a line edit or a value box at its zoom.
template <typename Box> void applyTextMargins(Box& box, const Zoomed& zoom) {
    box.setTextMargins(boxTextMargins(box.alignment() & Qt::AlignRight, zoom));
}

// What an editable box and a value box share: the alignment, the insets, the caret at the start,
// the colours.
template <typename Box> void setUpBox(Box& w, const TextBox& t) {
    w.setAlignment(alignmentOf(t.alignment));
    applyTextMargins(w, w);
    w.setCursorPosition(0);
    // Opaque, so that a new text repaints the box alone and not the frame and labels under it.
    w.setAttribute(Qt::WA_OpaquePaintEvent);
    applyColours(w, t, QPalette::Base, QPalette::Text);
}

// A locked box, which only the program writes: a value box, drawn without an editor.
QWidget* createValueBox(TextBox& t, QWidget* parent) {
    auto* w = new ValueBox(parent);
    w->setText(t.text());
    setUpBox(*w, t);
    return w;
}

QWidget* createTextBox(TextBox& t, QWidget* parent) {
    if (t.locked)
        return createValueBox(t, parent);
    auto* w = new TextBoxWidget(t.text(), parent);
    w->setFrame(false);
    setUpBox(*w, t);
    QObject::connect(w, &QLineEdit::textEdited, w, [&t](const QString& s) { t.userEdit(s); });
    QObject::connect(w, &QLineEdit::editingFinished, w, [&t] { t.userEndEdit(); });
    return w;
}

QWidget* createOption(OptionButton& o, QWidget* parent) {
    auto* w = new OptionWidget(o, parent);
    w->setAutoExclusive(true); // one group per container, as in the model
    w->setChecked(o.value());
    keepTabStopOnSelected(*w, o);
    applyColours(*w, o, QPalette::Window, QPalette::WindowText);
    QObject::connect(w, &QRadioButton::clicked, w, [&o, w] {
        o.click();
        w->setChecked(o.value()); // a click on the selected button leaves it selected
    });
    return w;
}

QWidget* createCheck(CheckBox& c, QWidget* parent) {
    auto* w = new QCheckBox(c.caption, parent);
    w->setChecked(c.value() == 1);
    applyColours(*w, c, QPalette::Window, QPalette::WindowText);
    QObject::connect(w, &QCheckBox::clicked, w, [&c, w] {
        c.click();
        w->setChecked(c.value() == 1);
    });
    return w;
}

void showComboText(QComboBox& w, const ComboBox& c) {
    if (c.style == ComboStyle::Editable) {
        // A typed text that names no entry leaves the list on the entry last picked, from which
        // the arrows go on.
        if (c.listIndex() >= 0 && w.currentIndex() != c.listIndex())
            w.setCurrentIndex(c.listIndex());
        if (w.currentText() != c.text())
            w.setEditText(c.text());
    } else if (w.currentIndex() != c.listIndex()) {
        w.setCurrentIndex(c.listIndex());
    }
}

QWidget* createCombo(ComboBox& c, QWidget* parent) {
    auto* w = new QComboBox(parent);
    w->setEditable(c.style == ComboStyle::Editable);
    w->setInsertPolicy(QComboBox::NoInsert);
    w->addItems(c.entries);
    w->setMaxVisibleItems(std::max<int>(8, int(c.entries.size())));
    showComboText(*w, c);
    makeTypingEditOnly(*w);
    applyColours(*w, c, QPalette::Base, QPalette::Text);
    // The Menu key and Shift+F10 open the window's menu, as on a button, from a list's text part
    // too.
    w->setContextMenuPolicy(Qt::NoContextMenu);
    if (QLineEdit* edit = w->lineEdit())
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(w, &QComboBox::activated, w, [&c](int index) { c.pick(index); });
    if (QLineEdit* edit = w->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, w,
                         [&c](const QString& s) { c.userEdit(s); });
    return w;
}

QWidget* createList(ListBox& l, QWidget* parent) {
    auto* w = new QListWidget(parent);
    w->addItems(l.entries);
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyColours(*w, l, QPalette::Base, QPalette::Text);
    return w;
}

QWidget* createFor(Control& c, QWidget* parent) {
    switch (c.kind()) {
    case Kind::CommandButton:
        return createButton(static_cast<CommandButton&>(c), parent);
    case Kind::TextBox:
        return createTextBox(static_cast<TextBox&>(c), parent);
    case Kind::Frame:
        return new FrameWidget(static_cast<Frame&>(c), parent);
    case Kind::OptionButton:
        return createOption(static_cast<OptionButton&>(c), parent);
    case Kind::CheckBox:
        return createCheck(static_cast<CheckBox&>(c), parent);
    case Kind::ComboBox:
        return createCombo(static_cast<ComboBox&>(c), parent);
    case Kind::ListBox:
        return createList(static_cast<ListBox&>(c), parent);
    case Kind::PictureBox:
        return new PictureWidget(static_cast<PictureBox&>(c), parent);
    default:
        return nullptr;
    }
}

} // namespace

QWidget* createControlWidget(Control& control, QWidget* parent, double scale) {
    QWidget* w = createFor(control, parent);
    if (!w)
        return nullptr;
    w->setObjectName(control.index() < 0
                         ? control.name()
                         : control.name() + u'(' + QString::number(control.index()) + u')');
    zoomControlWidget(*w, control, scale);
    w->setVisible(control.isVisible());
    w->setEnabled(control.isEnabled());
    return w;
}

void retranslateControlWidget(QWidget& w, const Control& c) {
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
        button->setText(captionOf(c));
    } else if (auto* combo = qobject_cast<QComboBox*>(&w)) {
        const auto& model = static_cast<const ComboBox&>(c);
        const QSignalBlocker quiet(combo); // the same entry stays picked: no Click
        for (int i = 0; i < combo->count() && i < model.entries.size(); ++i)
            combo->setItemText(i, model.entries[i]);
        showComboText(*combo, model);
    } else if (auto* list = qobject_cast<QListWidget*>(&w)) {
        const auto& entries = static_cast<const ListBox&>(c).entries;
        for (int i = 0; i < list->count() && i < entries.size(); ++i)
            list->item(i)->setText(entries[i]);
    }
    w.update(); // a frame paints its caption itself
}

void zoomControlWidget(QWidget& w, const Control& c, double scale) {
    w.setFont(widgetFont(c.font(), scale));
    w.setGeometry(pixelRect(c, scale));
    // A dropdown list's popup is a window of its own: it takes the list's zoomed style, so that
    // its frame grows with its entries.
    if (auto* combo = dynamic_cast<QComboBox*>(&w); combo && scale != 1.0)
        if (QWidget* popup = combo->view()->parentWidget())
            popup->setStyle(combo->style());
    if (auto* zoomed = dynamic_cast<Zoomed*>(&w)) {
        zoomed->scale = scale;
        if (auto* edit = dynamic_cast<QLineEdit*>(&w))
            applyTextMargins(*edit, *zoomed);
        else if (auto* box = dynamic_cast<ValueBox*>(&w))
            applyTextMargins(*box, *zoomed);
        w.update();
    }
}

void syncControlWidget(QWidget& w, const Control& c, Property property, double scale) {
    switch (property) {
    case Property::Geometry:
        w.setGeometry(pixelRect(c, scale));
        break;
    case Property::Visible:
        w.setVisible(c.isVisible());
        break;
    case Property::Enabled:
        w.setEnabled(c.isEnabled());
        break;
    case Property::Appearance:
        w.setFont(widgetFont(c.font(), scale));
        break;
    case Property::Text:
    case Property::Selection:
        if (c.kind() == Kind::TextBox) {
            const QString& text = static_cast<const TextBox&>(c).text();
            if (auto* box = qobject_cast<ValueBox*>(&w)) {
                box->setText(text);
                break;
            }
            auto& edit = static_cast<QLineEdit&>(w);
            if (edit.text() != text)
                edit.setText(text);
        } else if (c.kind() == Kind::ComboBox) {
            showComboText(static_cast<QComboBox&>(w), static_cast<const ComboBox&>(c));
        }
        break;
    case Property::Value:
        if (c.kind() == Kind::OptionButton) {
            const auto& option = static_cast<const OptionButton&>(c);
            static_cast<QRadioButton&>(w).setChecked(option.value());
            keepTabStopOnSelected(w, option);
        } else if (c.kind() == Kind::CheckBox)
            static_cast<QCheckBox&>(w).setChecked(static_cast<const CheckBox&>(c).value() == 1);
        break;
    case Property::Picture:
        w.update();
        break;
    case Property::ZOrder:
        break; // the window restacks its widgets
    }
}

} // namespace shell
