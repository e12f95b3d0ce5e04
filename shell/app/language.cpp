// Choosing and installing the programs' language: its translation from the resources, Qt's own
// from its translations folder, and the layout direction kept left to right.
#include "language.h"

#include "settingsfile.h"
#include "toolkittranslations.h"

#include "shell/files/dialoglanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace shell {

namespace {

const QString TranslationFolder = QStringLiteral(":/i18n");
const QString LanguageKey = QStringLiteral("lingua");

// The translation of the programs' texts installed now, if any.
std::unique_ptr<QTranslator>& programTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// "en-GB", "en_GB" and "en" all name English: "en".
QString languagePart(const QString& uiLanguage) {
    return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

} // namespace

QStringList programLanguages() {
    QStringList codes{QString::fromLatin1(SourceLanguage)};
    const QStringList files =
        QDir(TranslationFolder).entryList({QStringLiteral("dimostratori_*.qm")}, QDir::Files);
    for (const QString& file : files)
        codes << file.mid(int(qstrlen("dimostratori_"))).chopped(3);
    codes.sort();
    codes.removeDuplicates();
    return codes;
}

bool isProgramLanguage(const QString& code) {
    return !code.isEmpty() && programLanguages().contains(code);
}

QString languageForDesktop(const QStringList& uiLanguages) {
    const QStringList known = programLanguages();
    for (const QString& uiLanguage : uiLanguages) {
        const QString code = languagePart(uiLanguage);
        if (known.contains(code))
            return code;
    }
    return QString::fromLatin1(SourceLanguage);
}

QString rememberedLanguage() {
    const std::unique_ptr<QSettings> settings = openSettings();
    return settings ? settings->value(LanguageKey).toString() : QString();
}

void rememberLanguage(const QString& code) {
    if (const std::unique_ptr<QSettings> settings = openSettings())
        settings->setValue(LanguageKey, code);
}

QString startLanguage(const QString& typed) {
    if (isProgramLanguage(typed))
        return typed;
    if (const QString chosen = rememberedLanguage(); isProgramLanguage(chosen))
        return chosen;
    return desktopLanguage();
}

QString desktopLanguage() {
    // A desktop with no language set (C, POSIX) reads Italian, as one set to none of ours.
    const QLocale desktop = QLocale::system();
    if (desktop.language() == QLocale::C)
        return QString::fromLatin1(SourceLanguage);
    return languageForDesktop(desktop.uiLanguages());
}

void installProgramLanguage(const QString& code) {
    const QString language = isProgramLanguage(code) ? code : QString::fromLatin1(SourceLanguage);
    std::unique_ptr<QTranslator>& installed = programTranslator();
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    if (language != QLatin1String(SourceLanguage)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("dimostratori_") + language, TranslationFolder) &&
            QCoreApplication::installTranslator(translator.get()))
            installed = std::move(translator);
    }
    installToolkitTranslations(QLocale(language));
    // The one record of the language in use, kept where the dialogs below can read it too.
    setDialogLanguage(language);
    // Qt's translations name a layout direction of their own (right to left for Arabic or
    // Hebrew); the windows are laid out for left to right in every language.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QString translationIn(const QString& code, const char* context, const char* italian) {
    QTranslator translator;
    QString text;
    if (code != QLatin1String(SourceLanguage) &&
        translator.load(QStringLiteral("dimostratori_") + code, TranslationFolder))
        text = translator.translate(context, italian);
    return text.isEmpty() ? QString::fromUtf8(italian) : text;
}

QString languageOwnName(const QString& code) {
    //: The name of this file's language in its own words, as a list of languages shows it to
    //: one who reads it: "English", "Español", "Deutsch".
    static const char italian[] = QT_TRANSLATE_NOOP("shell::LanguageName", "Italiano");
    const QString name = translationIn(code, "shell::LanguageName", italian);
    if (code == QLatin1String(SourceLanguage) || name != QLatin1String(italian))
        return name;
    // A translation that does not name its language yet: the toolkit's name for it.
    QString own = QLocale(code).nativeLanguageName();
    if (!own.isEmpty())
        own[0] = own[0].toUpper();
    return own;
}

QString programLanguage() {
    return dialogLanguage();
}

} // namespace shell
