// The table of values on the worksheet's page: it never runs past the room it is given, holds
// every row whenever the smallest text allows (in blocks side by side when it is long), and is
// at its largest text when it is short.
#include "shell/files/handouttable.h"

#include <QTest>

using namespace shell;

namespace {

constexpr double UnitsPerPoint = 1200 / 72.0; // the page's dots of 1/1200 inch
constexpr double UnitsPerMm = 1200 / 25.4;

ValueTable tableOf(int rows) {
    ValueTable t;
    t.title = QStringLiteral("Prova");
    t.headers = {QStringLiteral("Profondità [m]"), QStringLiteral("Pressione [atm]"),
                 QStringLiteral("Volume dell'aria del palloncino [cm³]")};
    for (int r = 0; r < rows; ++r)
        t.rows.push_back({QStringLiteral("%1,0").arg(r), QStringLiteral("%1,00").arg(1 + r / 10.0),
                          QStringLiteral("%1,00").arg(50.0 / (1 + r / 10.0), 0, 'f', 2)});
    t.decimalSeparator = u',';
    return t;
}

} // namespace

class TestHandoutTable : public QObject {
    Q_OBJECT
private slots:
    void tableFitsItsRoom_data();
    void tableFitsItsRoom();
};

void TestHandoutTable::tableFitsItsRoom_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSizeF>("room"); // millimetres
    QTest::addColumn<bool>("inBlocks");
    QTest::addColumn<bool>("atLargest"); // at the largest text
    QTest::addColumn<bool>("whole");     // every row on the page
    QTest::newRow("short table") << 7 << QSizeF(186, 80) << false << true << true;
    QTest::newRow("long table, wide room") << 44 << QSizeF(186, 70) << true << false << true;
    QTest::newRow("long table, narrow room") << 44 << QSizeF(60, 150) << false << false << true;
    QTest::newRow("too long for the room") << 400 << QSizeF(60, 60) << false << false << false;
}

void TestHandoutTable::tableFitsItsRoom() {
    QFETCH(int, rows);
    QFETCH(QSizeF, room);
    QFETCH(bool, inBlocks);
    QFETCH(bool, atLargest);
    QFETCH(bool, whole);
    const ValueTable table = tableOf(rows);
    const QSizeF units = room * UnitsPerMm;
    const TableLayout layout = layTable(table, units, UnitsPerPoint, 9, 5.5);
    QVERIFY(layout.blocks >= 1);
    QVERIFY2(layout.size().width() <= units.width() && layout.size().height() <= units.height(),
             qPrintable(
                 QStringLiteral("%1 x %2").arg(layout.size().width()).arg(layout.size().height())));
    QCOMPARE(layout.blocks > 1, inBlocks);
    QCOMPARE(layout.font.pixelSize() == qRound(9 * UnitsPerPoint), atLargest);
    QCOMPARE(layout.blocks * layout.rowsPerBlock >= rows, whole);
    if (!whole) // cut at the smallest text, as many rows as the room holds
        QCOMPARE(layout.font.pixelSize(), qRound(5.5 * UnitsPerPoint));
}

QTEST_MAIN(TestHandoutTable)
#include "tst_handouttable.moc"
