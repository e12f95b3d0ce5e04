// The language the programs speak: Italian, the language their texts are written in, or one of
// the translations they carry (:/i18n/dimostratori_CODE.qm). The desktop's language where the
// programs have it, Italian otherwise; --lingua CODE, ?lingua=CODE on the web, and the teacher's
// menu choose another. Qt's own texts follow the programs' language, and the windows keep their
// left-to-right layout in every language.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The language the programs' texts are written in.
inline constexpr char SourceLanguage[] = "it";

// The codes of the languages the programs speak ("de", "en", "it", ...), in alphabetical order.
QStringList programLanguages();

bool isProgramLanguage(const QString& code);

// The first of the desktop's languages, in its order of preference ("en-GB", "en", "it-IT", as
// QLocale::uiLanguages() gives them), that the programs speak; Italian when they speak none.
QString languageForDesktop(const QStringList& uiLanguages);

// The desktop's language where the programs speak it, Italian otherwise (and for a desktop with
// no language set, C or POSIX).
QString desktopLanguage();

// The language a program starts in: the one typed (a known code), else the one last chosen from
// the teacher's menu (a known code), else the desktop's. It reads the settings, so it is asked
// once the application exists (the browser's storage needs it).
QString startLanguage(const QString& typed);

// The language last chosen from the program's teacher's menu, kept in its settings beside the
// zoom; empty for none.
QString rememberedLanguage();
void rememberLanguage(const QString& code);

// Makes `code` the programs' language: installs its translation and Qt's own for its texts
// (from Qt's translations folder), in place of those of the language before, and keeps the
// layout left to right. An unknown code counts as Italian.
void installProgramLanguage(const QString& code);

// A text of `context` in the language `code`, looked up in that language's translation itself:
// for the texts printed before any application holds a translator (the command line, the line for
// a missing display). The Italian as written where there is none.
QString translationIn(const QString& code, const char* context, const char* italian);

// The language `code` named in its own words ("Deutsch", "English", "Italiano"), as its
// translation gives it: what the teacher's menu lists, whatever the language in use.
QString languageOwnName(const QString& code);

// The language installProgramLanguage() installed last; Italian before it is called.
QString programLanguage();

} // namespace shell
