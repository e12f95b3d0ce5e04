// The programs' language and the toolkit's own texts: the desktop's language where the programs
// have it, Italian otherwise; Qt's context menus and dialogs speak the programs' language, not
// the desktop's, and the windows stay left to right whatever Qt's translation says. The test
// runs under an Arabic desktop (its CTest environment), whose Qt translation is right to left.
#include "shell/app/language.h"
#include "shell/app/toolkittranslations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// The entries of a text box's context menu, without their shortcut marks and keys.
QStringList contextMenuTexts() {
    // The text box is only a means to its menu. Both are built anew on each call, so the texts
    // come out in whatever translation is installed at that moment; a menu kept from before would
    // prove nothing about a later change.
    QLineEdit edit(QStringLiteral("12,3"));
    // createStandardContextMenu() hands the menu over to its caller, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    // An entry such as "&Copy\tCtrl+C" becomes "Copy": the part before the tab, with the mark of
    // its shortcut letter taken out. Separators have no text to compare.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    return texts;
}

} // namespace

// Qt Test runs the slots in the order they are declared here, and each slot ending in _data fills
// the rows for the one of the same name. Installed translators belong to the whole process and
// outlast a test, so a test that reads the toolkit's texts first installs the language it needs.
class TestToolkitTranslations : public QObject {
    Q_OBJECT
private slots:
    void missingTranslationChangesNothing();
    void italianDesktopReadsItalian();
    void languageForDesktop_data();
    void languageForDesktop();
    void typedLanguageWinsWhenKnown_data();
    void typedLanguageWinsWhenKnown();
    void toolkitSpeaksTheProgramsLanguageLeftToRight_data();
    void toolkitSpeaksTheProgramsLanguageLeftToRight();
    void layoutStaysLeftToRightUnderArabicTexts();
};

void TestToolkitTranslations::missingTranslationChangesNothing() {
    // Also takes away a toolkit translation installed earlier, so that the texts read next are a
    // true English baseline.
    shell::installToolkitTranslations(QLocale(QLocale::English)); // Qt's English: none to install
    const QStringList english = contextMenuTexts();
    QVERIFY(english.contains(QStringLiteral("Copy")));
    // A folder with no .qm file in it stands for a system without Qt's translations: the call must
    // give false and leave the menu as it was.
    QTemporaryDir empty;
    QVERIFY(!shell::installToolkitTranslations(QLocale(QLocale::Italian, QLocale::Italy),
                                               empty.path()));
    QCOMPARE(contextMenuTexts(), english);
}

void TestToolkitTranslations::italianDesktopReadsItalian() {
    QVERIFY2(shell::installToolkitTranslations(QLocale(QLocale::Italian, QLocale::Italy)),
             "qtbase_it.qm from qt6-translations-l10n");
    // Read after the installation, since the menu takes its texts when it is built.
    const QStringList texts = contextMenuTexts();
    for (const char* italian : {"Copia", "Incolla", "Seleziona tutto"})
        QVERIFY2(texts.contains(QString::fromUtf8(italian)), qPrintable(texts.join(u", ")));
}

// Each row gives the desktop's languages in order of preference and the code expected. In "ar-EG",
// "en-US", "it-IT" the Arabic is passed over and English comes before Italian, so "en" is
// expected; an empty list must still give a language.
void TestToolkitTranslations::languageForDesktop_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("an Italian desktop reads Italian") << QStringList{"it-IT", "it"} << "it";
    QTest::newRow("an English desktop reads English") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("a British desktop reads English too") << QStringList{"en-GB"} << "en";
    QTest::newRow("a locale name with an underscore is read too") << QStringList{"en_AU"} << "en";
    QTest::newRow("a language the programs lack reads Italian") << QStringList{"ar-EG"} << "it";
    QTest::newRow("the desktop's first language the programs have wins")
        << QStringList{"ar-EG", "en-US", "it-IT"} << "en";
    QTest::newRow("Italian before English stays Italian") << QStringList{"it-CH", "en"} << "it";
    QTest::newRow("no language set reads Italian") << QStringList{} << "it";
    QTest::newRow("the C locale reads Italian") << QStringList{"C"} << "it";
}

void TestToolkitTranslations::languageForDesktop() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(shell::languageForDesktop(uiLanguages), chosen);
}

// The test's desktop is Arabic, which the programs do not speak.
void TestToolkitTranslations::typedLanguageWinsWhenKnown_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("nothing typed: the Arabic desktop's, which falls back to Italian") << ""
                                                                                      << "it";
    QTest::newRow("English typed") << "en"
                                   << "en";
    QTest::newRow("Italian typed") << "it"
                                   << "it";
    QTest::newRow("an unknown code falls back to the desktop's") << "xx"
                                                                 << "it";
    // Codes are matched by case: "EN" counts as unknown and so gives the desktop's choice,
    // Italian, and not "en".
    QTest::newRow("a code is written in lower case") << "EN"
                                                     << "it";
}

// The rows that expect a fallback hold only where the desktop offers neither English nor Italian,
// so the test skips itself as soon as one of the system's languages is not Arabic.
void TestToolkitTranslations::typedLanguageWinsWhenKnown() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    // Windows adds its display language to LANG's (Wine's English).
    for (const QString& uiLanguage : QLocale::system().uiLanguages())
        if (!uiLanguage.startsWith(QLatin1String("ar")))
            QSKIP("the desktop's languages here are more than the Arabic of LANG");
    QCOMPARE(shell::startLanguage(typed), chosen);
}

void TestToolkitTranslations::toolkitSpeaksTheProgramsLanguageLeftToRight_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copy");
    QTest::newRow("Italian") << "it"
                             << "Copia";
    QTest::newRow("English") << "en"
                             << "Copy";
    // The rows run in order in one process with no reset between them, so this one checks that
    // Italian can take the place of English, and not just of a fresh start.
    QTest::newRow("Italian again after English") << "it"
                                                 << "Copia";
}

void TestToolkitTranslations::toolkitSpeaksTheProgramsLanguageLeftToRight() {
    QFETCH(QString, language);
    QFETCH(QString, copy);
    shell::installProgramLanguage(language);
    // Lets events queued by the change of translator be delivered before the texts and the
    // direction are read.
    QCoreApplication::processEvents();
    QCOMPARE(shell::programLanguage(), language);
    QVERIFY2(contextMenuTexts().contains(copy), qPrintable(contextMenuTexts().join(u", ")));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Whatever else brings a right-to-left translation of Qt's texts (here its Arabic one), the
// windows stay left to right.
void TestToolkitTranslations::layoutStaysLeftToRightUnderArabicTexts() {
    QTranslator arabic;
    QVERIFY(arabic.load(QLocale(QLocale::Arabic, QLocale::Egypt), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Installed before the program's language, so the right-to-left texts are already in place
    // when installProgramLanguage() runs.
    QVERIFY(QCoreApplication::installTranslator(&arabic));
    shell::installProgramLanguage(QStringLiteral("en"));
    QCoreApplication::processEvents();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // A widget with no direction of its own takes the application's, so a new one shows what the
    // windows would get.
    QLineEdit edit;
    QCOMPARE(edit.layoutDirection(), Qt::LeftToRight);
    // The translator lives on this function's stack and must not stay installed past it. When a
    // check above fails and returns early, QTranslator's destructor takes it out.
    QCoreApplication::removeTranslator(&arabic);
}

// Makes the main() that creates the application object the widgets need. The .moc is included
// below because the class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestToolkitTranslations)
#include "tst_toolkittranslations.moc"
