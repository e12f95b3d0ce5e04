// The program's language as the dialogs below the program's start know it.
#include "dialoglanguage.h"

namespace shell {

namespace {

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

bool desktopSpeaks(const QString& language, const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty() || language.isEmpty())
        return false;
    // "de-CH", "de_CH" and "de" all speak German.
    const QString display = uiLanguages.constFirst().section(u'-', 0, 0).section(u'_', 0, 0);
    return display.compare(language, Qt::CaseInsensitive) == 0;
}

} // namespace shell
