// The toolkit's own texts (the context menu of a text box, its standard dialogs) in the
// desktop's language, as the desktop's other programs show them.
#pragma once

#include <QLibraryInfo>
#include <QLocale>
#include <QString>

namespace shell {

// Installs Qt's translation of its own texts for the locale's language from the folder where Qt
// keeps them. Without a translation for that language nothing changes and the texts stay
// English. Gives whether a translation was installed.
bool installToolkitTranslations(
    const QLocale& locale = QLocale::system(),
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace shell
