// Saving a teacher's file whole or not at all: where the bytes cannot all be written (a full
// device, a read-only one, a folder that is gone) the old file stays exactly as it was and the
// message says why in Italian; a name taken by a pipe, a device or a folder is left alone; the
// temporary files of interrupted saves are cleared away, and nothing else; the save dialog asks
// before replacing the file that will really be written, and about no other, and says when a
// name is too long; it speaks the program's language, Windows's own dialog only where Windows
// speaks it too.
#include "shell/files/dialoglanguage.h"
#include "shell/files/savefile.h"
#include "shell/testing/hostilefiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

using namespace shell;

namespace {

// A small tmpfs of its own, which a test can fill to the last page or make read-only. Mounting
// needs root (or CAP_SYS_ADMIN); `error` says why when there is none.
class SmallDevice {
public:
    explicit SmallDevice(int kilobytes) {
        if (!folder_.isValid()) {
            error = QStringLiteral("no temporary folder");
            return;
        }
        mounted_ = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("size=%1k,mode=0777").arg(kilobytes),
                        QStringLiteral("tmpfs"), folder_.path()});
    }
    ~SmallDevice() {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {folder_.path()});
    }
    bool isMounted() const { return mounted_; }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Fills the device with a file of its own until no more than `leftBytes` are free.
    bool fill(qint64 leftBytes) {
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const QByteArray page(4096, 'x');
        while (::write(fd, page.constData(), std::size_t(page.size())) == page.size()) {
        }
        ::close(fd);
        // Gives back what is to stay free, a page at a time as tmpfs counts it.
        if (leftBytes > 0) {
            QFile filler(filePath(QStringLiteral("filler")));
            filler.resize(std::max<qint64>(0, filler.size() - leftBytes));
        }
        return true;
#else
        Q_UNUSED(leftBytes);
        return false;
#endif
    }
    bool makeReadOnly() {
        return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), folder_.path()});
    }
    QString error;

private:
    bool run(const QStringList& arguments) {
        QProcess mount;
        mount.start(QStringLiteral("mount"), arguments);
        if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0) {
            error = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            if (error.isEmpty())
                error = mount.errorString();
            return false;
        }
        return true;
    }

    QTemporaryDir folder_;
    bool mounted_ = false;
};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names in `folder` but `filler`: what a save left behind.
QStringList leftIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

enum class Place { FullDevice, NearlyFullDevice, ReadOnlyDevice, MissingFolder };

using testsupport::Made;

#ifdef Q_OS_LINUX
// The widest piece of `text` between two places where a line may break, in the application's font.
int widestUnbreakable(const QString& text) {
    const QFontMetrics metrics(QApplication::font());
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype from = 0;
    while (breaks.toNextBoundary() >= 0) {
        widest =
            std::max(widest, metrics.horizontalAdvance(text.mid(from, breaks.position() - from)));
        from = breaks.position();
    }
    return widest;
}
#endif

// The language the desktop's own dialogs speak ("de" of "de-DE"), and one of the program's that
// it is not.
QString desktopsLanguage() {
    return desktopDialogLanguages().value(0).section(u'-', 0, 0).section(u'_', 0, 0);
}
QString notTheDesktopsLanguage() {
    return desktopsLanguage() == u"de" ? QStringLiteral("fr") : QStringLiteral("de");
}

const SaveRequest TableRequest{QStringLiteral("Salva tabella"), QStringLiteral("lezione.csv"),
                               QStringLiteral("Tabella CSV (*.csv)"), QStringLiteral("csv")};

} // namespace

class TestSaveFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Corvalen")); }
    void cleanup();
    void failedSaveKeepsTheOldFileAndSaysWhy_data();
    void failedSaveKeepsTheOldFileAndSaysWhy();
    void nameTakenByNoFileIsLeftAlone_data();
    void nameTakenByNoFileIsLeftAlone();
    void leftoversOfInterruptedSavesGo_data();
    void leftoversOfInterruptedSavesGo();
    void dialogAsksAboutTheFileWritten_data();
    void dialogAsksAboutTheFileWritten();
    void dialogSaysWhenANameIsTooLong_data();
    void dialogSaysWhenANameIsTooLong();
    void desktopDialogOnlyWhereItSpeaksTheProgramsLanguage_data();
    void desktopDialogOnlyWhereItSpeaksTheProgramsLanguage();
    void saveDialogSpeaksTheProgramsLanguage_data();
    void saveDialogSpeaksTheProgramsLanguage();
};

