// Laying out a readout, the next one from the last, its changed pixels and its glyphs drawn.
#include "readoutglyphs.h"

#include "graphstrokes.h"
#include "unitbreaks.h"

#include "shell/widgets/valueglyphs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace shell {

namespace {

// Places on a line are in 64ths of a pixel.
bool samePlace(qreal a, qreal b) {
    return std::abs(a - b) < 1.0 / 128;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A glyph's ink where it stands, and a pixel of its smoothing on either side.
QRectF smoothedInk(const ReadoutGlyph& g) {
    return g.ink.translated(g.at).adjusted(-1, -1, 1, 1);
}

// The glyph `index` standing at `at`, with its ink.
ReadoutGlyph placedGlyph(quint32 index, QPointF at, const QRectF& ink) {
    ReadoutGlyph g{index, at, ink, {}};
    g.pixels = smoothedInk(g).toAlignedRect();
    return g;
}

// A glyph's pixels across its line: its smoothed ink, over the line's whole height.
QRectF pixelsOf(const ReadoutGlyph& g, const QRectF& line) {
    const QRectF ink = smoothedInk(g);
    return QRectF(QPointF(ink.left(), std::min(ink.top(), line.top())),
                  QPointF(ink.right(), std::max(ink.bottom(), line.bottom())));
}

bool sameGlyph(const ReadoutGlyph& a, const ReadoutGlyph& b) {
    return a.index == b.index && a.at == b.at;
}

// Whether two lines hold the same characters of their texts in the same box.
bool sameSpan(const ReadoutLine& a, const ReadoutLine& b) {
    return a.start == b.start && a.length == b.length && a.box == b.box;
}

// Whether two lines differ only in glyphs that keep their places.
bool sameShape(const ReadoutLine& a, const ReadoutLine& b) {
    return sameSpan(a, b) && !a.glyphs.empty() && a.glyphs.size() == b.glyphs.size();
}

void drawRuns(QPainter& p, const ReadoutLine& line) {
    for (const QGlyphRun& run : line.runs)
        p.drawGlyphRun(QPointF(), run);
}

// Around each stretch of glyphs that differ between two lines of the same shape.
void addChangedGlyphs(std::vector<QRectF>& rects, const ReadoutLine& was, const ReadoutLine& is) {
    std::optional<QRectF> stretch;
    for (std::size_t i = 0; i < is.glyphs.size(); ++i) {
        if (sameGlyph(was.glyphs[i], is.glyphs[i])) {
            if (stretch)
                rects.push_back(*stretch);
            stretch.reset();
            continue;
        }
        const QRectF pixels = pixelsOf(was.glyphs[i], was.box) | pixelsOf(is.glyphs[i], is.box);
        stretch = stretch ? *stretch | pixels : pixels;
    }
    if (stretch)
        rects.push_back(*stretch);
}

QRectF wholeLine(const ReadoutLine& line) {
    return line.box.adjusted(-2, 0, 2, 0);
}

} // namespace

ReadoutShaper::ReadoutShaper(const QFont& font, double left, double top, double width)
    : font_(font), left_(left), top_(top), width_(width), lineHeight_(QFontMetricsF(font).height()),
      glyphs_(ValueGlyphs::of(font)) {}

Readout ReadoutShaper::layOut(const QString& readout) const {
    Readout r;
    if (readout.isEmpty())
        return r;
    const std::shared_ptr<QTextLayout> layout =
        strokes::wrappedLayout(readout, font_, width_, true);
    strokes::centreLines(*layout, left_, top_, width_);
    r.text = layout->text();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine l = layout->lineAt(i);
        ReadoutLine line{l.textStart(),
                         l.textLength(),
                         QRectF(l.position(), QSizeF(l.naturalTextWidth(), lineHeight_)),
                         l.glyphRuns(),
                         {}};
        line.glyphs = mapped(r.text, line);
        r.lines.push_back(std::move(line));
    }
    // The digits' pairs shaped now, as the readout is first laid out, not in a run's frames.
    glyphs_->shapeDigitPairs();
    return r;
}

// The line's glyphs one a character, where its one run has them so (blanks at its end may have
// none), each the glyph its character has alone and standing from the one before where the pair
// puts it: then a digit's glyph can be changed for another's in place.
std::vector<ReadoutGlyph> ReadoutShaper::mapped(const QString& text,
                                                const ReadoutLine& line) const {
    if (line.runs.size() != 1)
        return {};
    const QGlyphRun& run = line.runs[0];
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const int count = int(indexes.size());
    if (count == 0 || count > line.length)
        return {};
    for (int c = line.start + count; c < line.start + line.length; ++c)
        if (text[c] != u' ')
            return {};
    std::vector<ReadoutGlyph> glyphs;
    glyphs.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const QChar c = text[line.start + i];
        const std::optional<ValueGlyphs::Glyph> alone = glyphs_->glyphOf(c);
        if (!alone || alone->index != indexes[i] || positions[i].y() != positions[0].y())
            return {};
        if (i > 0) {
            const std::optional<qreal> d = glyphs_->distance(text[line.start + i - 1], c);
            if (!d || !samePlace(positions[i].x() - positions[i - 1].x(), *d))
                return {};
        }
        glyphs.push_back(placedGlyph(indexes[i], positions[i], inkOf(indexes[i])));
    }
    if (!glyphs_->face() || run.rawFont() != *glyphs_->face())
        return {};
    return glyphs;
}

