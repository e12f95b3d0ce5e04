// The save dialog, the write that is whole or none, and the warning on failure.
#include "savefile.h"

#include "dialoglanguage.h"
#include "filekind.h"
#include "savesystem.h"
#include "savetemporary.h"

#include "shell/access/windowaccessible.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStorageInfo>

#include <optional>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <unistd.h>
#endif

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

// A name as the dialog completes it: the extension added when the name has no dot at all.
QString withSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || suffix.isEmpty() || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

#ifdef Q_OS_WIN
// The longest name, in UTF-16 units as Windows counts them, that `folder`'s volume takes; 255
// where the system does not say.
qint64 longestNameIn(const QString& folder) {
    const QString root = QDir::toNativeSeparators(QStorageInfo(folder).rootPath());
    DWORD most = 0;
    if (root.isEmpty() || !GetVolumeInformationW(reinterpret_cast<LPCWSTR>(root.utf16()), nullptr,
                                                 0, nullptr, &most, nullptr, nullptr, 0))
        return 255;
    return most > 0 ? qint64(most) : 255;
}

qint64 nameLength(const QString& name) {
    return name.size();
}
#else
// The longest name, in bytes, that `folder` takes; 255 where the system does not say.
qint64 longestNameIn(const QString& folder) {
    const long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return most > 0 ? most : 255;
}

qint64 nameLength(const QString& name) {
    return QFile::encodeName(name).size();
}
#endif

// Windows's own dialog where it speaks the program's language, which it does where Windows's
// display language is the program's; elsewhere the toolkit's, which speaks it through the
// toolkit's translations.
bool usesDesktopDialog() {
#ifdef Q_OS_WIN
    return desktopSpeaks(dialogLanguage(), desktopDialogLanguages());
#else
    return false;
#endif
}

// The toolkit's own dialog, which adds the extension to a name typed without one before it asks
// whether to replace a file of that name: the question is about the file that will be written.
// The desktop's dialog on Linux (GTK's) would ask about the name as typed and leave the
// extension to us, after its question; Windows's adds the extension itself, and stays where it
// speaks the program's language. A name too long for the folder, with its extension, is said so
// under the name in the toolkit's dialog, as it greys its button for it (or, for a name of
// accented letters, would let it fail); Windows's says so itself.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const SaveRequest& request)
        : QFileDialog(parent, request.title, startFolder(request.suffix), request.filter) {
        setObjectName(QStringLiteral("saveDialog"));
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setDefaultSuffix(request.suffix);
        if (!usesDesktopDialog()) {
            setOption(QFileDialog::DontUseNativeDialog);
            addNameReason();
        }
        selectFile(request.fileName);
    }

    void accept() override {
        if (nameFits())
            QFileDialog::accept();
    }

private:
    void addNameReason() {
        nameEdit_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (!nameEdit_ || !grid)
            return;
        reason_ = new QLabel(nameTooLongReason(), this);
        reason_->setObjectName(QStringLiteral("nameReason"));
        reason_->setWordWrap(true);
        reason_->hide();
        grid->addWidget(reason_, grid->rowCount(), 0, 1, grid->columnCount());
        connect(nameEdit_, &QLineEdit::textChanged, this, [this] { nameFits(); });
        connect(this, &QFileDialog::directoryEntered, this, [this] { nameFits(); });
    }

    // Whether the name typed, completed with its extension, is short enough for its folder; the
    // reason shown under it while it is not.
    bool nameFits() {
        if (!reason_)
            return true;
        const QFileInfo typed(directory().absoluteFilePath(nameEdit_->text()));
        const QString name = withSuffix(typed.fileName(), defaultSuffix());
        const bool fits = nameLength(name) <= longestNameIn(typed.absolutePath());
        reason_->setVisible(!fits);
        nameEdit_->setAccessibleDescription(fits ? QString() : reason_->text());
        return fits;
    }

    QLineEdit* nameEdit_ = nullptr;
    QLabel* reason_ = nullptr;
};

