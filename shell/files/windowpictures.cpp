// Rendering widgets into pictures at a device pixel ratio, and handing them on.
#include "windowpictures.h"

#include "shell/access/windowaccessible.h"
#include "shell/window/formwindow.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// Dots per metre of a screen at 96 dots per inch, the pixels of the twips.
constexpr double ScreenDotsPerMetre = 96 / 0.0254;

} // namespace

QImage pictureOf(QWidget& widget, double scale) {
    // Enlarges up to twice the size at 100 %, and never shrinks: at scale 1 the ratio is 2 and 400
    // pixels become 800; at scale 3 it stays 1. The lower bound on scale avoids a division by
    // zero.
    const double ratio = std::max(1.0, SmallestPictureScale / std::max(scale, 1e-3));
    const QSize size = widget.size();
    QImage picture(
        QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    // Must precede render, which then draws in the widget's own coordinates and still fills the
    // larger picture.
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    widget.render(&picture);
    // At ratio 2 this is 7559 dots per metre, so 800 pixels measure as much as 400 at 96 dots per
    // inch.
    const int dotsPerMetre = int(std::lround(ScreenDotsPerMetre * ratio));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}

QImage pictureOf(FormWindow& window) {
    window.flushFrame();
    // Lives until the picture returned below is made; its destructor then puts the texts back.
    const PictureTexts asApplied(window);
    return pictureOf(*window.content(), window.scale());
}

// The line edits are told nothing (their signals blocked), so that the model and a screen reader
// see no change; a read-only line edit draws no cursor.
PictureTexts::PictureTexts(FormWindow& window) {
    QHash<const QLineEdit*, QString> shown;
    for (const auto& control : window.form().controls()) {
        const QString text = window.form().textInPictures(*control);
        QWidget* widget = window.widgetOf(control.get());
        if (text.isEmpty() || !widget)
            continue;
        // A list that cannot be edited has no line edit and is left out.
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            edit = combo->lineEdit();
        if (edit)
            shown.insert(edit, text);
    }
    // Goes through all line edits, also those without a text of their own for pictures, to hide
    // cursor and selection.
    for (QLineEdit* edit : window.content()->findChildren<QLineEdit*>()) {
        // Read before any change, since setText moves the cursor and drops the selection.
        Kept kept{edit,
                  edit->text(),
                  edit->cursorPosition(),
                  edit->selectionStart(),
                  int(edit->selectedText().size()),
                  edit->isReadOnly()};
        const QSignalBlocker quiet(edit);
        if (const auto it = shown.constFind(edit); it != shown.constEnd())
            edit->setText(*it);
        edit->deselect();
        edit->setReadOnly(true);
        kept_.push_back(std::move(kept));
    }
}

PictureTexts::~PictureTexts() {
    for (const Kept& kept : kept_) {
        // The box may have been destroyed meanwhile; the QPointer is then null.
        if (!kept.edit)
            continue;
        const QSignalBlocker quiet(kept.edit.data());
        kept.edit->setReadOnly(kept.readOnly);
        // An unchanged text is not set again, because setText clears the undo history.
        if (kept.edit->text() != kept.text)
            kept.edit->setText(kept.text);
        // setSelection leaves the cursor where the selection ends: characters 1 to 4 with the
        // cursor at 1 need start 4 and length -3.
        const int start = kept.selectionStart, length = kept.selectionLength;
        if (start < 0 || length <= 0)
            kept.edit->setCursorPosition(kept.cursor);
        else if (kept.cursor == start) // selected leftwards
            kept.edit->setSelection(start + length, -length);
        else
            kept.edit->setSelection(start, length);
    }
}

void copyToClipboard(const QImage& picture, QWidget& window) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->setImage(picture);
    announceWhenActive(&window, QCoreApplication::translate("shell::WindowPictures",
                                                            "Immagine copiata negli appunti"));
}

QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace shell
