// Seeded random user actions for driving a window model: the generator, the texts a user might
// type, the log of what was done and the report that names the seed and every action up to a
// fault, so that a failure can be replayed.
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <random>

namespace testsupport {

// The rows of a random-action test of a window that shows numbers: each seed under a comma or a
// point as the decimal separator.
inline void addSeparatorAndSeedRows() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("comma, seed 1") << QChar(u',') << 1u;
    QTest::newRow("comma, seed 20240611") << QChar(u',') << 20240611u;
    QTest::newRow("point, seed 7") << QChar(u'.') << 7u;
}

class RandomActions {
public:
    explicit RandomActions(std::uint32_t seed) : seed_(seed), engine_(seed) {}

    // A whole number from 0 to n - 1, the same for a seed on every platform.
    int below(int n) { return int(engine_() % std::uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class List> const auto& oneOf(const List& list) {
        return list[below(int(std::size(list)))];
    }

    // What a user might type into a number box: digits, signs, both separators, blanks, huge and
    // tiny numbers, the limits of what the programs take, and nothing at all.
    QString typedText() {
        switch (below(5)) {
        case 0:
            return QString();
        case 1:
            return characters();
        case 2:
            return plainNumber();
        default:
            return extreme();
        }
    }

    void log(const QString& action) { actions_ << action; }
    int count() const { return int(actions_.size()); }

    // The seed, the fault and the numbered actions that led to it.
    QString report(const QString& fault) const {
        QString text = QStringLiteral("seed %1: %2 after %3 actions:")
                           .arg(seed_)
                           .arg(fault)
                           .arg(actions_.size());
        for (qsizetype i = 0; i < actions_.size(); ++i)
            text += QStringLiteral("\n  %1. %2").arg(i + 1).arg(actions_[i]);
        return text;
    }

private:
    QString characters() {
        static const QString alphabet = QStringLiteral("0123456789-+,. ");
        QString text;
        for (int n = below(9); n > 0; --n)
            text += alphabet[below(int(alphabet.size()))];
        return text;
    }
    QString plainNumber() {
        QString text = QString::number(below(3000));
        if (chance(30))
            text = QStringLiteral("-") + text;
        if (chance(40))
            text += QLatin1Char(chance(50) ? ',' : '.') + QString::number(below(1000));
        if (chance(10))
            text = QStringLiteral(" ") + text + QStringLiteral(" ");
        return text;
    }
    QString extreme() {
        static const QStringList extremes = {
            QStringLiteral("1") + QString(300, u'0'),
            QString(400, u'9'),
            QStringLiteral("-17") + QString(307, u'0'),
            QStringLiteral("0,") + QString(300, u'0') + QStringLiteral("1"),
            QStringLiteral("0.") + QString(330, u'0') + QStringLiteral("1"),
            QStringLiteral("100000"),
            QStringLiteral("-100000"),
            QStringLiteral("100000,01"),
            QStringLiteral("-100000.01"),
            QStringLiteral("99999,99"),
            QStringLiteral("-99999.99"),
            QStringLiteral("-1019,367991845056"),
            QStringLiteral("1e5"),
            QStringLiteral(" 1025 "),
            QStringLiteral("-"),
            QStringLiteral(","),
            QStringLiteral("."),
            QStringLiteral("0"),
            QStringLiteral("-0"),
            QStringLiteral("1"),
            QStringLiteral("40"),
            QStringLiteral("41"),
            QStringLiteral("0,05"),
            QStringLiteral("39,95"),
            QStringLiteral("12,34"),
        };
        return oneOf(extremes);
    }

    std::uint32_t seed_;
    std::mt19937 engine_;
    QStringList actions_;
};

} // namespace testsupport
