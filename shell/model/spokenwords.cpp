// The units and symbols of the tables of the forms made so far, and their words.
#include "spokenwords.h"

#include "controltable.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace shell {

namespace {

using Words = std::vector<std::pair<QString, QString>>;

// One list for the whole run, built on the first call: what each form teaches stays and adds up.
Words& knownUnits() {
    static Words units;
    return units;
}

Words& knownSymbols() {
    static Words symbols;
    return symbols;
}

// The first words given for a symbol win, also over a repeat within the same table. New symbols go
// at the end, so the list keeps the order of learning.
void learn(Words& known, const std::vector<std::pair<const char*, const char*>>& given) {
    for (const auto& [written, said] : given) {
        const QString symbol = QString::fromUtf8(written);
        const bool isKnown = std::any_of(known.begin(), known.end(),
                                         [&](const auto& word) { return word.first == symbol; });
        if (!isKnown)
            known.emplace_back(symbol, QString::fromUtf8(said));
    }
}

} // namespace

void learnSpokenWords(const FormTable& table) {
    learn(knownUnits(), table.spokenUnits);
    learn(knownSymbols(), table.spokenSymbols);
}

QString unitWords(const QString& unit) {
    for (const auto& [symbol, words] : knownUnits())
        if (unit == symbol)
            return words;
    return {};
}

QString unitAlternatives() {
    QStringList units;
    for (const auto& word : knownUnits())
        units << QRegularExpression::escape(word.first);
    // A prefix stays shorter than its longer unit after escaping too, so comparing the escaped
    // texts is enough.
    std::stable_sort(units.begin(), units.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return units.join(u'|');
}

QString symbolsInWords(QString text) {
    // Each symbol works on the text the earlier ones have already changed, so one contained in
    // another must be learned after it.
    for (const auto& [symbol, words] : knownSymbols())
        text.replace(symbol, words);
    return text;
}

} // namespace shell
