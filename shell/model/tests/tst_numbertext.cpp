// Number text under the Italian (comma) and the English (point) separator.
#include "shell/model/numbertext.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace shell;

Q_DECLARE_METATYPE(shell::Pattern)

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void parsesNumbers_data();
    void parsesNumbers();
    void rejectsNonNumbers_data();
    void rejectsNonNumbers();
    void formatsPatterns_data();
    void formatsPatterns();
    void nonFiniteValuesGiveShortTexts();
    void formattedTextReadsBack();
    void blankLedAndIntegerText();
    void wholeOrOneDecimal_data();
    void wholeOrOneDecimal();
    void roundsToLongHalfToEven_data();
    void roundsToLongHalfToEven();
    void convertsToSingle();
};

void TestNumberText::parsesNumbers_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const QChar it(u','), en(u'.');
    QTest::newRow("it 40,0") << it << "40,0" << 40.0;
    QTest::newRow("it 40, trailing separator") << it << "40," << 40.0;
    QTest::newRow("it blanks around") << it << " 40 " << 40.0;
    QTest::newRow("it blank-led 1025") << it << " 1025" << 1025.0;
    QTest::newRow("it 12,3") << it << "12,3" << 12.3;
    QTest::newRow("it ,5 leading separator") << it << ",5" << 0.5;
    QTest::newRow("it negative") << it << "-2,5" << -2.5;
    QTest::newRow("it tab and blanks") << it << "\t 7,25  " << 7.25;
    QTest::newRow("en 40.") << en << "40." << 40.0;
    QTest::newRow("en 12.34") << en << "12.34" << 12.34;
    QTest::newRow("en -0.1") << en << "-0.1" << -0.1;
    QTest::newRow("en nearest double") << en << "0.1" << 0.1;
}

void TestNumberText::parsesNumbers() {
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(double, value);
    const auto parsed = NumberText(separator).textToNumber(text);
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, value);
}

void TestNumberText::rejectsNonNumbers_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    const QChar it(u','), en(u'.');
    QTest::newRow("empty") << it << "";
    QTest::newRow("one blank") << it << " ";
    QTest::newRow("lone minus") << it << "-";
    QTest::newRow("letters") << it << "abc";
    QTest::newRow("lone separator") << it << ",";
    QTest::newRow("two separators") << it << "1,2,3";
    QTest::newRow("other separator under it") << it << "40.5";
    QTest::newRow("comma under en") << en << "40,5";
    QTest::newRow("inner blank") << it << "4 0";
    QTest::newRow("plus sign") << it << "+5";
    QTest::newRow("exponent") << en << "1e3";
    QTest::newRow("minus after blank inside") << it << "- 5";
    QTest::newRow("trailing letter") << it << "12a";
}

void TestNumberText::rejectsNonNumbers() {
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QVERIFY(!NumberText(separator).textToNumber(text).has_value());
}

void TestNumberText::formatsPatterns_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<QString>("italian");
    QTest::addColumn<QString>("english");
    QTest::newRow("40 one decimal") << 40.0 << Pattern::OneDecimal << "40,0"
                                    << "40.0";
    QTest::newRow("40 sparse") << 40.0 << Pattern::Sparse << "40,"
                               << "40.";
    QTest::newRow("0 one decimal") << 0.0 << Pattern::OneDecimal << "0,0"
                                   << "0.0";
    QTest::newRow("0 two decimals") << 0.0 << Pattern::TwoDecimals << "0,00"
                                    << "0.00";
    QTest::newRow("0 sparse") << 0.0 << Pattern::Sparse << ","
                              << ".";
    QTest::newRow("surface radius") << 4.92377351457415 << Pattern::TwoDecimals << "4,92"
                                    << "4.92";
    QTest::newRow("surface volume") << 49.99999999999984 << Pattern::TwoDecimals << "50,00"
                                    << "50.00";
    QTest::newRow("12.25 half up") << 12.25 << Pattern::OneDecimal << "12,3"
                                   << "12.3";
    QTest::newRow("2.675 by its 15 digits") << 2.675 << Pattern::TwoDecimals << "2,68"
                                            << "2.68";
    QTest::newRow("12345.678") << 12345.678 << Pattern::OneDecimal << "12345,7"
                               << "12345.7";
    QTest::newRow("-2.5") << -2.5 << Pattern::OneDecimal << "-2,5"
                          << "-2.5";
    QTest::newRow("half away from zero, negative") << -0.25 << Pattern::OneDecimal << "-0,3"
                                                   << "-0.3";
    QTest::newRow("carry into the whole part") << 9.96 << Pattern::OneDecimal << "10,0"
                                               << "10.0";
    QTest::newRow("sparse with decimal") << 12.34 << Pattern::Sparse << "12,3"
                                         << "12.3";
    QTest::newRow("sparse below one") << 0.5 << Pattern::Sparse << ",5"
                                      << ".5";
    QTest::newRow("negative rounding to zero drops the sign")
        << -0.04 << Pattern::OneDecimal << "0,0"
        << "0.0";
    QTest::newRow("tiny") << 1e-20 << Pattern::TwoDecimals << "0,00"
                          << "0.00";
    QTest::newRow("large") << 123456789012.0 << Pattern::OneDecimal << "123456789012,0"
                           << "123456789012.0";
    QTest::newRow("half the last place, nothing before it, rounds up to it")
        << 0.005 << Pattern::TwoDecimals << "0,01"
        << "0.01";
    QTest::newRow("a carry that adds a whole digit") << 999.995 << Pattern::TwoDecimals << "1000,00"
                                                     << "1000.00";
    QTest::newRow("more whole digits than the 15 significant")
        << 1e20 << Pattern::OneDecimal << "100000000000000000000,0"
        << "100000000000000000000.0";
}