void TestSaveFile::cleanup() {
    setSavePathChooser(nullptr);
    setFailureReporter(nullptr);
    setDialogLanguage(QStringLiteral("it"));
}

void TestSaveFile::failedSaveKeepsTheOldFileAndSaysWhy_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("size");       // bytes to save
    QTest::addColumn<bool>("replacing"); // an old file of that name is there
    QTest::addColumn<QString>("reason");
    const QString noSpace = QStringLiteral("Spazio esaurito sul dispositivo");
    // A table's CSV of about 1 KB, which the toolkit holds back until the file is closed.
    QTest::newRow("new table, full device") << Place::FullDevice << 1100 << false << noSpace;
    QTest::newRow("table over the old one, full device")
        << Place::FullDevice << 1100 << true << noSpace;
    // A picture larger than what is left: the device takes part of it.
    QTest::newRow("picture over the old one, device nearly full")
        << Place::NearlyFullDevice << 300'000 << true << noSpace;
    QTest::newRow("picture over the old one, read-only device")
        << Place::ReadOnlyDevice << 300'000 << true << QStringLiteral("sola lettura");
    QTest::newRow("table, folder gone")
        << Place::MissingFolder << 1100 << false << QStringLiteral("La cartella non esiste");
}

void TestSaveFile::failedSaveKeepsTheOldFileAndSaysWhy() {
    QFETCH(Place, place);
    QFETCH(int, size);
    QFETCH(bool, replacing);
    QFETCH(QString, reason);
    SmallDevice device(256);
    QString folder;
    if (place == Place::MissingFolder) {
        folder = QDir::temp().filePath(QStringLiteral("no-such-folder-of-a-test"));
        QVERIFY(!QDir(folder).exists());
    } else {
        if (!device.isMounted())
            QSKIP(qPrintable(QStringLiteral("mounting a small tmpfs needs root: ") + device.error));
        folder = QFileInfo(device.filePath(QStringLiteral("x"))).absolutePath();
    }
    const QString path = QDir(folder).filePath(QStringLiteral("lezione.csv"));
    const QByteArray old("Profondità [m];Volume [cm³]\r\n0,0;10,00\r\n");
    if (replacing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    if (place == Place::FullDevice)
        QVERIFY(device.fill(0));
    if (place == Place::NearlyFullDevice)
        QVERIFY(device.fill(64 * 1024));
    if (place == Place::ReadOnlyDevice)
        QVERIFY2(device.makeReadOnly(), qPrintable(device.error));

    setSavePathChooser([&](QWidget*, const SaveRequest&) { return path; });
    QStringList told;
    setFailureReporter([&told](QWidget*, const QString& message) { told << message; });
    const QByteArray bytes(size, 'a');
    QVERIFY(!saveWithDialog(nullptr, TableRequest, bytes));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(reason), qPrintable(told[0]));
    QVERIFY2(!told[0].contains(QStringLiteral("sconosciuto"), Qt::CaseInsensitive),
             qPrintable(told[0]));
    if (replacing) {
        QCOMPARE(contentOf(path), old);
        QCOMPARE(leftIn(folder), QStringList{QStringLiteral("lezione.csv")});
    } else {
        QCOMPARE(leftIn(folder), QStringList());
    }
}

// What stands at the name stays as it was, and the message says what it is; a name too long
// for the folder is told so, in a message that wraps.
void TestSaveFile::nameTakenByNoFileIsLeftAlone_data() {
    QTest::addColumn<Made>("target");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    const QString csv = QStringLiteral("lezione.csv");
    QTest::newRow("a named pipe") << Made::Pipe << csv
                                  << QStringLiteral("c'è già una pipe (FIFO), non un file");
    QTest::newRow("a device node")
        << Made::Device << csv << QStringLiteral("c'è già un file di dispositivo, non un file");
    QTest::newRow("a folder") << Made::Folder << csv
                              << QStringLiteral("Esiste già una cartella con questo nome");
    QTest::newRow("a link to a named pipe")
        << Made::LinkToPipe << csv << QStringLiteral("c'è già una pipe (FIFO), non un file");
    // 300 bytes of accented letters, with the extension.
    QTest::newRow("a name too long for the folder")
        << Made::Nothing << QString(148, QChar(0xE0)) + QStringLiteral(".csv")
        << QStringLiteral("Il nome del file è troppo lungo");
}

