// The save dialog, the write that is whole or none, and the warning on failure.
#include "savefile.h"

#include "savesystem.h"

#include <QCoreApplication>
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

// The folder used last while it is there (a USB stick may have been pulled out since).
QString startFolder(const QString& suffix) {
    if (!lastFolder().isEmpty() && QDir(lastFolder()).exists())
        return lastFolder();
    const auto kind =
        suffix == u"png" ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation;
    const QString folder = QStandardPaths::writableLocation(kind);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

// The toolkit's own dialog, which adds the extension to a name typed without one before it asks
// whether to replace a file of that name: the question is about the file that will be written.
// The desktop's dialog on Linux (GTK's) would ask about the name as typed and leave the
// extension to us, after its question; Windows's adds the extension itself, and stays.
QString dialogPath(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent, request.title, startFolder(request.suffix), request.filter);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.suffix);
#ifndef Q_OS_WIN
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A name as the dialog completes it: the extension added when the name has no dot at all.
QString withSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || suffix.isEmpty() || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

// Asks where to save; an empty path when the user cancels. The dialog unless a test has put its
// own chooser in its place, whose name is completed as the dialog completes it.
QString chooseSavePath(QWidget* parent, const SaveRequest& request) {
    if (chooser())
        return withSuffix(chooser()(parent, request), request.suffix);
    return dialogPath(parent, request);
}

// Hands every byte to the system, in turns: a device that fills up takes part of a write and
// refuses the next, which then gives the reason.
bool writeAll(QSaveFile& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Qt refuses to replace a read-only file before any call of the system's fails (on Windows,
// where it reads the file's attributes), and that leaves no code to tell.
QString openFailureReason(const QString& path, int systemError) {
    if (systemError == 0 && QFileInfo::exists(path))
        return readOnlyFileReason();
    return saveFailureReason(systemError);
}

// Writes `bytes` to `path` through a temporary file beside it, which replaces the old file only
// once every byte is on the device: written, synced and counted back. The reason in Italian
// when it fails, and then the old file is as it was; an empty text when it succeeds.
QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (!QFileInfo(path).absoluteDir().exists()) // a stick pulled out, a folder removed meanwhile
        return missingFolderReason();
    QSaveFile file(path);
    clearSystemError();
    // Unbuffered: each write reaches the system at once, and fails there with its own reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailureReason(path, lastSystemError());
    clearSystemError();
    if (!writeAll(file, bytes) || !syncToDevice(file)) {
        const int error = lastSystemError();
        file.cancelWriting();
        return saveFailureReason(error);
    }
    if (file.size() != bytes.size()) {
        file.cancelWriting();
        return saveFailureReason(0);
    }
    clearSystemError();
    if (!file.commit())
        return saveFailureReason(lastSystemError());
    return {};
}

QString failureMessage(const QString& path, const QString& reason, bool replacing) {
    QString message =
        QCoreApplication::translate("shell::SaveFile", "Il file %1 non è stato salvato.\n%2.")
            .arg(QDir::toNativeSeparators(path), reason);
    if (replacing)
        message += QCoreApplication::translate("shell::SaveFile",
                                               "\nIl file che c'era è rimasto com'era.");
    return message;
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
    const bool replacing = QFileInfo::exists(path);
    const QString failure = writeWholeFile(path, bytes);
    if (failure.isEmpty()) {
        lastFolder() = QFileInfo(path).absolutePath();
        return true;
    }
    const QString message = failureMessage(path, failure, replacing);
    if (reporter())
        reporter()(parent, message);
    else
        QMessageBox::warning(parent, request.title, message);
    return false;
}

} // namespace shell
