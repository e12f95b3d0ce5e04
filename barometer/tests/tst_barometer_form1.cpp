// The barometer window's handlers, driven without a window: the start state, each weather as
// the user picks it, texts that are no weather name, and weather pictures that cannot be read
// or must not be (pipes, folders, pictures far larger than their box).
// Every test runs under Italian regional settings, whose decimal separator is a comma.
#include "barometer/form1.h"
#include "barometer/picturefolder.h"
#include "barometer/weathertable.h"
#include "shell/testing/hugegif.h"
#include "shell/testing/regionalsettings.h"

#include "shell/model/application.h"
#include "shell/model/numbertext.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using barometer::Form1;
using barometer::Weather;
using barometer::weathers;

// Checks the form by comparing its controls with a row of the weather table. A typical test loads
// a Form1, picks entries through the combo box, and hands verifyShows the row it expects together
// with a picture read separately from disk or from the resources. The picture is passed apart from
// the row because the two can differ: at the start, after a file is swapped, or when a file is
// unreadable. Two pieces of state are shared between tests: the program folder in
// shell::app().path, which has to be right before a pick reads its picture, and the list of
// captured messages, which is cleared before each capture.
class TestBarometerForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startState();
    void firstPickOfStartWeatherReplacesOnlyThePicture();
    void pickShowsItsWeather_data();
    void pickShowsItsWeather();
    void onlyAnExactNameMatches_data();
    void onlyAnExactNameMatches();
    void typingAWeatherNameChangesNothing();
    void pickingTheShownEntryAgainReadsItsFileAgain();
    void unreadablePictureEmptiesTheBox_data();
    void unreadablePictureEmptiesTheBox();
    void sharperCopiesGoWithThePicture_data();
    void sharperCopiesGoWithThePicture();
    void textsKeepTheirPointUnderACommaSeparator();
    void picturePathHasOneSeparatorBeforeImg_data();
    void picturePathHasOneSeparatorBeforeImg();
    void aboutButtonOpensTheDialog();
};

namespace {

// The folder that contains Img, not Img itself: picturePath adds that part.
const QString AssetFolder = QStringLiteral(BAROMETER_ASSETS);

// Brings both sides of a comparison to one pixel format, since QImage also compares formats and a
// palette image would differ from a 32-bit one with the same look. A null image stays null, which
// lets an emptied box be compared with QImage().
QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Read from the resources, so it does not depend on the program folder.
QImage startPicture() {
    return comparable(QImage(QStringLiteral(":/assets/barometer-start.gif")));
}

// Reads the file afresh, without going through the form. With the default folder it gives the
// reference picture even while a ProgramFolder is in use, because that folder starts out with
// copies of the same files.
QImage weatherPicture(const Weather& w, const QString& programFolder = AssetFolder) {
    return comparable(QImage(barometer::picturePath(programFolder, w.pictureFile)));
}

// Pointer arithmetic, so w must be a reference to an element of weathers itself; a copied Weather
// would give a meaningless number. For weathers[5] the result is 5, the entry that pick then
// selects in the list.
int indexOf(const Weather& w) {
    return int(&w - weathers.data());
}

// A program folder of its own whose Img folder holds copies of the seven weather pictures.
class ProgramFolder {
public:
    // The temporary folder already exists here, as members are constructed before this body runs.
    // The copies let a test delete or replace a picture without touching the assets.
    ProgramFolder() {
        QDir(dir_.path()).mkdir(QStringLiteral("Img"));
        for (const Weather& w : weathers)
            QFile::copy(barometer::picturePath(AssetFolder, w.pictureFile), file(w));
        // Takes effect for the whole program, so a test creates its ProgramFolder before it picks
        // anything.
        shell::app().path = dir_.path();
    }
    // Points the program back at the assets before dir_ is destroyed and its folder deleted, so
    // the path does not outlive the folder.
    ~ProgramFolder() { shell::app().path = AssetFolder; }
    QString file(const Weather& w) const {
        return barometer::picturePath(dir_.path(), w.pictureFile);
    }
    bool isValid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
};

// Everything the window shows of a weather: picture, levels, arrow widths and the five texts.
void verifyShows(const Form1& form, const Weather& w, const QImage& picture) {
    // A QCOMPARE that fails in here returns from this helper only; the test is marked as failed,
    // but the calling function runs on.
    QCOMPARE(comparable(form.get<shell::PictureBox>("Picture1").picture()), picture);
    const auto& tube = form.get<shell::Shape>("LivelloTubo");
    const auto& magnified = form.get<shell::Shape>("LivelloIngrand");
    const auto& basin = form.get<shell::Shape>("LivelloVasca");
    QCOMPARE(tube.height(), w.tube.height);
    QCOMPARE(tube.top(), w.tube.top);
    QCOMPARE(magnified.height(), w.magnified.height);
    QCOMPARE(magnified.top(), w.magnified.top);
    QCOMPARE(basin.height(), w.basin.height);
    QCOMPARE(basin.top(), w.basin.top);
    // The six arrows share one width per weather, so a handler that forgets one of them shows up
    // here.
    for (const char* arrow : {"Line10", "Line11", "Line12", "Line13", "Line14", "Line15"})
        QCOMPARE(form.get<shell::Line>(arrow).borderWidth(), w.arrowWidth);
    QCOMPARE(form.get<shell::TextBox>("mmHgText").text(), QString(w.texts.mmHg));
    QCOMPARE(form.get<shell::TextBox>("atmText").text(), QString(w.texts.atm));
    QCOMPARE(form.get<shell::TextBox>("PaText").text(), QString(w.texts.pa));
    QCOMPARE(form.get<shell::TextBox>("mbarText").text(), QString(w.texts.mbar));
    QCOMPARE(form.get<shell::TextBox>("torrText").text(), QString(w.texts.torr));
}

void pick(Form1& form, const Weather& w) {
    form.get<shell::ComboBox>("ComboMeteo").pick(indexOf(w));
}

} // namespace

