// The texts a teacher takes out of the programs: the round ticks of the graphs' axes with the
// desktop's separator, and a table of values as tab-separated text, HTML and CSV, read back with
// either decimal separator.
#include "shell/files/tabletext.h"
#include "shell/graph/axisticks.h"

#include <QTest>

using namespace shell;

// Checks tick choice, tick texts and the three table exports against expected values, without any
// window. Each function ending in _data fills the rows its namesake fetches by column name, so a
// column's name and type must agree in both. sampleTable supplies the same small table to the
// text, CSV and HTML tests, and readCsv parses the CSV on its own, so that the writer is not
// tested with itself. The metatype declared here lets a vector of doubles be a column.
Q_DECLARE_METATYPE(std::vector<double>)

class TestLessonText : public QObject {
    Q_OBJECT
private slots:
    void ticksAreRound_data();
    void ticksAreRound();
    void tickTextFollowsTheSeparator_data();
    void tickTextFollowsTheSeparator();
    void tabSeparatedHasHeaderAndDesktopDecimals_data();
    void tabSeparatedHasHeaderAndDesktopDecimals();
    void tabSeparatedFieldKeepsToItsLine_data();
    void tabSeparatedFieldKeepsToItsLine();
    void csvReadsBack_data();
    void csvReadsBack();
    void htmlTableEscapesItsTexts();
};

namespace {

// A table as a program writes it: numbers with `separator`, a blank-led whole number, a text with
// the CSV separators and a quote in it, an empty cell.
ValueTable sampleTable(QChar separator) {
    ValueTable t;
    t.title = QStringLiteral("Prova");
    t.headers = {QStringLiteral("Profondità [m]"), QStringLiteral("Volume [cm³]"),
                 QStringLiteral("Nota")};
    // Swaps the comma of a plain ASCII literal, so "50,00" with a point gives "50.00". Texts with
    // accents go through QStringLiteral instead, because fromLatin1 would read a UTF-8 "à" as two
    // characters.
    const auto n = [separator](const char* text) {
        return QString::fromLatin1(text).replace(u',', separator);
    };
    // The note's own comma does not pass through n, so it must survive every change of separator.
    t.rows = {{n("0,0"), n("50,00"), QString()},
              {n("10,0"), QStringLiteral(" 12345"), QStringLiteral("V/2, \"metà\"; a")},
              {n("-2,5"), n(",5"), QStringLiteral("sì")}};
    // Tells the exporters which separator the cells carry, so they can turn "10.0" into "10,0" for
    // a desktop that differs.
    t.decimalSeparator = separator;
    return t;
}

// RFC 4180 fields: separated by `separator`, quoted ones with doubled quotes; lines by CR LF.
std::vector<QStringList> readCsv(const QString& text, QChar separator) {
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Looks one character ahead: two quotes inside a quoted field stand for one, and a
            // single one closes it. So "V/2, ""metà""; a" in quotes gives back V/2, "metà"; a.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // Separators and line breaks between quotes are content, not ends of a field or
                // row.
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // The field before the line end has no separator after it and is added here, which
            // also keeps an empty last cell.
            row << field;
            rows.push_back(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // A row is stored at its CR LF, so text after the last one is dropped; csvReadsBack therefore
    // checks the ending first.
    return rows;
}

} // namespace

void TestLessonText::ticksAreRound_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<int>("decimals");
    QTest::newRow("depth to 40 m")
        << 0.0 << 40.0 << 4 << true << std::vector<double>{0, 10, 20, 30, 40} << 0;
    // 12.3 / 5 = 2.46 takes the step 2.5, which needs one decimal; the next tick, 12.5, lies past
    // the exact end.
    QTest::newRow("depth to 12.3 m, exact")
        << 0.0 << 12.3 << 5 << true << std::vector<double>{0, 2.5, 5, 7.5, 10} << 1;
    // 49.99 / 5 = 9.998 is above 5, so the step is 10 and the end goes out to 50.
    QTest::newRow("volume rounded out")
        << 0.0 << 49.99 << 5 << false << std::vector<double>{0, 10, 20, 30, 40, 50} << 0;
    QTest::newRow("pressure 1 to 5.02")
        << 0.0 << 5.02 << 5 << false << std::vector<double>{0, 2, 4, 6} << 0;
    // 0.0789 / 4 is about 0.0197, so the step is 0.02: 47 steps make 0.94 and 52 make 1.04.
    QTest::newRow("atm of the weathers")
        << 0.9474 << 1.0263 << 4 << false << std::vector<double>{0.94, 0.96, 0.98, 1.0, 1.02, 1.04}
        << 2;
    QTest::newRow("below zero") << -3.0 << 2.0 << 5 << false
                                << std::vector<double>{-3, -2, -1, 0, 1, 2} << 0;
    // An empty range is widened by 1, to 5..6; a quarter of that needs two decimals.
    QTest::newRow("one value") << 5.0 << 5.0 << 4 << false
                               << std::vector<double>{5, 5.25, 5.5, 5.75, 6} << 2;
}

