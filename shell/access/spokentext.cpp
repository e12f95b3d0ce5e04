// Composing the names that a screen reader says from the captions and labels of the table, and
// the words that the programs' tables give for the units and symbols speech would spell out.
#include "spokentext.h"

#include "shell/model/spokenwords.h"
#include "shell/model/translated.h"

#include <QRectF>
#include <QRegularExpression>

#include <utility>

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

// A label's caption as painted, its small exponent included: "[ kg/m³ ]".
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

bool isBox(const Control& c) {
    return c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox;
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

QString givenName(const Form& form, const Control& c) {
    for (const auto& [control, name] : form.table().spokenNames)
        if (c.name() == QString::fromUtf8(control))
            return translated(form.table().context, name);
    return {};
}

// A caption that introduces its box keeps no colon of its own: "Tempo meteorologico".
QString withoutColon(QString caption) {
    while (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

// What a box is: the label before it or above it, or the name its table gives it.
QString boxLabel(const Form& form, const Control& box) {
    const QString given = givenName(form, box);
    if (!given.isEmpty())
        return given;
    const Label* before = labelAt(form, box, true);
    if (!before)
        before = labelNextTo(form, box, true);
    return before ? withoutColon(spokenLabel(form, *before)) : QString();
}

// The unit of a box in words: the label right of it.
QString boxUnit(const Form& form, const Control& box) {
    const Label* unit = labelAt(form, box, false);
    return unit ? spokenLabel(form, *unit) : QString();
}

QString boxName(const Form& form, const Control& box) {
    QStringList parts;
    for (const QString& part : {boxLabel(form, box), boxUnit(form, box)})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}

QString checkName(const Form& form, const CheckBox& check) {
    QString name = inWords(check.caption);
    if (const Label* rest = labelNextTo(form, check, false))
        name += u' ' + spokenLabel(form, *rest);
    return name.simplified();
}

QString pictureName(const Form& form, const PictureBox& picture) {
    const QString given = givenName(form, picture);
    if (picture.description().isEmpty())
        return given;
    return given.isEmpty() ? picture.description()
                           : given + QStringLiteral(", ") + picture.description();
}

QString lowerFirst(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

QString upperFirst(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

bool isExponent(const Form& form, const Label& label) {
    return isExponentCaption(label.caption()) && unitUnder(form, label);
}

const Control* controlNamedBy(const Form& form, const Label& label) {
    for (const Control* c : form.stack(label.container())) {
        if (isBox(*c) && (labelAt(form, *c, false) == &label || labelAt(form, *c, true) == &label ||
                          (!labelAt(form, *c, true) && labelNextTo(form, *c, true) == &label)))
            return c;
        if (c->kind() == Kind::CheckBox && labelNextTo(form, *c, false) == &label)
            return c;
    }
    return nullptr;
}

QString spokenLabel(const Form& form, const Label& label) {
    return inWords(spokenCaption(form, label));
}

QString inWords(const QString& caption) {
    const QString text = caption.simplified();
    // A unit on its own, in brackets: "[ kg/m³ ]".
    static const QRegularExpression bracketed(QStringLiteral("^\\[ (.+) \\]$"));
    if (const QRegularExpressionMatch m = bracketed.match(text); m.hasMatch()) {
        const QString words = unitWords(m.captured(1));
        return words.isEmpty() ? text : words;
    }
    // A unit on its own ("mm Hg"), or after a number ("-10 m", "-10,2 m").
    if (const QString words = unitWords(text); !words.isEmpty())
        return words;
    static const QRegularExpression measure(QStringLiteral("^(-?[0-9]+(?:[.,][0-9]+)?) (.+)$"));
    if (const QRegularExpressionMatch m = measure.match(text); m.hasMatch())
        if (const QString words = unitWords(m.captured(2)); !words.isEmpty())
            return m.captured(1) + u' ' + words;
    return symbolsInWords(text).simplified().replace(QStringLiteral(" ,"), QStringLiteral(","));
}

namespace {

// `text` with each match of `pattern` whose group "unit" is a known unit replaced, from the end of
// its group "kept" (from the match's start where it has none), by `lead` and the unit's words.
QString unitsReplaced(const QString& text, const QRegularExpression& pattern, QStringView lead) {
    QString spoken;
    qsizetype done = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString words = unitWords(m.captured(u"unit"));
        if (words.isEmpty())
            continue;
        const qsizetype kept = m.capturedEnd(u"kept");
        const qsizetype from = kept >= 0 ? kept : m.capturedStart();
        spoken.append(QStringView(text).mid(done, from - done)).append(lead).append(words);
        done = m.capturedEnd();
    }
    return spoken.append(QStringView(text).mid(done));
}

} // namespace

QString unitsInWords(const QString& text) {
    static const QRegularExpression bracketed(QStringLiteral(" ?\\[ ?(?<unit>[^\\]]+?) ?\\]"));
    // The known units after a number, longest first, so that "cm³" is not read as "cm".
    // Made again when a table has taught new units.
    static QString units;
    static QRegularExpression measure;
    if (const QString known = unitAlternatives(); known != units || measure.pattern().isEmpty()) {
        units = known;
        measure.setPattern(QStringLiteral("(?<kept>\\d) (?<unit>") + units +
                           QStringLiteral(")(?=$|[\\s.,;:)])"));
    }
    static const QRegularExpression gap(QStringLiteral(" {2,}"));
    QString spoken = unitsReplaced(unitsReplaced(text, bracketed, u", "), measure, u" ");
    return symbolsInWords(spoken).replace(gap, QStringLiteral(", "));
}

QString spokenText(const QString& text, bool readOnly, QChar decimalSeparator) {
    static const QRegularExpression pointNumber(QStringLiteral("^ *-?[0-9]*\\.[0-9]+ *$"));
    if (!readOnly || decimalSeparator == u'.' || !pointNumber.match(text).hasMatch())
        return text;
    QString spoken = text;
    spoken.replace(u'.', decimalSeparator);
    return spoken;
}

QString spokenText(const TextBox& box, QChar decimalSeparator) {
    return spokenText(box.text(), box.locked, decimalSeparator);
}

QString spokenName(const Form& form, const Control& c) {
    switch (c.kind()) {
    case Kind::TextBox:
    case Kind::ComboBox:
        return boxName(form, c);
    case Kind::PictureBox:
        return pictureName(form, static_cast<const PictureBox&>(c));
    default:
        break;
    }
    const QString given = givenName(form, c);
    if (!given.isEmpty())
        return given;
    switch (c.kind()) {
    case Kind::CommandButton:
        return inWords(static_cast<const CommandButton&>(c).caption);
    case Kind::OptionButton:
        return inWords(static_cast<const OptionButton&>(c).caption);
    case Kind::CheckBox:
        return checkName(form, static_cast<const CheckBox&>(c));
    case Kind::Frame:
        return static_cast<const Frame&>(c).caption;
    case Kind::ListBox:
        return static_cast<const ListBox&>(c).entries.join(u' ').simplified();
    default:
        return {};
    }
}

QString valuesSentence(const Form& form, const QString& note, QChar decimalSeparator) {
    QStringList parts;
    QString lastLabel;
    for (const char* name : form.table().focusOrder) {
        const Control* c = form.find(QString::fromUtf8(name));
        if (!c || c->kind() != Kind::TextBox || !static_cast<const TextBox*>(c)->locked)
            continue;
        const QString label = boxLabel(form, *c);
        QStringList words;
        if (label != lastLabel)
            words << (parts.isEmpty() ? label : lowerFirst(label));
        words << spokenText(*static_cast<const TextBox*>(c), decimalSeparator).trimmed()
              << boxUnit(form, *c);
        words.removeAll(QString());
        parts << words.join(u' ');
        lastLabel = label;
    }
    if (!note.isEmpty())
        parts << (parts.isEmpty() ? upperFirst(note) : note);
    return parts.join(QStringLiteral(", "));
}

} // namespace shell