void TestSaveFile::nameTakenByNoFileIsLeftAlone() {
#ifdef Q_OS_LINUX
    QFETCH(Made, target);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    if (const QString why = testsupport::make(target, path); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QStringList before =
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const mode_t type = testsupport::typeAt(path);

    setSavePathChooser([&](QWidget*, const SaveRequest&) { return path; });
    QStringList told;
    setFailureReporter([&told](QWidget*, const QString& message) { told << message; });
    QVERIFY(!saveWithDialog(nullptr, TableRequest, QByteArray("nuovo")));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(reason), qPrintable(told[0]));
    QVERIFY2(!told[0].contains(QStringLiteral("com'era")),
             qPrintable(told[0])); // no file was there
    QVERIFY2(widestUnbreakable(told[0]) < 400, qPrintable(told[0]));
    QCOMPARE(testsupport::typeAt(path), type);
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             before);
#else
    QSKIP("named pipes and device nodes are POSIX's");
#endif
}

// The next save into a folder removes what this program's interrupted saves left there, and
// nothing else: not another program's file, not a save still running, not a pipe or a link.
void TestSaveFile::leftoversOfInterruptedSavesGo_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Made>("kind"); // Nothing: a regular file
    QTest::addColumn<int>("quietSeconds");
    QTest::addColumn<bool>("held"); // by a save still running
    QTest::addColumn<bool>("removed");
    const QString ours = QStringLiteral(".Corvalen-salvataggio-k3Xq9a");
    QTest::newRow("this program's leftover of an hour ago goes")
        << ours << Made::Nothing << 3600 << false << true;
    QTest::newRow("this program's leftover of two minutes ago goes")
        << ours << Made::Nothing << 120 << false << true;
    QTest::newRow("a temporary file written just now stays")
        << ours << Made::Nothing << 0 << false << false;
    QTest::newRow("a temporary file that a running save holds stays")
        << ours << Made::Nothing << 3600 << true << false;
    QTest::newRow("another program's leftover stays")
        << QStringLiteral(".Velmora-salvataggio-k3Xq9a") << Made::Nothing << 3600 << false << false;
    QTest::newRow("a name of another length stays")
        << QStringLiteral(".Corvalen-salvataggio-k3Xq") << Made::Nothing << 3600 << false << false;
    QTest::newRow("a temporary name of the toolkit's stays")
        << QStringLiteral("lezione.csv.bQAivt") << Made::Nothing << 3600 << false << false;
    QTest::newRow("a named pipe of that name stays")
        << ours << Made::Pipe << 3600 << false << false;
    QTest::newRow("a folder of that name stays") << ours << Made::Folder << 3600 << false << false;
}

void TestSaveFile::leftoversOfInterruptedSavesGo() {
#ifdef Q_OS_LINUX
    QFETCH(QString, name);
    QFETCH(Made, kind);
    QFETCH(int, quietSeconds);
    QFETCH(bool, held);
    QFETCH(bool, removed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString leftover = folder.filePath(name);
    QFile file(leftover);
    if (kind == Made::Nothing) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("mezza tabella"), 13);
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-quietSeconds),
                                 QFileDevice::FileModificationTime));
        if (held)
            QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
        else
            file.close();
    } else {
        QCOMPARE(testsupport::make(kind, leftover), QString());
    }
    const mode_t type = testsupport::typeAt(leftover);

    const QString path = folder.filePath(QStringLiteral("lezione.csv"));
    setSavePathChooser([&](QWidget*, const SaveRequest&) { return path; });
    QVERIFY(saveWithDialog(nullptr, TableRequest, QByteArray("nuovo")));
    QCOMPARE(contentOf(path), QByteArray("nuovo"));
    QCOMPARE(testsupport::typeAt(leftover), removed ? 0 : type);
    QStringList left{QStringLiteral("lezione.csv")};
    if (!removed)
        left << name;
    left.sort();
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name),
             left);
