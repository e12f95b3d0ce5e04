// Reading picture files: a good GIF and JPEG decode; a missing or corrupt file is a failure the
// caller sees, with nothing printed.
#include "shell/model/picture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
};

void TestPicture::readsGifAndJpeg_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("gif") << "GIF";
    QTest::newRow("jpeg") << "JPEG";
}

void TestPicture::readsGifAndJpeg() {
    QFETCH(QString, format);
    QTemporaryDir dir;
    // A file written under another ending still reads: the content decides the format.
    const QString path = dir.filePath("picture.gif");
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

QTEST_GUILESS_MAIN(TestPicture)
#include "tst_picture.moc"
