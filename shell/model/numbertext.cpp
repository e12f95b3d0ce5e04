// Number text: parsing and formatting of the numbers shown in the boxes.
#include "numbertext.h"

#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace shell {

QChar systemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.front();
}

const NumberText& NumberText::system() {
    static const NumberText desktop(systemDecimalSeparator());
    return desktop;
}

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

// The decimal digits of a magnitude, as 15 significant digits and the power of ten of the first.
struct SignificantDigits {
    char digits[15];  // exactly 15 characters '0'..'9'
    int exponent = 0; // value = 0.d1d2...d15 * 10^(exponent + 1)
};

SignificantDigits significantDigits(double magnitude) {
    // As printf's "%.14e" writes it, d.dddddddddddddde±x, and correctly rounded as that is, but
    // without the locale and the stream: this runs four times on every tick.
    char buffer[40] = {};
#ifdef Q_OS_WASM
    // The browser's C++ library has no to_chars for doubles; its printf rounds as correctly.
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
#else
    std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 14);
#endif
    SignificantDigits result;
    result.digits[0] = buffer[0];
    std::memcpy(result.digits + 1, buffer + 2, 14);
    // "e+x", "e-xx", "e+xxx": a sign, then two or three digits.
    const char* exponent = buffer + 17;
    const bool negative = *exponent++ == '-';
    int power = 0;
    while (*exponent >= '0' && *exponent <= '9')
        power = power * 10 + (*exponent++ - '0');
    result.exponent = negative ? -power : power;
    return result;
}

// The most digits a magnitude's whole number string can take: a double's largest power of ten,
// the decimals and a carry.
constexpr int MostScaledDigits = 309 + 2 + 1;

// Writes the magnitude as a whole-number string of the digits up to `decimals` places after the
// point, rounded half away from zero on the first dropped digit, at least `decimals` + 1 digits
// long; gives their count.
int scaledRoundedDigits(double magnitude, int decimals, char (&out)[MostScaledDigits]) {
    const int shortest = decimals + 1;
    if (magnitude == 0) {
        std::memset(out, '0', shortest);
        return shortest;
    }
    const SignificantDigits sig = significantDigits(magnitude);
    // Position (count of digits kept) of the last kept digit within sig.digits.
    const int kept = sig.exponent + 1 + decimals;
    if (kept < 0) {
        std::memset(out, '0', shortest);
        return shortest;
    }
    // One place in front for a carry out of the first digit.
    char* digits = out + 1;
    const int fromSignificant = std::min(kept, 15);
    std::memcpy(digits, sig.digits, fromSignificant);
    int count = std::max(kept, fromSignificant);
    std::memset(digits + fromSignificant, '0', count - fromSignificant);
    const bool roundUp = kept < 15 && sig.digits[kept] >= '5';
    if (count == 0)
        digits[count++] = '0';
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            *--digits = '1';
            ++count;
        }
    }
    const int padding = std::max(0, shortest - count);
    std::memmove(out + padding, digits, count);
    std::memset(out, '0', padding);
    return count + padding;
}

int decimalsOf(Pattern pattern) {
    return pattern == Pattern::TwoDecimals ? 2 : 1;
}

} // namespace

std::optional<double> NumberText::textToNumber(QStringView text) const {
    QStringView body = trimBlanks(text);
    std::string ascii;
    ascii.reserve(body.size() + 1);
    if (!body.isEmpty() && body.front() == u'-') {
        ascii.push_back('-');
        body = body.mid(1);
    }
    int digitCount = 0;
    int separators = 0;
    for (QChar c : body) {
        if (c >= u'0' && c <= u'9') {
            ascii.push_back(char(c.unicode()));
            ++digitCount;
        } else if (c == separator_ && separators == 0) {
            ascii.push_back('.');
            ++separators;
        } else {
            return std::nullopt;
        }
    }
    if (digitCount == 0)
        return std::nullopt;
    double value = 0;
#ifdef Q_OS_WASM
    // Nor from_chars: strtod reads the same digits, the browser's C locale having a point.
    char* end = nullptr;
    errno = 0;
    value = std::strtod(ascii.c_str(), &end);
    if (errno == ERANGE || end != ascii.data() + ascii.size())
        return std::nullopt;
#else
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
#endif
    return value;
}

QString NumberText::formatPattern(double value, Pattern pattern) const {
    if (std::isnan(value))
        return QString();
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
    const int decimals = decimalsOf(pattern);
    char digits[MostScaledDigits];
    const int count = scaledRoundedDigits(std::fabs(value), decimals, digits);
    const int wholeEnd = count - decimals;
    int firstWhole = 0;
    while (firstWhole < wholeEnd && digits[firstWhole] == '0')
        ++firstWhole;
    const bool wholeIsZero = firstWhole == wholeEnd;
    const bool fractionIsZero =
        std::all_of(digits + wholeEnd, digits + count, [](char digit) { return digit == '0'; });

    // A negative value that rounds to nothing but zeros is shown without its sign.
    const bool sign = value < 0 && !(wholeIsZero && fractionIsZero);
    const bool leadingZero = wholeIsZero && pattern != Pattern::Sparse;
    const bool fraction = pattern != Pattern::Sparse || !fractionIsZero;
    QString text(qsizetype(sign) + (wholeEnd - firstWhole) + qsizetype(leadingZero) + 1 +
                     (fraction ? decimals : 0),
                 Qt::Uninitialized);
    QChar* at = text.data();
    if (sign)
        *at++ = u'-';
    for (int i = firstWhole; i < wholeEnd; ++i)
        *at++ = QLatin1Char(digits[i]);
    if (leadingZero)
        *at++ = u'0';
    *at++ = separator_;
    if (fraction)
        for (int i = wholeEnd; i < count; ++i)
            *at++ = QLatin1Char(digits[i]);
    return text;
}

QString NumberText::wholeOrOneDecimal(double value) const {
    if (value == std::round(value) && std::abs(value) < 1e9)
        return QString::number(qint64(value));
    return formatPattern(value, Pattern::OneDecimal);
}

QString blankLedText(double wholeNumber) {
    const double magnitude = std::fabs(wholeNumber);
    QString digits = QString::number(magnitude, 'f', 0);
    return (wholeNumber < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

QString integerText(std::int16_t value) {
    return QString::number(value);
}

std::int32_t roundToLong(double value) {
    return std::int32_t(std::nearbyint(value));
}

float toSingle(double value) {
    return static_cast<float>(value);
}

} // namespace shell
