// Where a label's caption breaks into lines and which of them its box shows. A caption wraps at
// the label's width, as the tables designed it, but an overflow of less than a pixel is no
// reason to wrap: the caption then keeps its line and reaches that fraction past the edge.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace shell {

struct CaptionLayout {
    double textWidth = 0;  // pixels: where the caption wraps
    double spillLeft = 0;  // pixels the caption reaches past the label's left edge
    double spillRight = 0; // and past its right edge
    QStringList lines;     // the caption's lines, top to bottom
    int shownLines = 0;    // how many of them the label's height shows
};

// The caption in `font`, laid out for a label of `box` pixels with the given horizontal alignment
// (Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight), lines wrapped at word boundaries.
CaptionLayout layOutCaption(const QString& caption, const QFont& font, QSizeF box,
                            Qt::Alignment alignment);

} // namespace shell
