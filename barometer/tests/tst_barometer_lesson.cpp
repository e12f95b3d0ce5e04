// Quimbrel's graph and table of values against the window: the table is the weather table, each
// row what the boxes show once its weather is picked; the scale shows the seven pressures in the
// unit chosen, written as the boxes write them (with a point, under Italian regional settings too),
// marks the weather on show and names it in the readout, whatever text was typed into the list.
#include "barometer/barometerlesson.h"
#include "barometer/form1.h"
#include "barometer/weathertable.h"

#include "shell/model/application.h"
#include "shell/testing/regionalsettings.h"

#include <QGuiApplication>
#include <QTest>

using barometer::weathers;

class TestBarometerLesson : public QObject {
    Q_OBJECT
private slots:
    void init() { shell::app().path = QStringLiteral(BAROMETER_ASSETS); }
    void tableIsTheWeatherTable();
    void scaleInEachUnit_data();
    void scaleInEachUnit();
    void scaleKeepsTheWeatherBeforeUntilCleared();
};

void TestBarometerLesson::tableIsTheWeatherTable() {
    barometer::Form1 form;
    form.load();
    // The table is taken before any pick and held by value, so it outlives the temporary lesson
    // and cannot follow the picks made below.
    const shell::ValueTable table = form.makeLesson()->table();
    QCOMPARE(
        table.headers,
        (QStringList{QStringLiteral("Tempo meteorologico"), QStringLiteral("Pressione [mm Hg]"),
                     QStringLiteral("Pressione [atm]"), QStringLiteral("Pressione [Pa]"),
                     QStringLiteral("Pressione [mbar]"), QStringLiteral("Pressione [torr]")}));
    // A failed QCOMPARE returns from the test, so this check also keeps table.rows[i] in range in
    // the loop below.
    QCOMPARE(table.rows.size(), weathers.size());
    QCOMPARE(table.decimalSeparator, QChar(u'.')); // the boxes' fixed texts
    auto& combo = form.get<shell::ComboBox>("ComboMeteo");
    for (std::size_t i = 0; i < weathers.size(); ++i) {
        combo.pick(int(i));
        const QStringList shown{combo.text(),
                                form.get<shell::TextBox>("mmHgText").text(),
                                form.get<shell::TextBox>("atmText").text(),
                                form.get<shell::TextBox>("PaText").text(),
                                form.get<shell::TextBox>("mbarText").text(),
                                form.get<shell::TextBox>("torrText").text()};
        // The texts are listed in the order of the headers, so a swapped column fails here as well
        // as a wrong figure.
        QCOMPARE(table.rows[i], shown);
    }
}

void TestBarometerLesson::scaleInEachUnit_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("top"); // the text of "Molto soleggiato"
    QTest::addColumn<double>("topValue");
    QTest::addColumn<QString>("box");
    QTest::newRow("mm Hg") << 0 << QStringLiteral("Pressione [mm Hg]") << QStringLiteral("780")
                           << 780.0 << QStringLiteral("mmHgText");
    QTest::newRow("atm") << 1 << QStringLiteral("Pressione [atm]") << QStringLiteral("1.0263")
                         << 1.0263 << QStringLiteral("atmText");
    QTest::newRow("Pa") << 2 << QStringLiteral("Pressione [Pa]") << QStringLiteral("103991.45")
                        << 103991.45 << QStringLiteral("PaText");
    QTest::newRow("mbar") << 3 << QStringLiteral("Pressione [mbar]") << QStringLiteral("1039.91")
                          << 1039.91 << QStringLiteral("mbarText");
    QTest::newRow("torr") << 4 << QStringLiteral("Pressione [torr]") << QStringLiteral("780")
                          << 780.0 << QStringLiteral("torrText");
}