void TestNumberText::formatsPatterns() {
    QFETCH(double, value);
    QFETCH(Pattern, pattern);
    QFETCH(QString, italian);
    QFETCH(QString, english);
    QCOMPARE(NumberText(u',').formatPattern(value, pattern), italian);
    QCOMPARE(NumberText(u'.').formatPattern(value, pattern), english);
}

void TestNumberText::nonFiniteValuesGiveShortTexts() {
    const NumberText nt(u',');
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(nt.formatPattern(inf, Pattern::OneDecimal), QString("∞"));
    QCOMPARE(nt.formatPattern(-inf, Pattern::TwoDecimals), QString("-∞"));
    QCOMPARE(nt.formatPattern(std::nan(""), Pattern::OneDecimal), QString());
}

void TestNumberText::formattedTextReadsBack() {
    for (QChar sep : {QChar(u','), QChar(u'.')}) {
        const NumberText nt(sep);
        for (double v : {0.0, 1.0, 12.3, 40.0, -2.5, 1025.0}) {
            const QString shown = nt.formatPattern(v, Pattern::OneDecimal);
            QCOMPARE(nt.textToNumber(shown).value(), v);
            if (v != 0) // "####.#" shows zero as a lone separator, which reads as no number
                QCOMPARE(nt.textToNumber(nt.formatPattern(v, Pattern::Sparse)).value(), v);
        }
    }
}

void TestNumberText::blankLedAndIntegerText() {
    QCOMPARE(blankLedText(1), QString(" 1"));
    QCOMPARE(blankLedText(1025), QString(" 1025"));
    QCOMPARE(blankLedText(1000), QString(" 1000"));
    QCOMPARE(blankLedText(-3), QString("-3"));
    QCOMPARE(integerText(1), QString("1"));
    QCOMPARE(integerText(0), QString("0"));
    QCOMPARE(integerText(-12), QString("-12"));
}

void TestNumberText::wholeOrOneDecimal_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole: its digits, no separator") << 1025.0 << "1025";
    QTest::newRow("whole and negative") << -3.0 << "-3";
    QTest::newRow("a fraction: one decimal") << 1012.5 << "1012,5";
    QTest::newRow("too large for whole digits") << 2e9 << "2000000000,0";
}

void TestNumberText::wholeOrOneDecimal() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(u',').wholeOrOneDecimal(value), text);
}

void TestNumberText::roundsToLongHalfToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("4480") << 4480.0 << 4480;
    QTest::newRow("492.5 to even below") << 492.5 << 492;
    QTest::newRow("493.5 to even above") << 493.5 << 494;
    QTest::newRow("1712.3") << 1712.3 << 1712;
    QTest::newRow("negative half") << -2.5 << -2;
    QTest::newRow("12.3 m as position") << 12.3 * 100 + 480 << 1710;
}

void TestNumberText::roundsToLongHalfToEven() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(roundToLong(value), rounded);
}

void TestNumberText::convertsToSingle() {
    QCOMPARE(double(toSingle(3330.1)), 3330.10009765625);
    QCOMPARE(double(toSingle(16777216.0)), 16777216.0);
    QCOMPARE(double(toSingle(16777217.0)), 16777216.0);
    QCOMPARE(double(toSingle(4480.0)), 4480.0);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
