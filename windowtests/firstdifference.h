// Where two pictures of a window differ first, for the failure message of a test that expects
// them alike.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace windowtests {

inline QByteArray firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first at %1, %2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name())
                    .toUtf8();
    return {};
}

} // namespace windowtests