void TestBarometerLesson::scaleInEachUnit() {
    QFETCH(int, unit);
    QFETCH(QString, title);
    QFETCH(QString, top);
    QFETCH(double, topValue);
    QFETCH(QString, box);
    barometer::Form1 form;
    form.load();
    barometer::BarometerLesson lesson(form);
    QCOMPARE(lesson.graphOptions().front().choices.size(), 5);
    QCOMPARE(lesson.graphOptions().front().value, 0); // mm Hg at first
    lesson.setGraphOption(0, unit);
    shell::Graph graph = lesson.graph();
    QCOMPARE(graph.left.title, title);
    QCOMPARE(graph.scale.size(), weathers.size());
    QCOMPARE(graph.scale[0].valueText, top);
    QCOMPARE(graph.decimalSeparator, QChar(u'.')); // the ticks as the boxes write numbers
    QCOMPARE(graph.scale[0].value, topValue);
    QCOMPARE(graph.scale[6].name, QStringLiteral("Temporale"));
    QVERIFY(graph.scale[0].current); // the start weather, whose mercury is on show
    // A pick marks its weather, and only it.
    form.get<shell::ComboBox>("ComboMeteo").pick(5);
    graph = lesson.graph();
    for (std::size_t i = 0; i < graph.scale.size(); ++i)
        QCOMPARE(graph.scale[i].current, i == 5);
    const QString unitName = graph.left.title.mid(11).chopped(1);
    QCOMPARE(graph.readout,
             QStringLiteral("Pioggia: %1 %2")
                 .arg(form.get<shell::TextBox>(box.toLatin1().constData()).text(), unitName));
    // A weather's name typed into the list, never picked, is not the weather on show.
    auto& combo = form.get<shell::ComboBox>("ComboMeteo");
    combo.pick(6);
    combo.userEdit(QStringLiteral("Pioggia"));
    graph = lesson.graph();
    QVERIFY(graph.scale[6].current && !graph.scale[5].current);
    QVERIFY2(graph.readout.startsWith(QStringLiteral("Temporale: ")), qPrintable(graph.readout));
}

// Each pick of another weather keeps the one shown before on the scale, and the table's current
// row is the weather on show; the teacher's command forgets the one kept.
void TestBarometerLesson::scaleKeepsTheWeatherBeforeUntilCleared() {
    barometer::Form1 form;
    form.load();
    const auto lesson = form.makeLesson();
    auto& combo = form.get<shell::ComboBox>("ComboMeteo");
    const auto marked = [&lesson] {
        QStringList names;
        for (const shell::ScaleEntry& entry : lesson->graph().scale)
            if (entry.current || entry.kept)
                names << (entry.current ? u'*' : u'~') + entry.name;
        return names;
    };
    QCOMPARE(lesson->currentRow(), 0);
    QVERIFY(!form.canRun(shell::TeacherCommand::ClearKeptRun));
    const QByteArray key = lesson->graphKey();
    combo.pick(4);
    QVERIFY(lesson->graphKey() != key);
    QCOMPARE(lesson->currentRow(), 4);
    const QString start = QString::fromUtf8(weathers[0].name);
    const QString picked = QString::fromUtf8(weathers[4].name);
    QCOMPARE(marked(), (QStringList{u'~' + start, u'*' + picked}));
    combo.pick(4); // the same again: the one before stays
    QCOMPARE(marked(), (QStringList{u'~' + start, u'*' + picked}));
    combo.pick(6);
    QCOMPARE(marked(), (QStringList{u'~' + picked, u'*' + QString::fromUtf8(weathers[6].name)}));
    form.run(shell::TeacherCommand::ClearKeptRun);
    QCOMPARE(marked(), (QStringList{u'*' + QString::fromUtf8(weathers[6].name)}));
    QCOMPARE(lesson->table().rows[6][0], QString::fromUtf8(weathers[6].name));
}

// Italian regional settings for the whole run, set before anything reads them: their comma is
// never what the graph writes.
int main(int argc, char** argv) {
    const testsupport::ItalianRegionalSettings italian;
    QGuiApplication application(argc, argv);
    TestBarometerLesson test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_barometer_lesson.moc"
