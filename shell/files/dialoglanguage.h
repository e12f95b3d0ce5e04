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

// The languages the desktop's own dialogs speak, its display language first ("de-DE"): on
// Windows, Windows's own list. Not the toolkit's QLocale::system().uiLanguages(), which puts a
// language set by LANG (as under Wine, or in a shell of Git's) before Windows's.
QStringList desktopDialogLanguages();

// Whether a dialog of the desktop's own, which speaks the first of `displayLanguages` ("de-DE",
// "de_CH", "de"), speaks `language`.
bool desktopSpeaks(const QString& language, const QStringList& displayLanguages);

} // namespace shell