// QTest calls this before every test function and every data row, so each starts from the asset
// folder whatever the one before did.
void TestBarometerForm::init() {
    shell::app().path = AssetFolder;
}

// The combo box, the mercury and the boxes all tell of 780 mmHg; the start picture is on show.
void TestBarometerForm::startState() {
    Form1 form;
    form.load();
    QCOMPARE(form.get<shell::ComboBox>("ComboMeteo").text(), QStringLiteral("Molto soleggiato"));
    // Without this check a missing resource would go unnoticed: a null start picture would equal
    // an empty picture box.
    QVERIFY(!startPicture().isNull());
    verifyShows(form, weathers[0], startPicture());
}

// The form starts with the values of row 0 but with a picture from the resources. Picking row 0
// must therefore change the picture to the one from the file and leave levels, arrows and texts
// alone.
void TestBarometerForm::firstPickOfStartWeatherReplacesOnlyThePicture() {
    Form1 form;
    form.load();
    pick(form, weathers[0]);
    // The two pictures have to differ, or the check below would also pass if the pick had done
    // nothing.
    QVERIFY(weatherPicture(weathers[0]) != startPicture());
    verifyShows(form, weathers[0], weatherPicture(weathers[0]));
}

void TestBarometerForm::pickShowsItsWeather_data() {
    QTest::addColumn<int>("row");
    for (int k = 0; k < int(weathers.size()); ++k)
        QTest::newRow(weathers[k].name) << k;
}

// Another weather is on show first, so every value must come from the picked row.
void TestBarometerForm::pickShowsItsWeather() {
    QFETCH(int, row);
    const Weather& picked = weathers[row];
    // Three rows further on, wrapping at the end: with seven weathers, row 5 gives 8 % 7 = 1. As 3
    // is no multiple of 7, it is never the picked row itself.
    const Weather& before = weathers[(row + 3) % weathers.size()];
    Form1 form;
    form.load();
    pick(form, before);
    pick(form, picked);
    QVERIFY(weatherPicture(picked) != weatherPicture(before));
    verifyShows(form, picked, weatherPicture(picked));
    QCOMPARE(form.get<shell::ComboBox>("ComboMeteo").text(), QString(picked.name));
}

