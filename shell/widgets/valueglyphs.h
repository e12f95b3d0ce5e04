// Value texts (numbers with their signs, separators and blanks) put together from the glyphs of
// their characters: each character and each pair of characters is shaped once in a font, where
// shaping every new value anew would cost more than drawing it.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace shell {

class ValueGlyphs {
public:
    explicit ValueGlyphs(const QFont& font) : font_(font) {}
    // The glyphs of a font that every box in it shares, so that each pair is shaped once.
    static std::shared_ptr<ValueGlyphs> of(const QFont& font);

    struct Shaped {
        QRawFont font;
        QList<quint32> indexes;   // one glyph a character
        QList<QPointF> positions; // from the line's start, on its base line
        qreal width = 0;          // the line's natural width
        qreal ascent = 0;
    };
    // The text as a line laid out in the font places it; nothing for a text with a character
    // outside the values' own, or one that the font does not give a glyph of its own, or whose
    // neighbours it moves other than pair by pair.
    std::optional<Shaped> shape(const QString& text);

    // The characters of the values that a program writes.
    static bool isValueCharacter(QChar c);

    // Any character's glyph as a line shapes it alone, its advance, and the distance from it to
    // the next character's glyph in a pair; nothing where the font does not give it a glyph of
    // its own in the face of the first character met, or does not place the pair pair by pair.
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };
    std::optional<Glyph> glyphOf(QChar c);
    std::optional<qreal> distance(QChar a, QChar b);
    // Shapes, once, each pair of digits and each digit beside a separator, a sign or a blank: a
    // run's new values then meet none of them for the first time. Best after a first text, whose
    // first character gives the face.
    void shapeDigitPairs();
    // The same once the event loop next has a moment, where a box's first value is already on
    // the screen: a window shows without waiting for them, and its first run meets none of them.
    static void shapeDigitPairsSoon(const std::shared_ptr<ValueGlyphs>& glyphs);
    // The face of the first character met.
    const std::optional<QRawFont>& face() const { return raw_; }

private:
    struct Single {
        bool plain = false;
        quint32 index = 0;
        qreal advance = 0;
    };
    struct Pair {
        bool plain = false;
        qreal distance = 0; // from the first glyph to the second
    };
    Single single(QChar c);
    Pair pair(QChar a, QChar b);
    Single shapeSingle(QChar c);
    Pair shapePair(QChar a, QChar b);

    // The values' own characters, met at every tick, are looked up in place; others by hash.
    static constexpr int ValueCharacters = 15;
    static int slotOf(QChar c);
    template <typename T> struct Known {
        bool known = false;
        T value;
    };

    QFont font_;
    std::optional<QRawFont> raw_; // the face of the first character met
    qreal baseLine_ = 0;
    qreal ascent_ = 0;
    QHash<char16_t, Single> singles_;
    QHash<quint32, Pair> pairs_;
    std::array<Known<Single>, ValueCharacters> valueSingles_{};
    std::array<Known<Pair>, ValueCharacters * ValueCharacters> valuePairs_{};
    bool digitPairsShaped_ = false;
    bool digitPairsAsked_ = false;
};

} // namespace shell
