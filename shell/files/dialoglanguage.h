// The language the program speaks, handed down to the dialogs it opens: the save dialog is the
// desktop's own only where the desktop speaks it too, and the toolkit's, translated with the
// program, where it does not.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The program's language ("de"), set where it is chosen; Italian until then.
void setDialogLanguage(const QString& code);
QString dialogLanguage();

// Whether a dialog of the desktop's own, which speaks the desktop's display language (the first
// of `uiLanguages`: "de-DE", "de", as QLocale::uiLanguages() gives them), speaks `language`.
bool desktopSpeaks(const QString& language, const QStringList& uiLanguages);

} // namespace shell