void TestBarometerForm::onlyAnExactNameMatches_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("small first letter") << "soleggiato";
    QTest::newRow("capitals") << "SOLEGGIATO";
    QTest::newRow("blank before") << " Soleggiato";
    QTest::newRow("blank after") << "Soleggiato ";
    QTest::newRow("part of a name") << "Molto";
    QTest::newRow("empty") << "";
}

// A Click that finds the text part holding no weather name leaves the window as it was.
void TestBarometerForm::onlyAnExactNameMatches() {
    QFETCH(QString, text);
    Form1 form;
    form.load();
    // Starts from the last row rather than the start state, so that a handler falling back to the
    // first weather would be noticed.
    pick(form, weathers[6]);
    auto& combo = form.get<shell::ComboBox>("ComboMeteo");
    // The edit changes the text without a Click, so the handler is called by hand on the next
    // line. A pick would not do, as it puts the entry's own name into the text part.
    combo.userEdit(text);
    combo.onClick();
    verifyShows(form, weathers[6], weatherPicture(weathers[6]));
}

void TestBarometerForm::typingAWeatherNameChangesNothing() {
    Form1 form;
    form.load();
    // The text is an exact weather name this time, but no Click follows, so the start state has to
    // remain in full.
    form.get<shell::ComboBox>("ComboMeteo").userEdit(QStringLiteral("Temporale"));
    verifyShows(form, weathers[0], startPicture());
}

void TestBarometerForm::pickingTheShownEntryAgainReadsItsFileAgain() {
    ProgramFolder folder;
    QVERIFY(folder.isValid());
    const Weather& rain = weathers[5];
    const Weather& storm = weathers[6];
    Form1 form;
    form.load();
    pick(form, rain);
    verifyShows(form, rain, weatherPicture(rain));

    // QFile::copy does not overwrite an existing file, so the old picture must go first.
    QVERIFY(QFile::remove(folder.file(rain)));
    QVERIFY(QFile::copy(folder.file(storm), folder.file(rain)));
    pick(form, rain);
    // Levels and texts still come from the rain row while the picture is the storm's, which shows
    // that the file was read again although the same entry was picked.
    verifyShows(form, rain, weatherPicture(storm));
}

namespace {

// What can lie in Img under a weather's name instead of its picture.
enum class Hostile { Missing, Text, CutOffGif, Empty, NamedPipe, Directory, LinkToDirectory, Huge };

// Puts the hostile thing at the path; false when the test machine cannot make it.
bool makeHostile(Hostile kind, const QString& path) {
    // Clears the way for what follows: mkfifo, mkdir and link fail if the name is taken. For
    // Missing, this is all there is to do.
    QFile::remove(path);
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        // For an empty array, open creates the file and write returns 0, which equals the size, so
        // zero bytes count as success.
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    switch (kind) {
    case Hostile::Missing:
        return true;
    case Hostile::Text:
        return write("these are not the bytes of a picture");
    case Hostile::CutOffGif:
        // The length is given because the bytes contain zeros; without it the array would end at
        // the first one, after 7 bytes instead of 11.
        return write(QByteArray("GIF89a\x57\x00\x7d\x00\xf7", 11));
    case Hostile::Empty:
        return write(QByteArray());
    case Hostile::NamedPipe:
#ifdef Q_OS_WIN
        return false;
#else
        // Opening a pipe for reading normally blocks until someone opens it for writing, and
        // nobody does here. A form that simply opened the file would hang the test.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
    case Hostile::Directory:
        return QDir().mkdir(path);
    case Hostile::LinkToDirectory:
        // The link stands at path and points to the temporary folder, which is a directory that
        // exists.
        return QFile::link(QDir::tempPath(), path);
    case Hostile::Huge:
        return write(testsupport::hugeGif(5000, 5000));
    }
    return false;
}

// Why this system cannot put the hostile thing in a folder; nothing when it can.
const char* whyNotHere(Hostile kind) {
#ifdef Q_OS_WIN
    if (kind == Hostile::NamedPipe)
        return "Windows keeps named pipes in a namespace of their own, never in a folder";
    if (kind == Hostile::LinkToDirectory)
        return "Windows makes symbolic links only with administrator rights or in developer "
               "mode, and QFile::link makes a shortcut there, which is a regular file";
#else
    Q_UNUSED(kind);
#endif
    return nullptr;
}

// Outside the test class because a Qt message handler is a plain function and has no object to
// store into.
QStringList printed;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    printed << message;
}

} // namespace

