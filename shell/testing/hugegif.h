// A GIF of a few dozen bytes whose header declares a picture of any size: decoding it would take
// width x height x 4 bytes.
#pragma once

#include <QByteArray>

namespace testsupport {

inline QByteArray hugeGif(int width, int height) {
    const auto le16 = [](int v) {
        QByteArray bytes;
        bytes.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
        return bytes;
    };
    QByteArray gif("GIF89a");
    gif += le16(width) + le16(height);
    gif += QByteArray("\x80\x00\x00", 3);             // a global table of two colours
    gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6); // black, white
    gif += QByteArray("\x2c\x00\x00\x00\x00", 5);     // the one frame, at 0,0
    gif += le16(width) + le16(height) + QByteArray(1, '\x00');
    gif += QByteArray("\x02\x02\x44\x01\x00", 5); // a scrap of pixel data
    gif += QByteArray(1, '\x3b');
    return gif;
}

} // namespace testsupport
