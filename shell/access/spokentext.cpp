// Composing the names that a screen reader says from the captions and labels of the table.
#include "spokentext.h"

#include <QRectF>

namespace shell {

namespace {

QRectF rectOf(const Control& c) {
    return QRectF(c.left(), c.top(), c.width(), c.height());
}

double overlapArea(const Control& a, const Control& b) {
    const QRectF both = rectOf(a).intersected(rectOf(b));
    return both.isEmpty() ? 0 : both.width() * both.height();
}

bool isExponentCaption(const QString& caption) {
    return caption == u"2" || caption == u"3";
}

// The unit label that an exponent label is painted over: the one it covers most that leaves
// two blanks for it.
const Label* unitUnder(const Form& form, const Label& exponent) {
    const Label* best = nullptr;
    double bestArea = 0;
    for (const Control* c : form.stack(exponent.container())) {
        if (c == &exponent || c->kind() != Kind::Label)
            continue;
        const auto* unit = static_cast<const Label*>(c);
        if (!unit->caption().contains(QStringLiteral("  ")))
            continue;
        const double area = overlapArea(exponent, *unit);
        if (area > bestArea) {
            best = unit;
            bestArea = area;
        }
    }
    return best;
}

QChar superscript(const QString& digit) {
    return digit == u"2" ? QChar(0x00B2) : QChar(0x00B3);
}

const Label* labelAt(const Form& form, const Control& box, bool left) {
    const Label* found = nullptr;
    const float middle = box.top() + box.height() / 2;
    for (const Control* c : form.stack(box.container())) {
        if (c->kind() != Kind::Label || middle < c->top() || middle > c->top() + c->height())
            continue;
        const auto* l = static_cast<const Label*>(c);
        if (isExponent(form, *l))
            continue;
        if (left && l->left() < box.left() && (!found || l->left() > found->left()))
            found = l;
        if (!left && l->left() >= box.left() + box.width() && (!found || l->left() < found->left()))
            found = l;
    }
    return found;
}

// A label standing just above the box or just below it, over the same columns.
const Label* labelNextTo(const Form& form, const Control& box, bool above) {
    constexpr float Gap = 150; // twips
    const Label* found = nullptr;
    for (const Control* c : form.stack(box.container())) {
        if (c->kind() != Kind::Label)
            continue;
        const auto* l = static_cast<const Label*>(c);
        const bool sameColumns =
            l->left() < box.left() + box.width() && box.left() < l->left() + l->width();
        const float gap =
            above ? box.top() - (l->top() + l->height()) : l->top() - (box.top() + box.height());
        if (sameColumns && gap > -Gap && gap < Gap && !l->caption().isEmpty())
            found = l;
    }
    return found;
}

QString boxName(const Form& form, const Control& box) {
    QStringList parts;
    const Label* before = labelAt(form, box, true);
    if (!before)
        before = labelNextTo(form, box, true);
    if (before)
        parts << spokenCaption(form, *before);
    if (const Label* unit = labelAt(form, box, false))
        parts << spokenCaption(form, *unit);
    return parts.join(u' ').simplified();
}

QString checkName(const Form& form, const CheckBox& check) {
    QString name = check.caption;
    if (const Label* rest = labelNextTo(form, check, false))
        name += u' ' + spokenCaption(form, *rest);
    return name.simplified();
}

QString givenName(const Form& form, const Control& c) {
    for (const auto& [control, name] : form.table().spokenNames)
        if (c.name() == QString::fromUtf8(control))
            return QString::fromUtf8(name);
    return {};
}

} // namespace

bool isExponent(const Form& form, const Label& label) {
    return isExponentCaption(label.caption()) && unitUnder(form, label);
}

QString spokenCaption(const Form& form, const Label& label) {
    QString caption = label.caption();
    for (const Control* c : form.stack(label.container())) {
        if (c->kind() != Kind::Label)
            continue;
        const auto* exponent = static_cast<const Label*>(c);
        if (isExponentCaption(exponent->caption()) && unitUnder(form, *exponent) == &label) {
            const qsizetype blanks = caption.indexOf(QStringLiteral("  "));
            caption.replace(blanks, 1, superscript(exponent->caption()));
        }
    }
    return caption.simplified();
}

QString spokenName(const Form& form, const Control& c) {
    const QString given = givenName(form, c);
    if (!given.isEmpty())
        return given;
    switch (c.kind()) {
    case Kind::CommandButton:
        return static_cast<const CommandButton&>(c).caption;
    case Kind::OptionButton:
        return static_cast<const OptionButton&>(c).caption;
    case Kind::CheckBox:
        return checkName(form, static_cast<const CheckBox&>(c));
    case Kind::Frame:
        return static_cast<const Frame&>(c).caption;
    case Kind::TextBox:
    case Kind::ComboBox:
        return boxName(form, c);
    case Kind::ListBox:
        return static_cast<const ListBox&>(c).entries.join(u' ').simplified();
    default:
        return {};
    }
}

} // namespace shell