// Makes the enum known to Qt's meta-type system, through which addColumn and QFETCH pass it. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Hostile)

void TestBarometerForm::unreadablePictureEmptiesTheBox_data() {
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << Hostile::Missing << "missing";
    QTest::newRow("not a picture") << Hostile::Text << "unreadable";
    QTest::newRow("cut-off GIF") << Hostile::CutOffGif << "unreadable";
    QTest::newRow("zero bytes") << Hostile::Empty << "unreadable";
    QTest::newRow("named pipe") << Hostile::NamedPipe << "not a regular file";
    QTest::newRow("directory") << Hostile::Directory << "not a regular file";
    QTest::newRow("link to a directory") << Hostile::LinkToDirectory << "not a regular file";
    QTest::newRow("5000 x 5000 GIF") << Hostile::Huge << "too large";
}

// The box shows its background rather than another weather's sky, the rest of the row still
// applies, and one line names the file and the reason. A pipe must not hold the pick.
void TestBarometerForm::unreadablePictureEmptiesTheBox() {
    QFETCH(Hostile, kind);
    QFETCH(QString, reason);
    ProgramFolder folder;
    QVERIFY(folder.isValid());
    const Weather& sunny = weathers[1];
    const Weather& rain = weathers[5];
    // This reason is the text for the skip and hides the fetched one only inside the if; the check
    // on the message further down uses the fetched one.
    if (const char* reason = whyNotHere(kind))
        QSKIP(reason);
    QVERIFY(makeHostile(kind, folder.file(rain)));
    Form1 form;
    form.load();
    // Drops what an earlier row captured, so the counts below cover these picks alone.
    printed.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    pick(form, rain);
    const QStringList firstPick = printed;
    // A good picture in between, so that the box has something to lose when the rain is picked
    // again.
    pick(form, sunny);
    pick(form, rain);
    // Put back before any comparison, because a failing one leaves the function and would leave
    // the capturing handler installed.
    qInstallMessageHandler(previous);
    verifyShows(form, rain, QImage());
    QCOMPARE(firstPick.size(), 1);
    QVERIFY2(firstPick[0].contains(QDir::toNativeSeparators(folder.file(rain))),
             qPrintable(firstPick[0]));
    QVERIFY2(firstPick[0].endsWith(reason), qPrintable(firstPick[0]));
    // One line for each of the two rain picks and none for the sunny one: the broken file is tried
    // and reported anew on every pick.
    QCOMPARE(printed.size(), 2);
}

// Sharper copies beside a picture go with it, each with its pixel ratio; a missing one is fine,
// a broken one is left out with its warning line.
void TestBarometerForm::sharperCopiesGoWithThePicture_data() {
    QTest::addColumn<bool>("with2x");
    QTest::addColumn<bool>("with3x");
    QTest::addColumn<bool>("broken3x");
    QTest::addColumn<QList<qreal>>("ratios");
    QTest::addColumn<int>("warnings");
    QTest::newRow("none") << false << false << false << QList<qreal>{} << 0;
    QTest::newRow("2x and 3x") << true << true << false << QList<qreal>{2, 3} << 0;
    QTest::newRow("3x alone") << false << true << false << QList<qreal>{3} << 0;
    // The good 2x copy must survive its broken neighbour: the ratios are {2}, and the pipe
    // accounts for the single warning.
    QTest::newRow("3x a pipe") << true << false << true << QList<qreal>{2} << 1;
}

