// The toolkit's own texts follow the desktop's language: the context menu of a text box reads
// Italian under an Italian desktop, and a language without a translation leaves it English.
#include "shell/app/toolkittranslations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The entries of a text box's context menu, without their shortcut marks and keys.
QStringList contextMenuTexts() {
    QLineEdit edit(QStringLiteral("12,3"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    return texts;
}

} // namespace

class TestToolkitTranslations : public QObject {
    Q_OBJECT
private slots:
    void missingTranslationChangesNothing();
    void italianDesktopReadsItalian();
};

void TestToolkitTranslations::missingTranslationChangesNothing() {
    const QStringList english = contextMenuTexts();
    QVERIFY(english.contains(QStringLiteral("Copy")));
    QTemporaryDir empty;
    QVERIFY(!shell::installToolkitTranslations(QLocale(QLocale::Italian, QLocale::Italy),
                                               empty.path()));
    QCOMPARE(contextMenuTexts(), english);
}

void TestToolkitTranslations::italianDesktopReadsItalian() {
    QVERIFY2(shell::installToolkitTranslations(QLocale(QLocale::Italian, QLocale::Italy)),
             "qtbase_it.qm from qt6-translations-l10n");
    const QStringList texts = contextMenuTexts();
    for (const char* italian : {"Copia", "Incolla", "Seleziona tutto"})
        QVERIFY2(texts.contains(QString::fromUtf8(italian)), qPrintable(texts.join(u", ")));
}

QTEST_MAIN(TestToolkitTranslations)
#include "tst_toolkittranslations.moc"