#else
    QSKIP("the leftovers' holds are tried on Linux");
#endif
}

void TestSaveFile::dialogAsksAboutTheFileWritten_data() {
    QTest::addColumn<QStringList>("existing"); // files in the folder before saving
    QTest::addColumn<QString>("typed");        // the name typed in the dialog
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("asked"); // the file the dialog asks about; none if empty
    QTest::addColumn<bool>("replace");  // the answer to the question
    QTest::addColumn<QString>("written");
    const QStringList csv{QStringLiteral("lezione.csv")};
    QTest::newRow("table typed without its extension, kept")
        << csv << QStringLiteral("lezione") << QStringLiteral("csv")
        << QStringLiteral("lezione.csv") << false << QString();
    QTest::newRow("table typed without its extension, replaced")
        << csv << QStringLiteral("lezione") << QStringLiteral("csv")
        << QStringLiteral("lezione.csv") << true << QStringLiteral("lezione.csv");
    QTest::newRow("picture typed without its extension, kept")
        << QStringList{QStringLiteral("lezione.png")} << QStringLiteral("lezione")
        << QStringLiteral("png") << QStringLiteral("lezione.png") << false << QString();
    QTest::newRow("table typed whole, replaced")
        << csv << QStringLiteral("lezione.csv") << QStringLiteral("csv")
        << QStringLiteral("lezione.csv") << true << QStringLiteral("lezione.csv");
    // Only the file written is asked about: one of the typed name alone stays untouched.
    QTest::newRow("a file of the typed name alone")
        << QStringList{QStringLiteral("lezione")} << QStringLiteral("lezione")
        << QStringLiteral("csv") << QString() << false << QStringLiteral("lezione.csv");
}

void TestSaveFile::dialogAsksAboutTheFileWritten() {
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QFETCH(QString, asked);
    QFETCH(bool, replace);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray old("vecchio");
    for (const QString& name : existing) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }

    bool sawDialog = false;
    bool nativeAllowed = false;
    QString question;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        sawDialog = true;
        nativeAllowed = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(folder.filePath(typed));
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        static_cast<QDialog*>(dialog)
            ->accept(); // the question, if any, opens and is answered in here
        if (dialog->isVisible())
            dialog->reject(); // not replaced: the teacher cancels
    });
    const QByteArray bytes("nuovo");
    // A proposed name found nowhere: the dialog, wherever it opens, selects no file of its own
    // over the name typed.
    const QString proposed = QStringLiteral("proposta di prova 7f3a.") + suffix;
    const bool saved =
        saveWithDialog(nullptr, {QStringLiteral("Salva"), proposed, QString(), suffix}, bytes);
    QVERIFY(sawDialog);
    if (asked.isEmpty())
        QCOMPARE(question, QString());
    else
        QVERIFY2(question.contains(asked), qPrintable(question));
    QCOMPARE(saved, !written.isEmpty());
    for (const QString& name : existing)
        QCOMPARE(contentOf(folder.filePath(name)), name == written ? bytes : old);
    if (!written.isEmpty())
        QCOMPARE(contentOf(folder.filePath(written)), bytes);
#ifndef Q_OS_WIN
    // The desktop's own dialog (GTK's) asks about the name as typed, before the extension is added.
    QVERIFY(!nativeAllowed);
#endif
}

// A name that is too long for its folder once its extension is added: the dialog says so under
// the name and stays open, however the name is counted (letters, or the bytes of accented ones);
// nothing is written and no failure is told.
void TestSaveFile::dialogSaysWhenANameIsTooLong_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("written");
    QTest::newRow("252 letters and the extension") << QString(252, u'a') << false << QString();
#ifdef Q_OS_WIN
    // Windows counts a name in UTF-16 units, an accented letter one.
    QTest::newRow("252 accented letters and the extension")
        << QString(252, QChar(0xE8)) << false << QString();
#else
    QTest::newRow("200 accented letters, 400 bytes")
        << QString(200, QChar(0xE8)) << false << QString();
#endif
    QTest::newRow("251 letters and the extension fit")
        << QString(251, u'a') << true << QString(251, u'a') + QStringLiteral(".csv");
}

