// The system's error codes of a failed save in Italian, and the sync to the device, on POSIX
// systems and on Windows.
#include "savesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <unistd.h>
#endif

namespace shell {

namespace {

// What went wrong, as a teacher can act on it.
enum class Fault {
    NoSpace,
    OverQuota,
    Denied,
    ReadOnlyDevice,
    // No system code maps to this one: writeWholeFile finds the read-only file itself and takes
    // the text through readOnlyFileReason.
    ReadOnlyFile,
    NoFolder,
    InUse,
    DeviceGone,
    DeviceError,
    NameTooLong,
    BadName,
    TooLarge,
    // Reached from EISDIR on POSIX, and on either system from notAFileReason, which is asked
    // before anything is written.
    FolderInTheWay,
    TooManyFiles,
    // A code that faultOf does not list; its text is empty, which makes saveFailureReason tell the
    // number instead.
    Unnamed,
};

// Gives the words for a fault, without a full stop, since failureMessage adds one. A new fault
// needs its case here: without it the text comes out empty and the user reads only a number.
QString textOf(Fault fault) {
    switch (fault) {
    case Fault::NoSpace:
        return QCoreApplication::translate("shell::SaveSystem", "Spazio esaurito sul dispositivo");
    case Fault::OverQuota:
        return QCoreApplication::translate(
            "shell::SaveSystem", "Spazio a disposizione esaurito (superata la quota del disco)");
    case Fault::Denied:
        return QCoreApplication::translate(
            "shell::SaveSystem",
            "Permesso negato: il file o la cartella non si possono modificare");
    case Fault::ReadOnlyDevice:
        return QCoreApplication::translate("shell::SaveSystem", "Il dispositivo è di sola lettura");
    case Fault::ReadOnlyFile:
        return QCoreApplication::translate("shell::SaveSystem",
                                           "Il file che c'è è di sola lettura");
    case Fault::NoFolder:
        return QCoreApplication::translate("shell::SaveSystem", "La cartella non esiste");
    case Fault::InUse:
        return QCoreApplication::translate("shell::SaveSystem",
                                           "Il file è in uso in un altro programma");
    case Fault::DeviceGone:
        return QCoreApplication::translate("shell::SaveSystem",
                                           "Il dispositivo non è più collegato");
    case Fault::DeviceError:
        return QCoreApplication::translate("shell::SaveSystem",
                                           "Errore di scrittura sul dispositivo");
    case Fault::NameTooLong:
        return QCoreApplication::translate("shell::SaveSystem", "Il nome del file è troppo lungo");
    case Fault::BadName:
        return QCoreApplication::translate("shell::SaveSystem",
                                           "Il nome del file non è valido su questo dispositivo");
    case Fault::TooLarge:
        return QCoreApplication::translate("shell::SaveSystem",
                                           "Il file è troppo grande per questo dispositivo");
    case Fault::FolderInTheWay:
        return QCoreApplication::translate("shell::SaveSystem",
                                           "Esiste già una cartella con questo nome");
    case Fault::TooManyFiles:
        return QCoreApplication::translate("shell::SaveSystem", "Troppi file aperti");
    case Fault::Unnamed:
        break;
    }
    return {};
}

#ifdef Q_OS_WIN

// Sorts Windows's codes into the faults shared with POSIX. The cast undoes the one in
// lastSystemError, as the ERROR_ constants are compared as unsigned values.
Fault faultOf(int code) {
    switch (DWORD(code)) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Fault::NoSpace;
    case ERROR_ACCESS_DENIED:
        return Fault::Denied;
    case ERROR_WRITE_PROTECT:
        return Fault::ReadOnlyDevice;
    // A save creates its own temporary file, so a path not found while creating it points at the
    // folder rather than at the file.
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return Fault::NoFolder;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return Fault::InUse;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
        return Fault::DeviceGone;
    case ERROR_CRC:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return Fault::DeviceError;
    case ERROR_FILENAME_EXCED_RANGE:
        return Fault::NameTooLong;
    case ERROR_INVALID_NAME:
        return Fault::BadName;
    case ERROR_FILE_TOO_LARGE:
        return Fault::TooLarge;
    case ERROR_TOO_MANY_OPEN_FILES:
        return Fault::TooManyFiles;
    default:
        return Fault::Unnamed;
    }
}

#else

// The same sorting for errno values; several codes share a fault where the user would be told the
// same thing.
Fault faultOf(int code) {
    switch (code) {
    case ENOSPC:
        return Fault::NoSpace;
    case EDQUOT:
        return Fault::OverQuota;
    case EACCES:
    case EPERM:
        return Fault::Denied;
    case EROFS:
        return Fault::ReadOnlyDevice;
    case ENOENT:
    // Some part of the path that should be a folder is something else.
    case ENOTDIR:
        return Fault::NoFolder;
    case EBUSY:
    case ETXTBSY:
        return Fault::InUse;
    case ENODEV:
    case ENXIO:
        return Fault::DeviceGone;
    case EIO:
        return Fault::DeviceError;
    case ENAMETOOLONG:
        return Fault::NameTooLong;
    case EINVAL:
    case EILSEQ:
        return Fault::BadName; // a FAT stick refuses ':' or '?' in a name so
    case EFBIG:
        return Fault::TooLarge;
    case EISDIR:
        return Fault::FolderInTheWay;
    // EMFILE is this process's limit on open files, ENFILE the whole system's.
    case EMFILE:
    case ENFILE:
        return Fault::TooManyFiles;
    default:
        return Fault::Unnamed;
    }
}

#endif

} // namespace

