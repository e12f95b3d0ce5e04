// Saving what a teacher asks for to a file: the path chosen in the desktop's save dialog (or by a
// test in its place), the bytes written whole or not at all, and a failure told to the user.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace shell {

// What the save dialog is asked: its title, the file name it proposes and the kind of file.
struct SaveRequest {
    QString title;    // "Salva immagine"
    QString fileName; // "Corvalen.png", proposed in the folder used last
    QString filter;   // "Immagine PNG (*.png)"
    QString suffix;   // "png", added when the name typed has none
};

// Asks where to save; an empty path when the user cancels. The save dialog unless a test has put
// its own chooser in its place; a name the chooser gives without an extension gets one, as the
// dialog's does.
using SavePathChooser = std::function<QString(QWidget* parent, const SaveRequest& request)>;
void setSavePathChooser(SavePathChooser chooser);

// Asks for a path (the dialog asks before replacing the file that will be written, its extension
// added to a name typed without one), writes it whole through a temporary file that replaces the
// old one only once every byte is on the device, and tells the user in a message box why, in
// Italian, when writing fails; the old file is then as it was. False when the user cancelled or
// writing failed.
bool saveWithDialog(QWidget* parent, const SaveRequest& request, const QByteArray& bytes);

// How a failure is told: a warning box unless a test has put its own in its place.
using FailureReporter = std::function<void(QWidget* parent, const QString& message)>;
void setFailureReporter(FailureReporter reporter);

} // namespace shell
