// Quimbrel's graph and table of values against the window: the table is the weather table, each
// row what the boxes show once its weather is picked; the scale shows the seven pressures in the
// unit chosen, with the desktop's separator, and marks the weather on show.
#include "barometer/barometerlesson.h"
#include "barometer/form1.h"
#include "barometer/weathertable.h"

#include "shell/model/application.h"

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
    const shell::ValueTable table = form.makeLesson()->table();
    QCOMPARE(
        table.headers,
        (QStringList{QStringLiteral("Tempo meteorologico"), QStringLiteral("Pressione [mm Hg]"),
                     QStringLiteral("Pressione [atm]"), QStringLiteral("Pressione [Pa]"),
                     QStringLiteral("Pressione [mbar]"), QStringLiteral("Pressione [torr]")}));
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
        QCOMPARE(table.rows[i], shown);
    }
}

void TestBarometerLesson::scaleInEachUnit_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("top"); // the text of "Molto soleggiato"
    QTest::addColumn<double>("topValue");
    QTest::newRow("mm Hg") << 0 << QChar(u',') << QStringLiteral("Pressione [mm Hg]")
                           << QStringLiteral("780") << 780.0;
    QTest::newRow("atm, italian") << 1 << QChar(u',') << QStringLiteral("Pressione [atm]")
                                  << QStringLiteral("1,0263") << 1.0263;
    QTest::newRow("atm, english") << 1 << QChar(u'.') << QStringLiteral("Pressione [atm]")
                                  << QStringLiteral("1.0263") << 1.0263;
    QTest::newRow("Pa") << 2 << QChar(u',') << QStringLiteral("Pressione [Pa]")
                        << QStringLiteral("103991,45") << 103991.45;
    QTest::newRow("mbar") << 3 << QChar(u',') << QStringLiteral("Pressione [mbar]")
                          << QStringLiteral("1039,91") << 1039.91;
    QTest::newRow("torr") << 4 << QChar(u',') << QStringLiteral("Pressione [torr]")
                          << QStringLiteral("780") << 780.0;
}

void TestBarometerLesson::scaleInEachUnit() {
    QFETCH(int, unit);
    QFETCH(QChar, separator);
    QFETCH(QString, title);
    QFETCH(QString, top);
    QFETCH(double, topValue);
    barometer::Form1 form;
    form.load();
    barometer::BarometerLesson lesson(form, shell::NumberText(separator));
    QCOMPARE(lesson.graphOptions().front().choices.size(), 5);
    QCOMPARE(lesson.graphOptions().front().value, 0); // mm Hg at first
    lesson.setGraphOption(0, unit);
    shell::Graph graph = lesson.graph();
    QCOMPARE(graph.left.title, title);
    QCOMPARE(graph.scale.size(), weathers.size());
    QCOMPARE(graph.scale[0].valueText, top);
    QCOMPARE(graph.scale[0].value, topValue);
    QCOMPARE(graph.scale[6].name, QStringLiteral("Temporale"));
    QVERIFY(graph.scale[0].current); // the start weather, whose mercury is on show
    // A pick marks its weather, and only it.
    form.get<shell::ComboBox>("ComboMeteo").pick(5);
    graph = lesson.graph();
    for (std::size_t i = 0; i < graph.scale.size(); ++i)
        QCOMPARE(graph.scale[i].current, i == 5);
    QVERIFY(graph.readout.startsWith(QStringLiteral("Pioggia: ")));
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

QTEST_MAIN(TestBarometerLesson)
#include "tst_barometer_lesson.moc"
