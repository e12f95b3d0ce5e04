// The pauses for dashes, colons and brackets, and keys in words.
#include "spokenpunctuation.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <utility>

namespace shell {

QString punctuationInWords(const QString& text) {
    // A dash between blanks, a colon before a blank or at the end, a bracket: each a pause, which
    // joins the blanks and commas around it into one comma. A decimal comma is left alone.
    static const QRegularExpression dash(QStringLiteral("\\s+[-–—]\\s+"));
    static const QRegularExpression colon(QStringLiteral(":(?=\\s|$)"));
    static const QRegularExpression bracket(QStringLiteral("[()\\[\\]]"));
    static const QRegularExpression pause(QStringLiteral("[\\s,]*\x01[\\s,\x01]*"));
    static const QRegularExpression ends(QStringLiteral("^, |, $"));
    QString spoken = text;
    spoken.replace(dash, QStringLiteral("\x01"))
        .replace(colon, QStringLiteral("\x01"))
        .replace(bracket, QStringLiteral("\x01"));
    return spoken.replace(pause, QStringLiteral(", ")).replace(ends, QString());
}

namespace {

// The keys whose names a screen reader would spell or name as punctuation.
constexpr std::pair<Qt::Key, const char*> KeyWords[] = {
    {Qt::Key_Plus, QT_TRANSLATE_NOOP("shell::Keys", "più")},
    {Qt::Key_Minus, QT_TRANSLATE_NOOP("shell::Keys", "meno")},
    {Qt::Key_Equal, QT_TRANSLATE_NOOP("shell::Keys", "uguale")},
    {Qt::Key_Escape, "Esc"},
    {Qt::Key_Menu, "Menu"},
    {Qt::Key_Return, QT_TRANSLATE_NOOP("shell::Keys", "Invio")},
    {Qt::Key_Enter, QT_TRANSLATE_NOOP("shell::Keys", "Invio")},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Space, QT_TRANSLATE_NOOP("shell::Keys", "Spazio")},
    {Qt::Key_Delete, QT_TRANSLATE_NOOP("shell::Keys", "Canc")},
    {Qt::Key_Backspace, "Backspace"},
};

QString keyName(Qt::Key key) {
    for (const auto& [k, words] : KeyWords)
        if (k == key)
            return QCoreApplication::translate("shell::Keys", words);
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

} // namespace

QString keyInWords(const QKeySequence& key) {
    QStringList chords;
    for (int i = 0; i < key.count(); ++i) {
        const QKeyCombination chord = key[i];
        QStringList words;
        const Qt::KeyboardModifiers mods = chord.keyboardModifiers();
        if (mods & Qt::ControlModifier)
            words << QStringLiteral("Ctrl");
        if (mods & Qt::AltModifier)
            words << QStringLiteral("Alt");
        if (mods & Qt::ShiftModifier)
            words << QCoreApplication::translate("shell::Keys", "Maiusc");
        if (mods & Qt::MetaModifier)
            words << QStringLiteral("Meta");
        words << keyName(chord.key());
        chords << words.join(u' ');
    }
    return chords.join(QStringLiteral(", "));
}

} // namespace shell
