// A text's glyphs from its characters' and its pairs': each glyph stands where the pair before it
// puts it, which is where a whole line's shaping puts it in a font that kerns pair by pair.
#include "valueglyphs.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTimer>

namespace shell {

namespace {

// A line as a line edit lays it out: left to right, trailing blanks kept.
struct Line {
    QList<QGlyphRun> runs;
    qreal width = 0;
    qreal ascent = 0;
};

Line layOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option = layout.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return {line.glyphRuns(), line.naturalTextWidth(), line.ascent()};
}

} // namespace

bool ValueGlyphs::isValueCharacter(QChar c) {
    return slotOf(c) >= 0;
}

// The digits first, then the separators, the signs and the blank; -1 for any other character.
int ValueGlyphs::slotOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    switch (u) {
    case u',':
        return 10;
    case u'.':
        return 11;
    case u'-':
        return 12;
    case u'+':
        return 13;
    case u' ':
        return 14;
    default:
        return -1;
    }
}

std::shared_ptr<ValueGlyphs> ValueGlyphs::of(const QFont& font) {
    // Held weakly: the glyphs of a zoom that no box shows any more go with their last box.
    static QHash<QString, std::weak_ptr<ValueGlyphs>> fonts;
    std::weak_ptr<ValueGlyphs>& held = fonts[font.key()];
    std::shared_ptr<ValueGlyphs> glyphs = held.lock();
    if (!glyphs) {
        glyphs = std::make_shared<ValueGlyphs>(font);
        held = glyphs;
    }
    return glyphs;
}

ValueGlyphs::Single ValueGlyphs::single(QChar c) {
    if (const int slot = slotOf(c); slot >= 0) {
        Known<Single>& held = valueSingles_[std::size_t(slot)];
        if (!held.known)
            held = {true, shapeSingle(c)};
        return held.value;
    }
    auto it = singles_.find(c.unicode());
    if (it != singles_.end())
        return *it;
    return *singles_.insert(c.unicode(), shapeSingle(c));
}

ValueGlyphs::Single ValueGlyphs::shapeSingle(QChar c) {
    Single s;
    const Line line = layOut(QString(c), font_);
    if (line.runs.size() == 1 && line.runs[0].glyphIndexes().size() == 1) {
        const QGlyphRun& run = line.runs[0];
        const QPointF at = run.positions().at(0);
        if (!raw_) {
            raw_ = run.rawFont();
            baseLine_ = at.y();
            ascent_ = line.ascent;
        }
        s.plain =
            run.rawFont() == *raw_ && at.x() == 0 && at.y() == baseLine_ && line.ascent == ascent_;
        s.index = run.glyphIndexes().at(0);
        s.advance = line.width;
    }
    return s;
}

// A pair is plain when its second glyph stands where the first one's advance, kerned, ends and
// keeps its own advance: then nothing but the pair decides the distance between the two.
ValueGlyphs::Pair ValueGlyphs::pair(QChar a, QChar b) {
    if (const int first = slotOf(a), second = slotOf(b); first >= 0 && second >= 0) {
        Known<Pair>& held = valuePairs_[std::size_t(first * ValueCharacters + second)];
        if (!held.known)
            held = {true, shapePair(a, b)};
        return held.value;
    }
    const quint32 key = (quint32(a.unicode()) << 16) | b.unicode();
    auto it = pairs_.find(key);
    if (it != pairs_.end())
        return *it;
    return *pairs_.insert(key, shapePair(a, b));
}

ValueGlyphs::Pair ValueGlyphs::shapePair(QChar a, QChar b) {
    Pair p;
    const Single first = single(a);
    const Single second = single(b);
    const Line line = layOut(QString(a) + b, font_);
    if (first.plain && second.plain && line.runs.size() == 1) {
        const QGlyphRun& run = line.runs[0];
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        if (indexes == QList<quint32>{first.index, second.index} &&
            at[0] == QPointF(0, baseLine_) && at[1].y() == baseLine_ &&
            line.width == at[1].x() + second.advance) {
            p.plain = true;
            p.distance = at[1].x();
        }
    }
    return p;
}

std::optional<ValueGlyphs::Glyph> ValueGlyphs::glyphOf(QChar c) {
    const Single s = single(c);
    if (!s.plain)
        return std::nullopt;
    return Glyph{s.index, s.advance};
}

std::optional<qreal> ValueGlyphs::distance(QChar a, QChar b) {
    const Pair p = pair(a, b);
    if (!p.plain)
        return std::nullopt;
    return p.distance;
}

void ValueGlyphs::shapeDigitPairs() {
    if (digitPairsShaped_)
        return;
    digitPairsShaped_ = true;
    const QString beside = QStringLiteral(",.-+ ");
    for (char16_t a = u'0'; a <= u'9'; ++a) {
        for (char16_t b = u'0'; b <= u'9'; ++b)
            pair(a, b);
        for (const QChar c : beside) {
            pair(a, c);
            pair(c, a);
        }
    }
}

void ValueGlyphs::shapeDigitPairsSoon(const std::shared_ptr<ValueGlyphs>& glyphs) {
    if (!glyphs || glyphs->digitPairsShaped_ || glyphs->digitPairsAsked_ ||
        !QCoreApplication::instance())
        return;
    glyphs->digitPairsAsked_ = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [held = std::weak_ptr(glyphs)] {
        if (const std::shared_ptr<ValueGlyphs> g = held.lock())
            g->shapeDigitPairs();
    });
}

std::optional<ValueGlyphs::Shaped> ValueGlyphs::shape(const QString& text) {
    for (const QChar c : text)
        if (!isValueCharacter(c) || !single(c).plain)
            return std::nullopt;
    if (!raw_) // an empty text before any character: the face is not known yet
        return std::nullopt;
    Shaped shaped;
    shaped.ascent = ascent_;
    if (text.isEmpty())
        return shaped;
    shaped.font = *raw_;
    shaped.indexes.reserve(text.size());
    shaped.positions.reserve(text.size());
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0) {
            const Pair p = pair(text[i - 1], text[i]);
            if (!p.plain)
                return std::nullopt;
            x += p.distance;
        }
        shaped.indexes << single(text[i]).index;
        shaped.positions << QPointF(x, baseLine_);
    }
    shaped.width = x + single(text.back()).advance;
    return shaped;
}

} // namespace shell
