// A table of values laid on a printed page: its header row wrapped by words over narrow columns,
// its rows split into blocks side by side where the page is wider than the table, at the largest
// text size at which the whole of it fits.
#pragma once

#include "shell/model/valuetable.h"

#include <QFont>
#include <QRectF>

#include <vector>

class QPainter;

namespace shell {

// How a table is laid: the font, its columns' widths, the header's height, the rows of a block
// and the blocks side by side, in the painter's units.
struct TableLayout {
    QFont font;
    QFont headerFont;
    std::vector<double> columns;
    double headerHeight = 0;
    double rowHeight = 0;
    int rowsPerBlock = 0;
    int blocks = 0;
    double blockGap = 0;
    QSizeF size() const;
};

// The layout of `table` within `room`, in the painter's units of which `unitsPerPoint` make a
// point: the largest text from `largestPoints` down to `smallestPoints` at which every row fits,
// in as few blocks as that allows; at the smallest text when none fits, cut at the bottom.
TableLayout layTable(const ValueTable& table, QSizeF room, double unitsPerPoint,
                     double largestPoints, double smallestPoints);

// Draws `table` as laid by `layout` from `topLeft`: a grey header row, lines between the rows,
// numbers right-aligned.
void drawTable(QPainter& painter, const ValueTable& table, const TableLayout& layout,
               QPointF topLeft);

} // namespace shell
