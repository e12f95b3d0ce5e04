// Reading picture files: a good GIF and JPEG decode; a missing or corrupt file is a failure the
// caller sees, with nothing printed; pipes, folders and devices are refused without being opened,
// and a picture larger than the caller allows is refused before it is decoded.
#include "shell/model/picture.h"

#include "shell/testing/hugegif.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <sys/stat.h>
#endif

using namespace shell;

namespace {

QStringList printed;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    printed << message;
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void readsGifAndJpeg_data();
    void readsGifAndJpeg();
    void failsQuietly_data();
    void failsQuietly();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void refusesAPictureLargerThanAllowed_data();
    void refusesAPictureLargerThanAllowed();
    void readsResources();
};

// A teacher's folder may bear letters of any script, beyond what the Windows code page holds.
void TestPicture::readsGifAndJpeg_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("folder");
    QTest::newRow("gif") << "GIF"
                         << "Img";
    QTest::newRow("jpeg") << "JPEG"
                          << "Img";
    QTest::newRow("gif, folder in Greek and Japanese")
        << "GIF" << QString::fromUtf8("Ελένη 日本語");
    QTest::newRow("jpeg, folder in Polish") << "JPEG" << QString::fromUtf8("Łucja Żółć");
}

void TestPicture::readsGifAndJpeg() {
    QFETCH(QString, format);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(folder));
    // A file written under another ending still reads: the content decides the format.
    const QString path = dir.filePath(folder + "/picture.gif");
    QImage source(31, 17, QImage::Format_RGB32);
    source.fill(Qt::cyan);
    if (format == "GIF") {
        QFile::copy(QFINDTESTDATA("../../assets/Img/pioggia50.gif"), path);
    } else {
        QVERIFY(source.save(path, "JPEG"));
    }
    const auto image = loadPicture(path);
    QVERIFY(image.has_value());
    QVERIFY(!image->isNull());
    if (format == "JPEG")
        QCOMPARE(image->size(), QSize(31, 17));
}

void TestPicture::failsQuietly_data() {
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("this is text, not a picture");
    QTest::newRow("truncated gif") << QByteArray("GIF89a\x57\x00\x7d\x00\xf7\x00", 12);
}

void TestPicture::failsQuietly() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("temporale50.gif");
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    printed.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const auto image = loadPicture(path);
    qInstallMessageHandler(previous);
    QVERIFY(!image.has_value());
    QCOMPARE(printed, QStringList());
}

void TestPicture::refusesWhatIsNoRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("failure");
    const int notRegular = int(PictureFailure::NotRegularFile);
    QTest::newRow("named pipe") << "pipe" << notRegular;
    QTest::newRow("directory") << "directory" << notRegular;
    QTest::newRow("device") << "device" << notRegular;
    QTest::newRow("link to a pipe") << "link to pipe" << notRegular;
    QTest::newRow("dangling link") << "dangling link" << int(PictureFailure::Unreadable);
    QTest::newRow("missing") << "missing" << int(PictureFailure::Missing);
    QTest::newRow("zero bytes") << "empty" << int(PictureFailure::Unreadable);
}

#ifdef Q_OS_WIN

// A named pipe with an instance waiting for a client, which a reader would wait on for good.
class WaitingPipe {
public:
    WaitingPipe()
        : name_(QStringLiteral("\\\\.\\pipe\\tst_picture-%1").arg(::GetCurrentProcessId())),
          handle_(::CreateNamedPipeW(reinterpret_cast<const wchar_t*>(name_.utf16()),
                                     PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 512, 512,
                                     0, nullptr)) {}
    ~WaitingPipe() {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }
    bool isValid() const { return handle_ != INVALID_HANDLE_VALUE; }
    QString name() const { return name_; }

private:
    QString name_;
    HANDLE handle_;
};

#endif

// A pipe with no writer would hold an ordinary open for good: the call must return at once.
void TestPicture::refusesWhatIsNoRegularFile() {
    QFETCH(QString, kind);
    QFETCH(int, failure);
    QTemporaryDir dir;
    QString path = dir.filePath("temporale50.gif");
#ifdef Q_OS_WIN
    // Pipes and devices have names of their own there, outside every folder.
    WaitingPipe pipe;
    if (kind == "pipe") {
        QVERIFY(pipe.isValid());
        path = pipe.name();
    } else if (kind == "device") {
        path = QStringLiteral("\\\\.\\NUL");
    } else if (kind.contains("link")) {
        QSKIP("Windows makes symbolic links only with administrator rights or in developer "
              "mode, and QFile::link makes a shortcut there, which is a regular file");
    }
#else
    const QString pipe = dir.filePath("pipe");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    if (kind == "pipe")
        QVERIFY(QFile::rename(pipe, path));
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "link to pipe")
        QVERIFY(QFile::link(pipe, path));
    else if (kind == "dangling link")
        QVERIFY(QFile::link(dir.filePath("nowhere"), path));
#endif
    if (kind == "directory")
        QVERIFY(QDir(dir.path()).mkdir("temporale50.gif"));
    else if (kind == "empty")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    const PictureRead read = readPicture(path);
    QVERIFY(!read.image);
    QCOMPARE(int(read.failure), failure);
    QVERIFY(!loadPicture(path));
}

void TestPicture::refusesAPictureLargerThanAllowed_data() {
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<QSize>("largest");
    QTest::addColumn<bool>("refused");
    QTest::newRow("5000 x 5000") << QSize(5000, 5000) << QSize(356, 508) << true;
    QTest::newRow("too wide only") << QSize(357, 10) << QSize(356, 508) << true;
    QTest::newRow("too high only") << QSize(10, 509) << QSize(356, 508) << true;
    QTest::newRow("exactly the bound") << QSize(356, 508) << QSize(356, 508) << false;
    QTest::newRow("no bound") << QSize(300, 300) << QSize() << false;
}

// The declared size decides: a refused picture is never decoded, an allowed one is.
void TestPicture::refusesAPictureLargerThanAllowed() {
    QFETCH(QSize, declared);
    QFETCH(QSize, largest);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.gif");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(testsupport::hugeGif(declared.width(), declared.height()));
    file.close();
    const PictureRead read = readPicture(path, largest);
    QCOMPARE(read.failure == PictureFailure::TooLarge, refused);
    QCOMPARE(read.image.has_value(), !refused);
    if (read.image)
        QCOMPARE(read.image->size(), declared);
}

void TestPicture::readsResources() {
    QVERIFY(readPicture(":/no/such/picture.gif").failure == PictureFailure::Missing);
}

QTEST_GUILESS_MAIN(TestPicture)
#include "tst_picture.moc"
