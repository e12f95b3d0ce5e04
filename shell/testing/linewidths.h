// Measuring the lines of a window's picture for the zoom tests: the scales a teacher meets, the
// width a line of the tables takes at a scale, and the runs of one colour down a column or
// across a row of pixels.
#pragma once

#include "shell/window/formview.h"
#include "shell/window/formwindow.h"
#include "shell/window/zoom.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace linewidths {

// The rows of a test over the scales a teacher meets: two zoom steps between whole factors and
// presentation mode on a 1920 x 1080 projector and a 3840 x 2160 screen, for a window whose
// client area is `client` pixels at 100 %.
inline void addTeachingScales(QSize client) {
    QTest::addColumn<double>("scale");
    QTest::newRow("110 %") << 1.1;
    QTest::newRow("175 %") << 1.75;
    QTest::newRow("presentation, 1920 x 1080")
        << shell::presentationFor(client, {1920, 1080}).scale;
    QTest::newRow("presentation, 3840 x 2160")
        << shell::presentationFor(client, {3840, 2160}).scale;
}

// The width in device pixels of a line `pixels` wide at 100 %: times the scale, rounded, at least
// one pixel.
inline int widthAt(int pixels, double scale) {
    return std::max(1, int(std::lround(pixels * scale)));
}

// A place in twips as the pixel it falls in at `scale`.
inline int pixelAt(double twips, double scale) {
    return int(twips * scale / 15.0);
}

// The window drawn at `scale`.
inline QImage grabAt(const shell::FormView& view, double scale) {
    static_cast<shell::FormWindow*>(view.window())->setScale(scale);
    return view.grab();
}

// The lengths of the runs of `colour` met from `from` to `to` (not included), a pixel at a time
// along `step`.
inline QList<int> runs(const QImage& image, QPoint from, QPoint to, QPoint step, QColor colour) {
    QList<int> lengths;
    int run = 0;
    for (QPoint at = from; at != to; at += step) {
        if (image.pixelColor(at).rgb() == colour.rgb()) {
            ++run;
        } else if (run > 0) {
            lengths << run;
            run = 0;
        }
    }
    if (run > 0)
        lengths << run;
    return lengths;
}

inline QList<int> runsDown(const QImage& image, int x, int fromY, int toY, QColor colour) {
    return runs(image, {x, fromY}, {x, toY}, {0, 1}, colour);
}

inline QList<int> runsAcross(const QImage& image, int y, int fromX, int toX, QColor colour) {
    return runs(image, {fromX, y}, {toX, y}, {1, 0}, colour);
}

inline QByteArray describe(const QList<int>& lengths) {
    QByteArray text = "runs:";
    for (int length : lengths)
        text += ' ' + QByteArray::number(length);
    return text;
}

} // namespace linewidths