void TestLessonText::ticksAreRound() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, wanted);
    QFETCH(bool, exact);
    QFETCH(std::vector<double>, values);
    QFETCH(int, decimals);
    const AxisTicks ticks = axisTicks(from, to, wanted, exact);
    // A failed QCOMPARE leaves the function, so the loop below cannot index past the ticks
    // returned.
    QCOMPARE(ticks.values.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        QVERIFY2(qAbs(ticks.values[i] - values[i]) < 1e-9,
                 qPrintable(QString::number(ticks.values[i])));
    // The decimals matter as much as the values: too few would print 2.5 as a rounded number.
    QCOMPARE(ticks.decimals, decimals);
    if (exact) {
        QCOMPARE(ticks.from, from);
        QCOMPARE(ticks.to, to);
    } else {
        QVERIFY(ticks.from <= from && ticks.to >= to);
    }
}

void TestLessonText::tickTextFollowsTheSeparator_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("italian") << 2.5 << 1 << QChar(u',') << QStringLiteral("2,5");
    QTest::newRow("english") << 2.5 << 1 << QChar(u'.') << QStringLiteral("2.5");
    QTest::newRow("whole, no separator")
        << 100000.0 << 0 << QChar(u',') << QStringLiteral("100000");
    // Anything smaller than half the last decimal, here 0.05, counts as zero and loses its minus
    // sign.
    QTest::newRow("rounding error at zero") << -1e-17 << 1 << QChar(u',') << QStringLiteral("0,0");
    QTest::newRow("negative") << -0.25 << 2 << QChar(u',') << QStringLiteral("-0,25");
}

void TestLessonText::tickTextFollowsTheSeparator() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QCOMPARE(tickText(value, decimals, separator), text);
}

void TestLessonText::tabSeparatedHasHeaderAndDesktopDecimals_data() {
    // "written" is the separator inside the table's cells, "desktop" the one the exported text
    // must have.
    QTest::addColumn<QChar>("written");
    QTest::addColumn<QChar>("desktop");
    QTest::addColumn<QString>("secondRow");
    QTest::newRow("italian window, italian desktop")
        << QChar(u',') << QChar(u',') << QStringLiteral("10,0\t12345\tV/2, \"metà\"; a");
    QTest::newRow("english window, english desktop")
        << QChar(u'.') << QChar(u'.') << QStringLiteral("10.0\t12345\tV/2, \"metà\"; a");
    // The barometer's fixed texts carry a point on an Italian desktop too.
    QTest::newRow("point in the window, italian desktop")
        << QChar(u'.') << QChar(u',') << QStringLiteral("10,0\t12345\tV/2, \"metà\"; a");
}

