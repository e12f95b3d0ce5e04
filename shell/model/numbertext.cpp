// Number text: parsing and formatting of the numbers shown in the boxes.
#include "numbertext.h"

#include <QLocale>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
    std::string digits; // exactly 15 characters '0'..'9'
    int exponent = 0;   // value = 0.d1d2...d15 * 10^(exponent + 1)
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
    result.digits.push_back(buffer[0]);
    result.digits.append(buffer + 2, 14);
    result.exponent = std::atoi(buffer + 17);
    return result;
}

// The magnitude as a whole-number string of the digits up to `decimals` places after the point,
// rounded half away from zero on the first dropped digit.
std::string scaledRoundedDigits(double magnitude, int decimals) {
    if (magnitude == 0)
        return std::string(decimals + 1, '0');
    const SignificantDigits sig = significantDigits(magnitude);
    // Position (count of digits kept) of the last kept digit within sig.digits.
    const int kept = sig.exponent + 1 + decimals;
    if (kept < 0)
        return std::string(decimals + 1, '0');
    std::string digits = sig.digits.substr(0, std::min<std::size_t>(kept, 15));
    digits.append(std::max(0, kept - 15), '0');
    const bool roundUp = kept < 15 && sig.digits[kept] >= '5';
    if (digits.empty())
        digits.push_back('0');
    if (roundUp) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    if (int(digits.size()) < decimals + 1)
        digits = std::string(decimals + 1 - digits.size(), '0') + digits;
    return digits;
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
    const std::string digits = scaledRoundedDigits(std::fabs(value), decimals);
    const std::string whole = digits.substr(0, digits.size() - decimals);
    const std::string fraction = digits.substr(digits.size() - decimals);

    // A negative value that rounds to nothing but zeros is shown without its sign.
    QString text;
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos)
        text += u'-';
    const bool wholeIsZero = whole.find_first_not_of('0') == std::string::npos;
    if (!wholeIsZero)
        text += QString::fromLatin1(whole.substr(whole.find_first_not_of('0')));
    else if (pattern != Pattern::Sparse)
        text += u'0';
    text += separator_;
    if (pattern != Pattern::Sparse || fraction != "0")
        text += QString::fromLatin1(fraction);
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