void TestSaveFile::dialogSaysWhenANameIsTooLong() {
    QFETCH(QString, typed);
    QFETCH(bool, fits);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    setDialogLanguage(notTheDesktopsLanguage()); // the toolkit's dialog on Windows too
    QStringList told;
    setFailureReporter([&told](QWidget*, const QString& message) { told << message; });
    bool reasonShown = false;
    bool stayedOpen = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(folder.filePath(typed));
        auto* reason = dialog->findChild<QLabel*>(QStringLiteral("nameReason"));
        reasonShown = reason && reason->isVisibleTo(dialog) &&
                      reason->text() == QStringLiteral("Il nome del file è troppo lungo");
        static_cast<QDialog*>(dialog)->accept();
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            dialog->reject();
    });
    const bool saved = saveWithDialog(nullptr, TableRequest, QByteArray("nuovo"));
    QCOMPARE(reasonShown, !fits);
    QCOMPARE(stayedOpen, !fits);
    QCOMPARE(saved, fits);
    QCOMPARE(told, QStringList());
    QStringList left;
    if (!written.isEmpty())
        left << written;
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), left);
}

// Windows's own dialog speaks Windows's display language, whatever the program's; the toolkit's
// speaks the program's.
void TestSaveFile::desktopDialogOnlyWhereItSpeaksTheProgramsLanguage_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("desktop"); // the desktop's languages, its display language first
    QTest::addColumn<bool>("desktopDialog");
    const auto list = [](const char* names) {
        return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::newRow("an Italian program on an Italian desktop")
        << QStringLiteral("it") << list("it-IT it") << true;
    QTest::newRow("an English program on a British desktop")
        << QStringLiteral("en") << list("en-GB en") << true;
    QTest::newRow("a German program on a Swiss German desktop, named with an underscore")
        << QStringLiteral("de") << list("de_CH") << true;
    QTest::newRow("German chosen on an Italian desktop")
        << QStringLiteral("de") << list("it-IT it") << false;
    QTest::newRow("German chosen on an English desktop that also reads German")
        << QStringLiteral("de") << list("en-US en de-DE de") << false;
    QTest::newRow("Italian, for want of Portuguese, on a Brazilian desktop")
        << QStringLiteral("it") << list("pt-BR pt") << false;
    QTest::newRow("a desktop that names no language")
        << QStringLiteral("it") << QStringList() << false;
}

void TestSaveFile::desktopDialogOnlyWhereItSpeaksTheProgramsLanguage() {
    QFETCH(QString, program);
    QFETCH(QStringList, desktop);
    QFETCH(bool, desktopDialog);
    QCOMPARE(desktopSpeaks(program, desktop), desktopDialog);
}

// The dialog a save opens: Windows's own (the native one allowed) where the program speaks the
// desktop's language, the toolkit's with the reason for a long name where it does not; on Linux
// always the toolkit's.
void TestSaveFile::saveDialogSpeaksTheProgramsLanguage_data() {
    QTest::addColumn<bool>("speaksTheDesktops");
    QTest::newRow("the program speaks the desktop's language") << true;
    QTest::newRow("the program speaks another language") << false;
}

void TestSaveFile::saveDialogSpeaksTheProgramsLanguage() {
    QFETCH(bool, speaksTheDesktops);
    setDialogLanguage(speaksTheDesktops ? desktopsLanguage() : notTheDesktopsLanguage());
#ifdef Q_OS_WIN
    const bool desktopDialog = speaksTheDesktops;
#else
    const bool desktopDialog = false;
#endif
    bool sawDialog = false;
    bool nativeAllowed = true;
    bool reasonAdded = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        sawDialog = true;
        nativeAllowed = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        reasonAdded = dialog->findChild<QLabel*>(QStringLiteral("nameReason")) != nullptr;
        dialog->reject();
    });
    QVERIFY(!saveWithDialog(nullptr, TableRequest, QByteArray("nuovo")));
    QVERIFY(sawDialog);
    QCOMPARE(nativeAllowed, desktopDialog);
    QCOMPARE(reasonAdded, !desktopDialog);
}

QTEST_MAIN(TestSaveFile)
#include "tst_savefile.moc"
