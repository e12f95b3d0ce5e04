// Measuring a table of values at a text size, choosing its size and blocks, and drawing it.
#include "handouttable.h"

#include "tabletext.h"

#include "shell/model/controltable.h"
#include "shell/widgets/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace shell {

namespace {

// Text sizes are tried this many points apart: from 9 down to 5.5 that makes eight sizes.
constexpr double PointStep = 0.5;
constexpr double RowLeading = 1.35;   // a row's height, in heights of its text
constexpr double CellPadding = 0.3;   // each side of a cell's text, in heights of the text
constexpr double BlockGapShare = 1.5; // between two blocks, in heights of the text

// Turns points into the painter's units: 9 points at 1200 dots per inch are 150. The floor of 1 is
// there because Qt refuses a pixel size of zero.
QFont tableFont(double unitsPerPoint, double points, bool bold) {
    QFont font = widgetFont(fonts::arial(12, bold));
    font.setPixelSize(std::max(1, int(std::lround(points * unitsPerPoint))));
    return font;
}

// The tallest header once each is wrapped into its column, plus padding above and below. The
// columns must have their final widths by now, for a wider column can need fewer lines.
double headerHeightAt(const TableLayout& layout, const QStringList& headers, double padding) {
    const QFontMetricsF metrics(layout.headerFont);
    double height = metrics.height();
    for (int c = 0; c < headers.size(); ++c) {
        const double width = layout.columns[std::size_t(c)] - 2 * padding;
        const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e9),
                                                Qt::TextWordWrap | Qt::AlignHCenter, headers[c]);
        height = std::max(height, box.height());
    }
    return height + 2 * padding;
}

// The narrowest each column can be: its widest cell and its header's widest word.
std::vector<double> narrowestColumns(const ValueTable& table, const QFont& font,
                                     const QFont& headerFont, double padding) {
    const QFontMetricsF cells(font);
    const QFontMetricsF headers(headerFont);
    std::vector<double> widths;
    for (int c = 0; c < table.headers.size(); ++c) {
        // Headers may wrap between words, so their widest word counts; cells stay on one line, so
        // their whole text does. Rows shorter than the headers are allowed.
        double width = 0;
        for (const QString& word : table.headers[c].split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, headers.horizontalAdvance(word));
        for (const QStringList& row : table.rows)
            if (c < row.size())
                width = std::max(width, cells.horizontalAdvance(row[c].trimmed()));
        widths.push_back(std::ceil(width + 2 * padding));
    }
    return widths;
}

// Shares what the room has to spare among the columns whose headers wrap, in equal parts, as
// far as each header then takes one line.
void widenForHeaders(TableLayout& layout, const QStringList& headers, double spare,
                     double padding) {
    const QFontMetricsF metrics(layout.headerFont);
    std::vector<double> wanted;
    for (const QString& header : headers)
        wanted.push_back(std::ceil(metrics.horizontalAdvance(header) + 2 * padding));
    // All blocks share the same column widths, so a unit added to a column costs one unit in each
    // block. A negative spare, from a block wider than the room, widens nothing.
    double perBlock = spare / layout.blocks;
    // Goes in rounds, because a column that needs less than its share leaves the rest to the
    // others. With 100 to spare and two columns lacking 20 and 200, the first round gives 20 and
    // 50, the second gives the remaining 30 to the second column.
    for (bool widened = true; widened && perBlock >= 1;) {
        std::vector<std::size_t> wrapping;
        for (std::size_t c = 0; c < wanted.size(); ++c)
            if (layout.columns[c] < wanted[c])
                wrapping.push_back(c);
        const double share = wrapping.empty() ? 0 : perBlock / double(wrapping.size());
        widened = false;
        for (std::size_t c : wrapping) {
            const double added = std::min(share, wanted[c] - layout.columns[c]);
            layout.columns[c] += added;
            perBlock -= added;
            widened = widened || added > 0;
        }
    }
}

// The layout at `points`, in the fewest blocks whose rows fit `room`; no blocks when none fit.
TableLayout layAt(const ValueTable& table, QSizeF room, double unitsPerPoint, double points) {
    TableLayout layout;
    layout.font = tableFont(unitsPerPoint, points, false);
    layout.headerFont = tableFont(unitsPerPoint, points, true);
    const double textHeight = QFontMetricsF(layout.font).height();
    const double padding = CellPadding * textHeight;
    layout.rowHeight = std::ceil(RowLeading * textHeight);
    layout.blockGap = BlockGapShare * textHeight;
    layout.columns = narrowestColumns(table, layout.font, layout.headerFont, padding);
    const double blockWidth = std::accumulate(layout.columns.begin(), layout.columns.end(), 0.0);
    // A table without rows is laid out as if it had one, so that there is a block to hold its
    // headers.
    const int rows = std::max(1, int(table.rows.size()));
    // n blocks need n widths and n - 1 gaps, hence the gap added to both sides of the division: a
    // room of 1000 with blocks of 300 and gaps of 50 holds 1050 / 350 = 3. At least one block is
    // tried, even if it is too wide.
    const int widest = std::max(
        1, int(std::floor((room.width() + layout.blockGap) / (blockWidth + layout.blockGap))));
    for (int blocks = 1; blocks <= std::min(widest, rows); ++blocks) {
        layout.blocks = blocks;
        // Rounded up, so the last block takes what is left: 25 rows in 3 blocks make 9, 9 and 7.
        layout.rowsPerBlock = (rows + blocks - 1) / blocks;
        // The order matters: size() needs the number of blocks set, and the header's height needs
        // the widened columns.
        widenForHeaders(layout, table.headers, room.width() - layout.size().width(), padding);
        layout.headerHeight = headerHeightAt(layout, table.headers, padding);
        if (layout.size().width() <= room.width() && layout.size().height() <= room.height())
            return layout;
        // The widening was reckoned for this number of blocks; the next one starts again from the
        // narrowest columns.
        layout.columns = narrowestColumns(table, layout.font, layout.headerFont, padding);
    }
    // Zero blocks tells layTable() to try a smaller text.
    layout.blocks = 0;
    return layout;
}

} // namespace

