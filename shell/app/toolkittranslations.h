// The toolkit's own texts (the context menu of a text box, its standard dialogs, their buttons)
// in the programs' language, so that a window and its dialogs speak one language.
#pragma once

#include <QLibraryInfo>
#include <QLocale>
#include <QString>

namespace shell {

// Installs Qt's translation of its own texts for the locale's language from the folder where Qt
// keeps them, in place of the one installed before. Without a translation for that language the
// texts are Qt's English. Gives whether a translation was installed.
bool installToolkitTranslations(
    const QLocale& locale = QLocale::system(),
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace shell
