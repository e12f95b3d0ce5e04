// The units and symbols of the tables of the forms made so far, and their words.
#include "spokenwords.h"

#include "controltable.h"
#include "translated.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace shell {

namespace {

// A unit or symbol as written, and its words as a table gives them: in Italian, with the context
// of their translations, so that they are said in the language of the moment.
struct Word {
    QString symbol;
    const char* context;
    const char* said;
    QString words() const { return translated(context, said); }
};
using Words = std::vector<Word>;

// One list for the whole run, built on the first call: what each form teaches stays and adds up.
Words& knownUnits() {
    static Words units;
    return units;
}

Words& knownSymbols() {
    static Words symbols;
    return symbols;
}

void learn(Words& known, const char* context,
           const std::vector<std::pair<const char*, const char*>>& given) {
    for (const auto& [written, said] : given) {
        const QString symbol = QString::fromUtf8(written);
        const bool isKnown = std::any_of(known.begin(), known.end(),
                                         [&](const Word& word) { return word.symbol == symbol; });
        if (!isKnown)
            known.push_back({symbol, context, said});
    }
}

} // namespace

void learnSpokenWords(const FormTable& table) {
    learn(knownUnits(), table.context, table.spokenUnits);
    learn(knownSymbols(), table.context, table.spokenSymbols);
}

QString unitWords(const QString& unit) {
    for (const Word& word : knownUnits())
        if (unit == word.symbol)
            return word.words();
    return {};
}

QString unitAlternatives() {
    QStringList units;
    for (const auto& word : knownUnits())
        units << QRegularExpression::escape(word.symbol);
    std::stable_sort(units.begin(), units.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return units.join(u'|');
}

QString symbolsInWords(QString text) {
    for (const Word& word : knownSymbols())
        text.replace(word.symbol, word.words());
    return text;
}

} // namespace shell