// The dialog and its question about replacing a file close together; the window manager may
// then give the keyboard to whichever of the program's windows it likes (the main window rather
// than the table that asked), so the window that asked takes it back.
QString dialogPath(QWidget* parent, const SaveRequest& request) {
    SaveDialog dialog(parent, request);
    const int answer = dialog.exec();
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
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
bool writeAll(QFile& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The file that a save to `path` writes: the one there, or the one that a link there leads to
// (the link stays a link).
QString writtenPath(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// Ends a save that failed: its temporary file goes, and the reason stays.
QString abandon(QFile& temporary, const QString& reason) {
    temporary.remove();
    return reason;
}

// Writes `bytes` to `path` through a temporary file beside it, which replaces the old file only
// once every byte is on the device: written, synced and counted back. The reason in Italian
// when it fails, and then the old file is as it was; an empty text when it succeeds. Only a
// regular file is replaced: a pipe, a device or a folder of that name is left alone.
QString writeWholeFile(const QString& chosen, const QByteArray& bytes) {
    const QString path = writtenPath(chosen);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists()) // a stick pulled out, a folder removed meanwhile
        return missingFolderReason();
    const FileKind old = factsAbout(path, Links::Follow).kind;
    if (old != FileKind::Missing && old != FileKind::Regular)
        return notAFileReason(old);
    const bool replacing = old == FileKind::Regular;
    if (replacing && !QFileInfo(path).isWritable())
        return readOnlyFileReason();
    removeLeftovers(folder);
    QFile file;
    int error = 0;
    // Replacing, the new file is the user's alone until it takes the old one's permissions.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!openTemporaryIn(folder, file, replacing ? std::optional(ownerOnly) : std::nullopt, error))
        return saveFailureReason(error);
    clearSystemError();
    if (!writeAll(file, bytes) || !syncToDevice(file))
        return abandon(file, saveFailureReason(lastSystemError()));
    if (file.size() != bytes.size())
        return abandon(file, saveFailureReason(0));
    if (replacing)
        file.setPermissions(QFile::permissions(path));
#ifdef Q_OS_WIN
    file.close(); // Windows moves no file that is open
#endif
    clearSystemError();
    if (!replaceFile(file.fileName(), path))
        return abandon(file, saveFailureReason(lastSystemError()));
    file.close(); // held until it has its name, so that no other save takes it for a leftover
    return {};
}

// A run of letters with a place to break after each separator and every few letters, for a run
// too long for a line (a name of 255 bytes), so that a message box wraps it rather than growing
// as wide as it; a shorter run as it stands.
QString breakable(const QString& run) {
    constexpr qsizetype LongestUnbroken = 40, Letters = 20;
    if (run.size() <= LongestUnbroken)
        return run;
    QString result;
    qsizetype sinceBreak = 0;
    for (const QChar c : run) {
        result += c;
        const bool separator = c == u'/' || c == u'\\' || c == u'.' || c == u'-' || c == u'_';
        if ((separator || ++sinceBreak >= Letters) && !c.isHighSurrogate()) {
            result += QChar(0x200B); // zero width space: a place to break, never drawn
            sinceBreak = 0;
        }
    }
    return result;
}

QString failureMessage(const QString& path, const QString& reason, bool replacing) {
    QString message =
        QCoreApplication::translate("shell::SaveFile", "Il file %1 non è stato salvato.\n%2.")
            .arg(breakable(QDir::toNativeSeparators(path)), reason);
    if (replacing)
        message += QCoreApplication::translate("shell::SaveFile",
                                               "\nIl file che c'era è rimasto com'era.");
    return message;
}

// What a screen reader says once the file is written: its name and its folder's.
QString savedSentence(const QString& path) {
    const QFileInfo file(path);
    QString folder = file.absoluteDir().dirName();
    if (folder.isEmpty()) // the root of a device
        folder = QDir::toNativeSeparators(file.absolutePath());
    return QCoreApplication::translate("shell::SaveFile", "Salvato %1 in %2")
        .arg(file.fileName(), folder);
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
        announceWhenActive(
            parent,
            QCoreApplication::translate("shell::SaveFile", "Scaricato %1").arg(request.fileName));
        return true;
    }
#endif
    const QString path = chooseSavePath(parent, request);
    if (path.isEmpty())
        return false;
    const bool replacing = factsAbout(path, Links::Follow).kind == FileKind::Regular;
    const QString failure = writeWholeFile(path, bytes);
    if (failure.isEmpty()) {
        lastFolder() = QFileInfo(path).absolutePath();
        announceWhenActive(parent, savedSentence(path));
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