void TestLessonText::tabSeparatedHasHeaderAndDesktopDecimals() {
    QFETCH(QChar, written);
    QFETCH(QChar, desktop);
    QFETCH(QString, secondRow);
    // Skipping empty parts ignores what follows a final line feed, leaving the header and three
    // rows.
    const QStringList lines =
        tabSeparatedText(sampleTable(written), desktop).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Profondità [m]\tVolume [cm³]\tNota"));
    QCOMPARE(lines[2], secondRow);
    // A number without a leading zero is converted too and gains none: ",5" stays ",5" or becomes
    // ".5".
    QCOMPARE(lines[3].split(u'\t')[1], QString(desktop) + u'5');
    QCOMPARE(lines[1].split(u'\t').size(), 3); // the empty cell is a field too
}

void TestLessonText::tabSeparatedFieldKeepsToItsLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("a tab inside a note")
        << QStringLiteral("V/2\tmetà") << QStringLiteral("V/2 metà");
    QTest::newRow("a line feed") << QStringLiteral("V/2\nmetà") << QStringLiteral("V/2 metà");
    QTest::newRow("a carriage return") << QStringLiteral("V/2\rmetà") << QStringLiteral("V/2 metà");
    // Two characters give two blanks: each is replaced by itself.
    QTest::newRow("a line break of Windows")
        << QStringLiteral("V/2\r\nmetà") << QStringLiteral("V/2  metà");
}

// A spreadsheet pasted into ends a row at a line feed or a carriage return, and a cell at a tab:
// a text that holds one keeps to its own cell, the break a blank.
void TestLessonText::tabSeparatedFieldKeepsToItsLine() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    ValueTable table = sampleTable(u',');
    // The text goes into a header as well as a cell, because both must keep to one line.
    table.headers[2] = text;
    table.rows[1][2] = text;
    const QString tsv = tabSeparatedText(table, u',');
    QVERIFY(!tsv.contains(u'\r'));
    const QStringList lines = tsv.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    // A tab left in the text would make a fourth field here, and a line feed a fifth line above.
    for (const QString& line : lines)
        QCOMPARE(line.split(u'\t').size(), 3);
    QCOMPARE(lines[0].split(u'\t')[2], field);
    QCOMPARE(lines[2].split(u'\t')[2], field);
}

void TestLessonText::csvReadsBack_data() {
    QTest::addColumn<QChar>("desktop");
    QTest::addColumn<QChar>("fieldSeparator");
    QTest::newRow("italian: semicolons") << QChar(u',') << QChar(u';');
    QTest::newRow("english: commas") << QChar(u'.') << QChar(u',');
}

void TestLessonText::csvReadsBack() {
    QFETCH(QChar, desktop);
    QFETCH(QChar, fieldSeparator);
    // A decimal comma cannot also part the fields, so that desktop gets semicolons.
    QCOMPARE(csvFieldSeparator(desktop), fieldSeparator);
    const ValueTable table = sampleTable(desktop);
    const QString csv = csvText(table, desktop);
    QVERIFY(csv.endsWith(QStringLiteral("\r\n")));
    const std::vector<QStringList> rows = readCsv(csv, fieldSeparator);
    // One row more than the table has, for the headers; hence r + 1 below.
    QCOMPARE(rows.size(), table.rows.size() + 1);
    QCOMPARE(rows[0], table.headers);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (int c = 0; c < table.headers.size(); ++c)
            QCOMPARE(rows[r + 1][c], table.rows[r][c].trimmed()); // " 12345" reads as a number
}

void TestLessonText::htmlTableEscapesItsTexts() {
    ValueTable table = sampleTable(u',');
    table.headers[2] = QStringLiteral("<Nota> & altro");
    const QString html = htmlTable(table, u',');
    QVERIFY(html.startsWith(QStringLiteral("<table")));
    // The exact text also fails if the ampersands of &lt; and &gt; were escaped a second time.
    QVERIFY(html.contains(QStringLiteral("<th>&lt;Nota&gt; &amp; altro</th>")));
    QVERIFY(html.contains(QStringLiteral("<td>10,0</td><td>12345</td>")));
    // One for the headers and three for the rows.
    QCOMPARE(html.count(QStringLiteral("<tr>")), 4);
}

QTEST_APPLESS_MAIN(TestLessonText)
#include "tst_teachertext.moc"