QSizeF TableLayout::size() const {
    // Without this, zero blocks would give a width of minus one gap.
    if (blocks == 0)
        return {};
    const double blockWidth = std::accumulate(columns.begin(), columns.end(), 0.0);
    return {blocks * blockWidth + (blocks - 1) * blockGap, headerHeight + rowsPerBlock * rowHeight};
}

TableLayout layTable(const ValueTable& table, QSizeF room, double unitsPerPoint,
                     double largestPoints, double smallestPoints) {
    // The largest text that fits wins, even if it takes more blocks than a smaller one would. The
    // 1e-9 keeps the smallest size among those tried should the subtractions end a hair below it.
    for (double points = largestPoints; points >= smallestPoints - 1e-9; points -= PointStep)
        if (TableLayout layout = layAt(table, room, unitsPerPoint, points); layout.blocks > 0)
            return layout;
    // Too long for the room even at the smallest text: one block, cut where the room ends (and
    // at its right, were it ever too wide).
    TableLayout layout = layAt(table, QSizeF(room.width(), 1e12), unitsPerPoint, smallestPoints);
    // layAt() gives zero blocks here when the columns are wider than the room, so the one block is
    // set in any case.
    layout.blocks = 1;
    // Whole rows only: a room of 1000 with a header of 100 and rows of 80 holds 11. A room lower
    // than the header gives 0, and drawTable() leaves out the rows past the limit.
    const double rowsRoom = (room.height() - layout.headerHeight) / layout.rowHeight;
    layout.rowsPerBlock = std::max(0, int(std::floor(rowsRoom)));
    return layout;
}

void drawTable(QPainter& p, const ValueTable& table, const TableLayout& layout, QPointF topLeft) {
    // Must be the padding layAt() measured with, or the texts would no longer fit their columns.
    const double padding = CellPadding * QFontMetricsF(layout.font).height();
    const double blockWidth = std::accumulate(layout.columns.begin(), layout.columns.end(), 0.0);
    const double height = layout.size().height();
    QPen line(QColor(0x80, 0x80, 0x80));
    line.setWidthF(layout.rowHeight / 24);
    p.save();
    for (int b = 0; b < layout.blocks; ++b) {
        const double left = topLeft.x() + b * (blockWidth + layout.blockGap);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE4, 0xE4, 0xE4));
        p.drawRect(QRectF(left, topLeft.y(), blockWidth, layout.headerHeight));
        p.setPen(Qt::black);
        p.setFont(layout.headerFont);
        double x = left;
        for (int c = 0; c < table.headers.size(); ++c) {
            const double w = layout.columns[std::size_t(c)];
            p.drawText(QRectF(x + padding, topLeft.y(), w - 2 * padding, layout.headerHeight),
                       Qt::TextWordWrap | Qt::AlignCenter, table.headers[c]);
            x += w;
        }
        p.setFont(layout.font);
        // The rows run down one block and on into the next: with 9 to a block, the third starts at
        // row 18.
        const int first = b * layout.rowsPerBlock;
        const int last = std::min(int(table.rows.size()), first + layout.rowsPerBlock);
        for (int r = first; r < last; ++r) {
            const double y = topLeft.y() + layout.headerHeight + (r - first) * layout.rowHeight;
            const QStringList& row = table.rows[std::size_t(r)];
            x = left;
            // Cells beyond the last column have no width to be drawn in and are passed over.
            for (int c = 0; c < row.size() && c < int(layout.columns.size()); ++c) {
                const double w = layout.columns[std::size_t(c)];
                // Numbers go to the right of their column and other texts to the left, judged by
                // the table's own decimal separator.
                const bool number = isNumberText(row[c], table.decimalSeparator);
                p.drawText(QRectF(x + padding, y, w - 2 * padding, layout.rowHeight),
                           (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                           row[c].trimmed());
                x += w;
            }
            // The rule lies along the row's top, the first one under the header. The pen then goes
            // back to black for the next row's texts.
            p.setPen(line);
            p.drawLine(QPointF(left, y), QPointF(left + blockWidth, y));
            p.setPen(Qt::black);
        }
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
        // Drawn last, over the shading and the rules, and only as tall as this block's own rows,
        // so a shorter last block is closed right under its last row.
        p.drawRect(
            QRectF(left, topLeft.y(), blockWidth,
                   std::min(height, layout.headerHeight + (last - first) * layout.rowHeight)));
    }
    p.restore();
}

} // namespace shell
