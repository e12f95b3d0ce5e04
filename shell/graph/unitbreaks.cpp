// Gluing numbers to their units, and a readout's words to their items, against the word wrap.
#include "unitbreaks.h"

#include <QRegularExpression>

namespace shell {

namespace {

constexpr QChar NoBreakSpace(0x00A0);
constexpr QChar WordJoiner(0x2060);

// A number (a sign, digits, a decimal part with either separator) not inside a word, a space,
// and a unit: "mm Hg", or up to five letters and signs with perhaps one slash ("kg/m³").
const QRegularExpression& numberAndUnit() {
    static const QRegularExpression pattern(
        QStringLiteral(
            R"((?<![\p{L}\p{N}])([-+−]?\d+(?:[.,]\d+)?) (mm Hg|[\p{L}°%µ][\p{L}³²°%]{0,4}(?:/[\p{L}³²]{1,4})?)(?![\p{L}\p{N}]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

QString glued(QString unit) {
    unit.replace(u' ', NoBreakSpace);
    unit.replace(QStringLiteral("/"), QStringLiteral("/") + WordJoiner);
    return unit;
}

} // namespace

QString unbreakableUnits(const QString& text) {
    QString out;
    qsizetype done = 0;
    auto matches = numberAndUnit().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        out += QStringView(text).mid(done, m.capturedStart() - done);
        out += m.captured(1) + NoBreakSpace + glued(m.captured(2));
        done = m.capturedEnd();
    }
    out += QStringView(text).mid(done);
    return out;
}

// Within an item every space is a no-break one, so only a unit's slash needs gluing.
QString unbreakableItems(const QString& readout) {
    QString out = readout.contains(u'/') ? unbreakableUnits(readout) : readout;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const bool lone = out[i] == u' ' && (i == 0 || out[i - 1] != u' ') &&
                          (i + 1 == out.size() || out[i + 1] != u' ');
        if (lone)
            out[i] = NoBreakSpace;
    }
    return out;
}

QString plainSpaces(const QString& text) {
    QString out = text;
    out.replace(NoBreakSpace, u' ');
    out.remove(WordJoiner);
    return out;
}

} // namespace shell
