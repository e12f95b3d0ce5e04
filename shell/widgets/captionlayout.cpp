// Captions are laid out as the painter draws them (one QTextLayout line after another, leading
// included), so the lines counted here are the lines on the screen.
#include "captionlayout.h"

#include <QTextLayout>

namespace shell {

namespace {

// An overflow this small (pixels) leaves a caption on its line.
constexpr double OverflowKeptOnItsLine = 1.0;

struct Lines {
    QStringList texts;
    int shown = 0;
};

Lines wrapAt(const QString& caption, const QFont& font, double width, double height,
             Qt::Alignment alignment) {
    QTextLayout layout(caption, font);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    Lines lines;
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        lines.texts << caption.mid(line.textStart(), line.textLength()).trimmed();
        // A line shows when its letters stand above the bottom edge, descenders aside.
        if (y + line.ascent() <= height)
            ++lines.shown;
        y += line.height();
    }
    layout.endLayout();
    return lines;
}

CaptionLayout layoutOf(Lines lines, double textWidth) {
    CaptionLayout layout;
    layout.textWidth = textWidth;
    layout.lines = std::move(lines.texts);
    layout.shownLines = lines.shown;
    return layout;
}

} // namespace

CaptionLayout layOutCaption(const QString& caption, const QFont& font, QSizeF box,
                            Qt::Alignment alignment) {
    Lines designed = wrapAt(caption, font, box.width(), box.height(), alignment);
    if (designed.shown >= designed.texts.size())
        return layoutOf(std::move(designed), box.width());
    const double wider = box.width() + OverflowKeptOnItsLine;
    Lines kept = wrapAt(caption, font, wider, box.height(), alignment);
    if (kept.shown < kept.texts.size())
        return layoutOf(std::move(designed), box.width()); // too long for its box in any case
    CaptionLayout layout = layoutOf(std::move(kept), wider);
    const double spill = wider - box.width();
    if (alignment & Qt::AlignRight)
        layout.spillLeft = spill;
    else if (alignment & Qt::AlignHCenter)
        layout.spillLeft = spill / 2;
    layout.spillRight = spill - layout.spillLeft;
    return layout;
}

} // namespace shell