// Must be read straight after the call that failed, before another call can overwrite the code.
int lastSystemError() {
#ifdef Q_OS_WIN
    return int(GetLastError());
#else
    return errno;
#endif
}

// A call that succeeds need not reset the code, so without this an earlier error could be given as
// the reason for a later failure.
void clearSystemError() {
#ifdef Q_OS_WIN
    SetLastError(ERROR_SUCCESS);
#else
    errno = 0;
#endif
}

// Needs an open file, and flushes only what the system already has, not Qt's own buffer. That
// suffices for a save because openTemporaryIn opens its file unbuffered.
bool syncToDevice(QFileDevice& file) {
#ifdef Q_OS_WIN
    // FlushFileBuffers takes the Windows handle that lies behind the C runtime's descriptor.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Both paths must be on one volume, as neither system call here copies between volumes; the
// temporary file is made in the target's own folder for that. On POSIX a link at `to` would itself
// be replaced, so writtenPath resolves it first.
bool replaceFile(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    // Kept in named strings so that the pointers from utf16() stay valid during the call.
    const QString source = QDir::toNativeSeparators(from), target = QDir::toNativeSeparators(to);
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists;
    // MOVEFILE_WRITE_THROUGH makes it return only once the move has reached the disk.
    return MoveFileExW(reinterpret_cast<const wchar_t*>(source.utf16()),
                       reinterpret_cast<const wchar_t*>(target.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    // QFile::rename would refuse a target that exists, while POSIX rename replaces it in one step.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// Goes from code to fault to words: ENOSPC becomes NoSpace and then "Spazio esaurito sul
// dispositivo". ELOOP, 40 on Linux, has no fault and ends as "Errore del sistema numero 40".
QString saveFailureReason(int systemError) {
    // Tested first, since faultOf would make 0 an unnamed fault and the user would read of error
    // number 0.
    if (systemError == 0)
        return QCoreApplication::translate("shell::SaveSystem",
                                           "Il dispositivo non ha preso tutti i dati");
    if (const QString text = textOf(faultOf(systemError)); !text.isEmpty())
        return text;
    return QCoreApplication::translate("shell::SaveSystem", "Errore del sistema numero %1")
        .arg(systemError);
}

QString missingFolderReason() {
    return textOf(Fault::NoFolder);
}

// Asked for before writing because a POSIX rename looks at the folder's permissions, not the old
// file's, and could replace a read-only file without failing.
QString readOnlyFileReason() {
    return textOf(Fault::ReadOnlyFile);
}

// Meant for a kind that is neither Missing nor Regular, as writeWholeFile checks before calling. A
// folder has a sentence of its own; other kinds put their noun into the common one.
QString notAFileReason(FileKind kind) {
    if (kind == FileKind::Folder)
        return textOf(Fault::FolderInTheWay);
    return QCoreApplication::translate("shell::SaveSystem",
                                       "Con questo nome c'è già %1, non un file")
        .arg(kindNoun(kind));
}

// The same words as for ENAMETOOLONG, so the dialog's label and a failed save read alike.
QString nameTooLongReason() {
    return textOf(Fault::NameTooLong);
}

} // namespace shell
