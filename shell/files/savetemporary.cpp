// Naming, holding and clearing away the temporary files of saves. A save holds its temporary file
// with an advisory lock (flock) on POSIX systems, which another save probes without waiting; on
// Windows an open file cannot be removed, which is hold enough.
#include "savetemporary.h"

#include "filekind.h"
#include "savesystem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace shell {

namespace {

constexpr int RandomLetters = 6;
constexpr int Attempts = 100;

// A save that has written nothing for this long has stopped, when no lock says otherwise: the
// time between creating the file and holding it, and a margin for clocks a little apart.
constexpr qint64 QuietSecondsWhenFree = 60;
// Where locks cannot be probed (some network shares): long past any save still running.
constexpr qint64 QuietSecondsUnprobed = 3600;

const QString Letters =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

QString randomLetters() {
    QString letters;
    for (int i = 0; i < RandomLetters; ++i)
        letters += Letters.at(QRandomGenerator::global()->bounded(int(Letters.size())));
    return letters;
}

bool isTemporaryName(const QString& name) {
    const QString prefix = temporaryNamePrefix();
    if (name.size() != prefix.size() + RandomLetters || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i)
        if (!Letters.contains(name.at(i)))
            return false;
    return true;
}

enum class Hold { Free, Held, Unknown };

#if defined(Q_OS_UNIX)

void hold(QFile& file) {
    ::flock(file.handle(), LOCK_EX | LOCK_NB); // where locks are not kept, age alone tells
}

// Whether a save holds the file, found without waiting and without opening anything but a
// regular file (no link is followed, and a pipe put in its place does not block the open).
Hold holdOf(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Hold::Held;
    Hold found = Hold::Unknown;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        found = Hold::Free; // closing lets it go
    else if (errno == EWOULDBLOCK)
        found = Hold::Held;
    ::close(fd);
    return found;
}

#else

void hold(QFile&) {}

Hold holdOf(const QString&) {
    return Hold::Unknown; // removing a file that a save has open fails
}

#endif

bool isLeftOver(const QString& path) {
    const FileFacts facts = factsAbout(path, Links::AreTheirs);
    if (facts.kind != FileKind::Regular || !facts.ownedByUser)
        return false;
    const qint64 quiet = QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime());
    if (quiet < QuietSecondsWhenFree)
        return false;
    switch (holdOf(path)) {
    case Hold::Free:
        return true;
    case Hold::Held:
        return false;
    case Hold::Unknown:
        break;
    }
    return quiet >= QuietSecondsUnprobed;
}

} // namespace

QString temporaryNamePrefix() {
    QString program;
    for (const QChar c : QCoreApplication::applicationName())
        if (c.isLetterOrNumber() || c == u'_' || c == u'-')
            program += c;
    if (program.isEmpty())
        program = QStringLiteral("Dimostratori");
    return u'.' + program + QStringLiteral("-salvataggio-");
}

bool openTemporaryIn(const QString& folder, QFile& file,
                     std::optional<QFileDevice::Permissions> permissions, int& systemError) {
    const QDir dir(folder);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        file.setFileName(dir.filePath(temporaryNamePrefix() + randomLetters()));
        clearSystemError();
        const bool opened = permissions ? file.open(mode, *permissions) : file.open(mode);
        if (opened) {
            hold(file);
            return true;
        }
        systemError = lastSystemError();
        if (factsAbout(file.fileName(), Links::AreTheirs).kind == FileKind::Missing)
            return false; // no name taken: the folder refuses, for its own reason
    }
    return false;
}

void removeLeftovers(const QString& folder) {
    const QDir dir(folder);
    const QStringList candidates =
        dir.entryList({temporaryNamePrefix() + QString(RandomLetters, u'?')},
                      QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : candidates)
        if (isTemporaryName(name) && isLeftOver(dir.filePath(name)))
            QFile::remove(dir.filePath(name));
}

} // namespace shell
