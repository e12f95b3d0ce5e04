// Where Quimbrel finds its weather pictures: in the folder Img beside it (a copied folder), or in
// the installed data folder reached from bin/ (a system install, a folder install under any
// prefix, a staged DESTDIR), and which wins when both or neither are there.
#include "barometer/form1.h"
#include "barometer/picturefolder.h"
#include "barometer/weathertable.h"

#include "shell/model/application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using barometer::weathers;

class TestPictureFolder : public QObject {
    Q_OBJECT
private slots:
    void folderFollowsTheLayout_data();
    void folderFollowsTheLayout();
    void installedFolderFromAFolderEndingInASeparator();
    void installedProgramShowsTheInstalledPictures();
};

namespace {

const QString AssetFolder = QStringLiteral(BAROMETER_ASSETS);
const QString BinDir = QStringLiteral(INSTALL_BINDIR);          // bin, under the prefix
const QString PictureDir = QStringLiteral(INSTALL_PICTURE_DIR); // share/<package>/Img

// An install prefix in a temporary folder: the programs' folder, and on request the Img folder
// beside the programs and the installed picture folder, each holding the seven pictures.
class Prefix {
public:
    Prefix(bool imgBeside, bool installedImg) {
        QDir(root_.path()).mkpath(BinDir);
        if (imgBeside)
            fill(programFolder() + QStringLiteral("/Img"));
        if (installedImg)
            fill(installedPictures());
    }
    // Clean paths: on Windows both folders are "." under the prefix.
    QString programFolder() const { return QDir::cleanPath(root_.path() + '/' + BinDir); }
    QString installedPictures() const { return QDir::cleanPath(root_.path() + '/' + PictureDir); }

private:
    static void fill(const QString& folder) {
        QDir().mkpath(folder);
        for (const auto& w : weathers)
            QFile::copy(AssetFolder + QStringLiteral("/Img/") + QString::fromUtf8(w.pictureFile),
                        folder + QLatin1Char('/') + QString::fromUtf8(w.pictureFile));
    }
    QTemporaryDir root_;
};

} // namespace

void TestPictureFolder::folderFollowsTheLayout_data() {
    QTest::addColumn<bool>("imgBeside");
    QTest::addColumn<bool>("installedImg");
    QTest::addColumn<bool>("expectBeside");
    QTest::newRow("copied folder") << true << false << true;
    QTest::newRow("installed") << false << true << false;
    QTest::newRow("both: the folder beside wins") << true << true << true;
    QTest::newRow("neither: looked for beside") << false << false << true;
}

void TestPictureFolder::folderFollowsTheLayout() {
    QFETCH(bool, imgBeside);
    QFETCH(bool, installedImg);
    QFETCH(bool, expectBeside);
    const Prefix prefix(imgBeside, installedImg);
    const QString folder =
        barometer::pictureFolder(QDir::toNativeSeparators(prefix.programFolder()));
    const QString expected = expectBeside ? prefix.programFolder() + QStringLiteral("/Img/")
                                          : prefix.installedPictures() + QLatin1Char('/');
    QCOMPARE(folder, QDir::toNativeSeparators(expected));
}

void TestPictureFolder::installedFolderFromAFolderEndingInASeparator() {
    const Prefix prefix(false, true);
    const QString expected =
        QDir::toNativeSeparators(prefix.installedPictures() + QLatin1Char('/'));
    QCOMPARE(barometer::installedFolder(QDir::toNativeSeparators(prefix.programFolder() + '/')),
             expected);
    QCOMPARE(
        barometer::picturePath(QDir::toNativeSeparators(prefix.programFolder()), "pioggia50.gif"),
        expected + QStringLiteral("pioggia50.gif"));
}

// The window of a program installed under a prefix shows the picked weather's picture.
void TestPictureFolder::installedProgramShowsTheInstalledPictures() {
    const Prefix prefix(false, true);
    shell::app().path = QDir::toNativeSeparators(prefix.programFolder());
    barometer::Form1 form;
    form.load();
    const auto& picture = form.get<shell::PictureBox>("Picture1");
    const QImage start = picture.picture().convertToFormat(QImage::Format_ARGB32);
    form.get<shell::ComboBox>("ComboMeteo").pick(5);
    const QImage expected(prefix.installedPictures() + QLatin1Char('/') +
                          QString::fromUtf8(weathers[5].pictureFile));
    QVERIFY(!expected.isNull());
    QVERIFY(expected.convertToFormat(QImage::Format_ARGB32) != start);
    QCOMPARE(picture.picture().convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestPictureFolder)
#include "tst_barometer_picturefolder.moc"
