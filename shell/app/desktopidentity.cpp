// The program's names, desktop id and window icon.
#include "desktopidentity.h"

#include "buildinfo.h"

#include <QApplication>
#include <QDir>

namespace shell {

// Turns a ProgramInfo into the texts and icon that identify the program and hands them to Qt in
// two steps. setApplicationNames uses only static setters and can run before the application
// exists, while setDesktopIdentity loads image files and so has to follow it.
QString versionText(const ProgramInfo& info) {
    return QStringLiteral("%1.%2.%3").arg(info.major).arg(info.minor).arg(info.revision);
}

QString desktopId(const ProgramInfo& info) {
    return QString::fromUtf8(buildinfo::appIdPrefix) + QLatin1Char('.') +
           QString::fromUtf8(info.title);
}

QIcon programIcon() {
    QIcon icon;
    const QDir resources(QStringLiteral(":/icon"));
    for (const QString& file : resources.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(resources.filePath(file));
    return icon;
}

void setApplicationNames(const ProgramInfo& info) {
    QCoreApplication::setApplicationName(QString::fromUtf8(info.title));
    QCoreApplication::setApplicationVersion(versionText(info));
    QCoreApplication::setOrganizationName(QStringLiteral("Dimostratori")); // where settings live
    QCoreApplication::setOrganizationDomain(QStringLiteral("dimostratori.github.io"));
}

void setDesktopIdentity(const ProgramInfo& info) {
    QGuiApplication::setDesktopFileName(desktopId(info));
    const QIcon icon = programIcon();
    // Without icon resources the icon is null, and the application's window icon is then left as
    // it was.
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

} // namespace shell
