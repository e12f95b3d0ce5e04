// A graph's readout laid out in lines once for the shape of its text: while a run only changes
// digits for digits that stand as the old ones did (the same advance, the same distance to their
// neighbours), the next readout keeps the lines and their glyphs' places and puts the new digits'
// glyphs in the old ones' stead, and only the glyphs that changed are painted again.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QRegion;

namespace shell {

class ValueGlyphs;

// One glyph of a readout's line: where the line's shaping puts it, its ink around that point,
// and the whole pixels that its ink and a pixel of smoothing on either side reach.
struct ReadoutGlyph {
    quint32 index = 0;
    QPointF at;
    QRectF ink;
    QRect pixels;
};

// A line of a readout: its characters in the text, its box, its glyphs as the layout gives them
// and, where they map one to a character from `start`, each glyph with its place and its ink.
struct ReadoutLine {
    int start = 0;
    int length = 0;
    QRectF box;
    QList<QGlyphRun> runs;
    std::vector<ReadoutGlyph> glyphs; // empty where the glyphs do not map so
};

struct Readout {
    QString text; // as laid out: each item unbreakable
    std::vector<ReadoutLine> lines;
    int lineCount() const { return int(lines.size()); }
};

// Lays out the readouts of one graph: in its font, each line centred in a width, the first one's
// top at `top`.
class ReadoutShaper {
public:
    ReadoutShaper(const QFont& font, double left, double top, double width);

    Readout layOut(const QString& readout) const;
    // The readout of `text` after `before`: in the same lines and places where only digits
    // changed and the new ones stand as the old ones did, else laid out anew.
    Readout next(const Readout& before, const QString& text) const;
    // Where the pixels change from `before` to `now`: one rectangle around each stretch of glyphs
    // that differ, with their ink and a pixel of smoothing, or a whole line where the lines
    // differ.
    std::vector<QRectF> changedRects(const Readout& before, const Readout& now) const;
    void draw(QPainter& p, const Readout& readout) const;
    // Only the glyphs whose ink, smoothed, reaches into `dirty`.
    void draw(QPainter& p, const Readout& readout, const QRegion& dirty) const;

private:
    std::vector<ReadoutGlyph> mapped(const QString& text, const ReadoutLine& line) const;
    bool swap(ReadoutLine& line, const QString& was, const QString& is, int at) const;
    QRectF inkOf(quint32 glyph) const;

    QFont font_;
    double left_, top_, width_, lineHeight_;
    std::shared_ptr<ValueGlyphs> glyphs_; // what the font's characters and pairs are
    mutable QHash<quint32, QRectF> inks_; // each glyph's ink, once asked
};

} // namespace shell
