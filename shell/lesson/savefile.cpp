// The save dialog, the safe write and the warning on failure.
#include "savefile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace shell {

namespace {

SavePathChooser& chooser() {
    static SavePathChooser theChooser;
    return theChooser;
}

FailureReporter& reporter() {
    static FailureReporter theReporter;
    return theReporter;
}

// The folder of the last file saved in this run; at first the desktop's pictures or documents.
QString& lastFolder() {
    static QString folder;
    return folder;
}

QString startFolder(const QString& suffix) {
    if (!lastFolder().isEmpty())
        return lastFolder();
    const auto kind =
        suffix == u"png" ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation;
    const QString folder = QStandardPaths::writableLocation(kind);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

QString dialogPath(QWidget* parent, const SaveRequest& request) {
    const QString proposed = QDir(startFolder(request.suffix)).filePath(request.fileName);
    return QFileDialog::getSaveFileName(parent, request.title, proposed, request.filter);
}

QString withSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + u'.' + suffix;
}

// Asks where to save; an empty path when the user cancels. The desktop's dialog unless a test
// has put its own chooser in its place.
QString chooseSavePath(QWidget* parent, const SaveRequest& request) {
    const QString path = chooser() ? chooser()(parent, request) : dialogPath(parent, request);
    return withSuffix(path, request.suffix);
}

// Writes `bytes` to `path` through a temporary file that replaces it only once complete. Gives
// the reason, as the toolkit words it in the desktop's language, when it fails; an empty text
// when it succeeds.
QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

void setSavePathChooser(SavePathChooser c) {
    chooser() = std::move(c);
}

void setFailureReporter(FailureReporter r) {
    reporter() = std::move(r);
}

bool saveWithDialog(QWidget* parent, const SaveRequest& request, const QByteArray& bytes) {
#ifdef Q_OS_WASM
    // The browser saves it as a download, under the name proposed, where the user says.
    if (!chooser()) {
        QFileDialog::saveFileContent(bytes, request.fileName);
        return true;
    }
#endif
    const QString path = chooseSavePath(parent, request);
    if (path.isEmpty())
        return false;
    const QString failure = writeWholeFile(path, bytes);
    if (failure.isEmpty()) {
        lastFolder() = QFileInfo(path).absolutePath();
        return true;
    }
    const QString message = QStringLiteral("Il file %1 non è stato salvato: %2")
                                .arg(QDir::toNativeSeparators(path), failure);
    if (reporter())
        reporter()(parent, message);
    else
        QMessageBox::warning(parent, request.title, message);
    return false;
}

} // namespace shell