// The character at `at` from `was` to `is`: a digit for a digit that the font places as the old
// one, its advance and its distances to its neighbours the same.
bool ReadoutShaper::swap(ReadoutLine& line, const QString& was, const QString& is, int at) const {
    const int i = at - line.start;
    if (line.glyphs.empty() || i >= int(line.glyphs.size()) || !isDigit(was[at]) ||
        !isDigit(is[at]))
        return false;
    const std::optional<ValueGlyphs::Glyph> before = glyphs_->glyphOf(was[at]);
    const std::optional<ValueGlyphs::Glyph> after = glyphs_->glyphOf(is[at]);
    if (!before || !after || before->advance != after->advance)
        return false;
    const auto sameDistance = [&](int from) {
        const std::optional<qreal> a = glyphs_->distance(was[from], was[from + 1]);
        const std::optional<qreal> b = glyphs_->distance(is[from], is[from + 1]);
        return a && b && *a == *b;
    };
    if ((i > 0 && !sameDistance(at - 1)) || (i + 1 < int(line.glyphs.size()) && !sameDistance(at)))
        return false;
    ReadoutGlyph& glyph = line.glyphs[std::size_t(i)];
    glyph = placedGlyph(after->index, glyph.at, inkOf(after->index));
    return true;
}

Readout ReadoutShaper::next(const Readout& before, const QString& text) const {
    const QString laidOut = unbreakableItems(text);
    if (laidOut == before.text)
        return before;
    if (text.isEmpty() || laidOut.size() != before.text.size())
        return layOut(text);
    Readout r = before;
    r.text = laidOut;
    for (ReadoutLine& line : r.lines) {
        bool changed = false;
        for (int c = line.start; c < line.start + line.length; ++c) {
            if (laidOut[c] == before.text[c])
                continue;
            if (!swap(line, before.text, laidOut, c))
                return layOut(text);
            changed = true;
        }
        if (changed) {
            QList<quint32> indexes;
            indexes.reserve(qsizetype(line.glyphs.size()));
            for (const ReadoutGlyph& g : line.glyphs)
                indexes << g.index;
            line.runs[0].setGlyphIndexes(indexes);
        }
    }
    return r;
}

std::vector<QRectF> ReadoutShaper::changedRects(const Readout& before, const Readout& now) const {
    std::vector<QRectF> rects;
    const std::size_t lines = std::max(before.lines.size(), now.lines.size());
    for (std::size_t i = 0; i < lines; ++i) {
        const ReadoutLine* was = i < before.lines.size() ? &before.lines[i] : nullptr;
        const ReadoutLine* is = i < now.lines.size() ? &now.lines[i] : nullptr;
        if (was && is && sameShape(*was, *is)) {
            addChangedGlyphs(rects, *was, *is);
            continue;
        }
        if (was && is && sameSpan(*was, *is) &&
            QStringView(before.text).mid(was->start, was->length) ==
                QStringView(now.text).mid(is->start, is->length))
            continue; // the same line's text in the same place
        QRectF line;
        for (const ReadoutLine* l : {was, is})
            if (l)
                line |= wholeLine(*l);
        rects.push_back(line);
    }
    return rects;
}

void ReadoutShaper::draw(QPainter& p, const Readout& readout) const {
    for (const ReadoutLine& line : readout.lines)
        drawRuns(p, line);
}

void ReadoutShaper::draw(QPainter& p, const Readout& readout, const QRegion& dirty) const {
    // Most glyphs lie beside the region's bounds: only those within them are tested against its
    // rectangles.
    const QRect bounds = dirty.boundingRect();
    for (const ReadoutLine& line : readout.lines) {
        // No glyph's ink reaches a line's height beyond its box.
        const QRectF reach =
            line.box.adjusted(-lineHeight_, -lineHeight_, lineHeight_, lineHeight_);
        if (!dirty.intersects(reach.toAlignedRect()))
            continue;
        if (line.glyphs.empty()) {
            drawRuns(p, line);
            continue;
        }
        QList<quint32> indexes;
        QList<QPointF> positions;
        for (const ReadoutGlyph& g : line.glyphs)
            if (g.pixels.intersects(bounds) && dirty.intersects(g.pixels)) {
                indexes << g.index;
                positions << g.at;
            }
        if (indexes.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(line.runs[0].rawFont());
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        p.drawGlyphRun(QPointF(), run);
    }
}

QRectF ReadoutShaper::inkOf(quint32 glyph) const {
    auto it = inks_.find(glyph);
    if (it == inks_.end())
        it = inks_.insert(glyph, glyphs_->face() ? glyphs_->face()->boundingRect(glyph) : QRectF());
    return *it;
}

} // namespace shell
