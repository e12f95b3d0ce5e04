// The program's language as the dialogs below the program's start know it, and the desktop's.
#include "dialoglanguage.h"

#include <QLocale>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <cwchar>
#include <vector>
#endif

namespace shell {

namespace {

// The single copy that the setter and the getter share, built at its first use, so it already
// holds Italian for a caller that comes before any setter.
QString& language() {
    static QString code = QStringLiteral("it");
    return code;
}

} // namespace

void setDialogLanguage(const QString& code) {
    language() = code;
}

QString dialogLanguage() {
    return language();
}

QStringList desktopDialogLanguages() {
#ifdef Q_OS_WIN
    // Asked twice: first without a buffer for the length in characters, then for the names
    // themselves. Either failure gives an empty list, which desktopSpeaks() answers with false.
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    QStringList result;
    // The names lie end to end, each closed by a null, with an empty one as the end:
    // "it-IT\0en-US\0\0" gives two.
    for (const wchar_t* name = names.data(); *name; name += std::wcslen(name) + 1)
        result << QString::fromWCharArray(name);
    return result;
#else
    return QLocale::system().uiLanguages();
#endif
}

bool desktopSpeaks(const QString& language, const QStringList& displayLanguages) {
    if (displayLanguages.isEmpty() || language.isEmpty())
        return false;
    // "de-CH", "de_CH" and "de" all speak German.
    const QString display = displayLanguages.constFirst().section(u'-', 0, 0).section(u'_', 0, 0);
    // Only the display name is cut to its language, so `language` has to be a bare code such as
    // "de".
    return display.compare(language, Qt::CaseInsensitive) == 0;
}

} // namespace shell
