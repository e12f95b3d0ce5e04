// Pictures of what a teacher shows, for slides and handouts: a window's content as drawn at its
// zoom but never under twice its size at 100 %, so that it prints sharp; on the clipboard or as
// PNG bytes that keep that size when placed in a document.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QString>

#include <vector>

class QLineEdit;
class QWidget;

namespace shell {

class FormWindow;

// While it lives, the window's text boxes and lists show what a picture of it shows: the text the
// form gives for pictures (the weather in force, not one typed and never applied), no text cursor
// and no selection. Everything is as it was once it goes.
class PictureTexts {
public:
    explicit PictureTexts(FormWindow& window);
    ~PictureTexts();
    PictureTexts(const PictureTexts&) = delete;
    PictureTexts& operator=(const PictureTexts&) = delete;

private:
    struct Kept {
        QPointer<QLineEdit> edit;
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool readOnly = false;
    };
    std::vector<Kept> kept_;
};

// The smallest scale a picture is made at: twice the window at 100 %.
inline constexpr double SmallestPictureScale = 2.0;

// The form window's client area, its controls and scene, at max(its scale, 2): what pending
// ticks changed included, and none of the presentation mode's border.
QImage pictureOf(FormWindow& window);
// `widget` as drawn, at max(`scale`, 2) times its size at 100 %, where `scale` is the zoom it is
// drawn at now.
QImage pictureOf(QWidget& widget, double scale);

// Puts `picture` on the clipboard; a screen reader hears so through `window`.
void copyToClipboard(const QImage& picture, QWidget& window);
// PNG, with the resolution set so that the picture takes the window's size on the screen.
QByteArray pngBytes(const QImage& picture);

} // namespace shell
