// Conversions between the programs' numbers and the texts of their boxes. Every text follows one
// decimal separator, read once from the desktop and handed in, so a test can run either.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace shell {

// The three display patterns of the value boxes.
enum class Pattern {
    TwoDecimals, // "###0.00": 4,92  50,00  0,00
    OneDecimal,  // "###0.0":  40,0  0,0  12,3
    Sparse,      // "####.#":  40,   ,5   12,3
};

// Reads the decimal separator of the desktop's regional settings (LANG, LC_NUMERIC; on Windows
// the user's regional settings).
QChar systemDecimalSeparator();

class NumberText {
public:
    explicit NumberText(QChar decimalSeparator) : separator_(decimalSeparator) {}
    // The desktop's separator, read on the first call and kept for the life of the program.
    static const NumberText& system();

    QChar separator() const { return separator_; }

    // Blanks around, an optional leading '-', digits with at most one separator and at least one
    // digit. Anything else gives no value.
    std::optional<double> textToNumber(QStringView text) const;

    // 15 significant digits, then rounded half away from zero to the pattern's decimals.
    QString formatPattern(double value, Pattern pattern) const;
    // A whole number as its digits ("1025"), any other with one decimal ("1012,5").
    QString wholeOrOneDecimal(double value) const;

private:
    QChar separator_;
};

// A blank, then the digits of a whole number; the minus sign takes the blank's place.
QString blankLedText(double wholeNumber);
// The digits of a 16-bit integer, with a leading '-' when negative.
QString integerText(std::int16_t value);
// The nearest 32-bit integer, halves to the even neighbour.
std::int32_t roundToLong(double value);
// The nearest 32-bit float, ties to even.
float toSingle(double value);

} // namespace shell