void TestBarometerForm::sharperCopiesGoWithThePicture() {
    QFETCH(bool, with2x);
    QFETCH(bool, with3x);
    QFETCH(bool, broken3x);
    QFETCH(QList<qreal>, ratios);
    QFETCH(int, warnings);
    ProgramFolder folder;
    QVERIFY(folder.isValid());
    const Weather& rain = weathers[5];
    const QImage base = weatherPicture(rain);
    const QString stem = folder.file(rain).chopped(4); // less ".gif"; Qt writes no GIF, and the
                                                       // content decides the format
    if (with2x)
        QVERIFY(base.scaled(base.size() * 2).save(stem + "@2x.gif", "PNG"));
    if (with3x)
        QVERIFY(base.scaled(base.size() * 3).save(stem + "@3x.gif", "PNG"));
    if (broken3x) {
        if (const char* reason = whyNotHere(Hostile::NamedPipe))
            QSKIP(reason);
        QVERIFY(makeHostile(Hostile::NamedPipe, stem + "@3x.gif"));
    }
    Form1 form;
    form.load();
    printed.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    pick(form, rain);
    qInstallMessageHandler(previous);
    const auto& box = form.get<shell::PictureBox>("Picture1");
    // The box's main picture stays the plain one, whichever sharper copies were found.
    QCOMPARE(comparable(box.picture()), base);
    QList<qreal> shown;
    for (const QImage& sharper : box.sharperPictures()) {
        shown << sharper.devicePixelRatio();
        // Ties each ratio to its own file: the image marked 2 must have twice the base's width and
        // height, the one marked 3 three times.
        QCOMPARE(sharper.size(), base.size() * sharper.devicePixelRatio());
    }
    // Compares the order too, so the 2x copy has to come before the 3x one.
    QCOMPARE(shown, ratios);
    QCOMPARE(printed.size(), warnings);
}

void TestBarometerForm::textsKeepTheirPointUnderACommaSeparator() {
    // Confirms that the comma is really in force; with a point as separator the checks below would
    // prove nothing.
    QCOMPARE(shell::NumberText::system().separator(), QChar(u','));
    Form1 form;
    form.load();
    pick(form, weathers[2]);
    // Written through the regional settings this would read 1,0000. The closing zeros matter as
    // well, since a number turned into text afresh could lose them.
    QCOMPARE(form.get<shell::TextBox>("atmText").text(), QStringLiteral("1.0000"));
    QCOMPARE(form.get<shell::TextBox>("PaText").text(), QStringLiteral("101325.00"));
    pick(form, weathers[3]);
    QCOMPARE(form.get<shell::TextBox>("mbarText").text(), QStringLiteral("999.92"));
}

void TestBarometerForm::picturePathHasOneSeparatorBeforeImg_data() {
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("path");
    QTest::newRow("no final separator") << "/opt/quimbrel"
                                        << "/opt/quimbrel/Img/pioggia50.gif";
    QTest::newRow("final separator") << "/opt/quimbrel/"
                                     << "/opt/quimbrel/Img/pioggia50.gif";
    // The root consists of nothing but its separator, so adding another without looking would give
    // //Img.
    QTest::newRow("root of the file system") << "/"
                                             << "/Img/pioggia50.gif";
}

void TestBarometerForm::picturePathHasOneSeparatorBeforeImg() {
    QFETCH(QString, programFolder);
    QFETCH(QString, path);
    // Both sides are converted, so the rows can be written with forward slashes and still hold
    // where the native separator is a backslash.
    QCOMPARE(barometer::picturePath(QDir::toNativeSeparators(programFolder), "pioggia50.gif"),
             QDir::toNativeSeparators(path));
}

void TestBarometerForm::aboutButtonOpensTheDialog() {
    // Set before the click, as the dialog's caption is expected to contain it. Since init resets
    // only the path, a test that runs later still sees this title.
    shell::app().title = QStringLiteral("Quimbrel");
    Form1 form;
    form.load();
    form.get<shell::CommandButton>("About").click();
    const shell::Form* about = form.aboutDialog().form();
    // Checked first because the lines below go through the pointer.
    QVERIFY(about);
    QCOMPARE(about->caption(), QStringLiteral("About Quimbrel"));
    QCOMPARE(about->get<shell::ListBox>("List1").entries.last(),
             QStringLiteral("\"Barometro di Torricelli\"."));
    QVERIFY(!about->get<shell::PictureBox>("Picture1").picture().isNull());
}

// Italian regional settings for the whole run, set before anything reads them.
int main(int argc, char** argv) {
    // Declared first and so destroyed last: the settings stay in force until the test object and
    // the application are gone.
    const testsupport::ItalianRegionalSettings italian;
    QGuiApplication application(argc, argv);
    TestBarometerForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_barometer_form1.moc"
