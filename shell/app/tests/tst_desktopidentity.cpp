// How the desktop knows a running program: its desktop id matches its menu entry, and every
// window, the about dialog's included, carries the program's icon at the sizes it has.
#include "shell/app/desktopidentity.h"

#include "buildinfo.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class TestDesktopIdentity : public QObject {
    Q_OBJECT
private slots:
    void desktopFileNameIsTheMenuEntrysName();
    void everyWindowCarriesTheProgramIcon();
};

namespace {
const shell::ProgramInfo Corvalen{"Corvalen", 1, 0, 0};
}

void TestDesktopIdentity::desktopFileNameIsTheMenuEntrysName() {
    shell::setDesktopIdentity(Corvalen);
    QCOMPARE(QGuiApplication::desktopFileName(),
             QString::fromLatin1(buildinfo::appIdPrefix) + QStringLiteral(".Corvalen"));
}

void TestDesktopIdentity::everyWindowCarriesTheProgramIcon() {
    shell::setDesktopIdentity(Corvalen);
    QWidget mainWindow;
    QWidget dialog(&mainWindow, Qt::Dialog);
    for (const QWidget* window : {&mainWindow, &dialog}) {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(48, 48)));
        QVERIFY(sizes.contains(QSize(256, 256)));
    }
    const QImage small = mainWindow.windowIcon().pixmap(QSize(16, 16)).toImage();
    QCOMPARE(
        small,
        QImage(QStringLiteral(DESKTOP_ICONS "/Corvalen-16.png")).convertToFormat(small.format()));
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"
