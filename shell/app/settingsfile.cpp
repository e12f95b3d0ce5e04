// Looking at each file that the settings would read or write before Qt opens any of them: Qt
// reads them whole as the settings object is made, and writes through a link to what it leads to.
#include "settingsfile.h"

#include "shell/files/filekind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <cstdio>

namespace shell {

namespace {

// Far more than the settings of a program ever take: a file larger than this is no settings file
// of ours, and is not read whole at each start.
constexpr qint64 LargestSettingsFile = 64 * 1024;

[[maybe_unused]] QString extension() {
    return QSettings::defaultFormat() == QSettings::IniFormat ? QStringLiteral(".ini")
                                                              : QStringLiteral(".conf");
}

// What is wrong with a file the settings read or write; empty when nothing is.
QString problemWith(const QString& path, Links links, bool written) {
    const FileFacts facts = factsAbout(path, links);
    const QString named = QStringLiteral("\"%1\" ").arg(QDir::toNativeSeparators(path));
    if (facts.kind == FileKind::Missing)
        return {};
    if (facts.kind != FileKind::Regular)
        return named + QCoreApplication::translate("shell::Settings", "è %1, non un file")
                           .arg(kindNoun(facts.kind));
    if (written && !facts.ownedByUser)
        return named +
               QCoreApplication::translate("shell::Settings", "appartiene a un altro utente");
    if (facts.size > LargestSettingsFile)
        return named + QCoreApplication::translate(
                           "shell::Settings", "è troppo grande per essere un file di impostazioni");
    return {};
}

// The folders Qt reads settings from below the user's own: the system's.
[[maybe_unused]] QStringList systemFolders() {
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (!folders.isEmpty())
        folders.removeFirst(); // the user's own
    folders << QLibraryInfo::path(QLibraryInfo::SettingsPath);
    folders.removeDuplicates();
    return folders;
}

} // namespace

QString settingsFilePath() {
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() +
           extension();
#endif
}

QString settingsProblem() {
    const QString written = settingsFilePath();
    if (written.isEmpty())
        return {};
    // The file written, its own: no link; and the lock Qt takes beside it while writing.
    QString problem = problemWith(written, Links::AreTheirs, true);
    if (problem.isEmpty())
        problem = problemWith(written + QStringLiteral(".lock"), Links::AreTheirs, true);
    // The files read below it, which may be links to regular files: the organization's, then the
    // system's.
    const QString organization = QCoreApplication::organizationName();
    QStringList read{QFileInfo(written).absolutePath() + extension()};
    for (const QString& folder : systemFolders())
        read << folder + u'/' + organization + u'/' + QCoreApplication::applicationName() +
                    extension()
             << folder + u'/' + organization + extension();
    for (const QString& path : read)
        if (problem.isEmpty())
            problem = problemWith(path, Links::Follow, false);
    return problem;
}

std::unique_ptr<QSettings> openSettings() {
    const QString problem = settingsProblem();
    if (problem.isEmpty())
        return std::make_unique<QSettings>();
    static bool told = false;
    if (!told) {
        const QString line = QCoreApplication::translate(
                                 "shell::Settings", "%1: l'ingrandimento non sarà ricordato: %2\n")
                                 .arg(QCoreApplication::applicationName(), problem);
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        told = true;
    }
    return nullptr;
}

} // namespace shell
