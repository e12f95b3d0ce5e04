// Thousands of seeded random user actions on Quimbrel's window, driven without an event loop:
// picks of every weather, texts typed into the weather list, "?" closed again, with the picture
// folder now whole and now holding a broken picture. After each action the mercury stays inside
// the glass, the pressure texts fit their boxes, and the sky is a picture the box can hold or
// none at all.
#include "barometer/form1.h"
#include "barometer/picturefolder.h"
#include "barometer/weathertable.h"

#include "shell/testing/randomactions.h"
#include "shell/testing/textroom.h"

#include "shell/model/application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using barometer::weathers;
using testsupport::RandomActions;

namespace {

const QString AssetFolder = QStringLiteral(BAROMETER_ASSETS);

bool inside(const shell::Shape& inner, const shell::Shape& outer) {
    return inner.left() >= outer.left() && inner.top() >= outer.top() &&
           inner.left() + inner.width() <= outer.left() + outer.width() &&
           inner.top() + inner.height() <= outer.top() + outer.height() && inner.height() > 0;
}

QString fault(const barometer::Form1& form, testsupport::TextRoom& room) {
    const auto shape = [&](const char* name) -> const shell::Shape& {
        return form.get<shell::Shape>(name);
    };
    if (!inside(shape("LivelloTubo"), shape("Shape1")))
        return QStringLiteral("the tube's mercury leaves the glass");
    // The magnified column stands on its fixed bottom with its top on the scale, 790 to 710.
    const auto& magnified = shape("LivelloIngrand");
    if (magnified.top() + magnified.height() != 4650 || magnified.top() < 1830 ||
        magnified.top() > 4230)
        return QStringLiteral("the magnified mercury leaves its scale");
    // The basin's surface layer rises from its fixed bottom by 30 twips for each 10 mmHg.
    const auto& basin = shape("LivelloVasca");
    if (basin.top() + basin.height() != 5580 || basin.top() < 5010 || basin.top() > 5190)
        return QStringLiteral("the basin's mercury leaves the basin");
    // The five texts are the weather table's, "103991.45" the widest.
    for (const char* name : {"mmHgText", "atmText", "PaText", "mbarText", "torrText"}) {
        const auto& box = form.get<shell::TextBox>(name);
        if (!room.showsWhole(box, box.text()))
            return box.name() + QStringLiteral(" cannot show \"") + box.text() + u'"';
    }
    const auto& sky = form.get<shell::PictureBox>("Picture1");
    if (sky.picture().width() > sky.width() / 15 * 4 ||
        sky.picture().height() > sky.height() / 15 * 4)
        return QStringLiteral("a sky picture larger than its box can take");
    return {};
}

// Lays a good or a broken file under one weather's name.
void spoil(const QString& path, RandomActions& r) {
    QFile::remove(path);
    QDir().rmdir(path);
    switch (r.below(4)) {
    case 0:
        r.log(QStringLiteral("put the good picture back at ") + path);
        QFile::copy(AssetFolder + QStringLiteral("/Img/") + QFileInfo(path).fileName(), path);
        break;
    case 1:
        r.log(QStringLiteral("make a folder of ") + path);
        QDir().mkdir(path);
        break;
    case 2: {
        r.log(QStringLiteral("empty ") + path);
        QFile f(path);
        (void)f.open(QIODevice::WriteOnly);
        break;
    }
    default:
        r.log(QStringLiteral("remove ") + path);
        break;
    }
}

void act(barometer::Form1& form, RandomActions& r, const QString& programFolder) {
    auto& list = form.get<shell::ComboBox>("ComboMeteo");
    switch (r.below(8)) {
    case 0: {
        QString typed =
            r.chance(50) ? r.typedText() : list.entries[r.below(int(list.entries.size()))];
        r.log(QStringLiteral("type \"%1\" into ComboMeteo").arg(typed));
        list.userEdit(typed);
        break;
    }
    case 1:
        r.log(QStringLiteral("\"?\" and OK"));
        form.get<shell::CommandButton>("About").click();
        if (shell::Form* about = form.aboutDialog().form())
            about->get<shell::CommandButton>("cmdOK").click();
        break;
    case 2:
        spoil(barometer::picturePath(programFolder, r.oneOf(weathers).pictureFile), r);
        break;
    default: {
        const int entry = r.below(int(list.entries.size()));
        r.log(QStringLiteral("pick ") + list.entries[entry]);
        list.pick(entry);
        break;
    }
    }
}

QtMessageHandler previousHandler = nullptr;
void dropPictureWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtWarningMsg || !text.startsWith(u"Picture "))
        previousHandler(type, context, text);
}

} // namespace

class TestBarometerRandom : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepTheWindowTrustworthy_data();
    void randomActionsKeepTheWindowTrustworthy();
};

void TestBarometerRandom::randomActionsKeepTheWindowTrustworthy_data() {
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 20240611") << 20240611u;
}

void TestBarometerRandom::randomActionsKeepTheWindowTrustworthy() {
    QFETCH(quint32, seed);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Img")));
    for (const auto& w : weathers)
        QVERIFY(QFile::copy(barometer::picturePath(AssetFolder, w.pictureFile),
                            barometer::picturePath(folder.path(), w.pictureFile)));
    shell::app().path = folder.path();
    barometer::Form1 form;
    form.load();
    testsupport::TextRoom room;
    RandomActions actions(seed);
    previousHandler = qInstallMessageHandler(dropPictureWarnings);
    for (int i = 0; i < 2000; ++i) {
        act(form, actions, folder.path());
        if (const QString f = fault(form, room); !f.isEmpty()) {
            qInstallMessageHandler(previousHandler);
            QFAIL(qPrintable(actions.report(f)));
        }
    }
    qInstallMessageHandler(previousHandler);
}

QTEST_MAIN(TestBarometerRandom)
#include "tst_barometer_random.moc"
