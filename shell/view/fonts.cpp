// Font mapping and the substitutes for faces that a Linux desktop does not have.
#include "fonts.h"

#include "program.h"

#include <QtMath>

namespace shell {

namespace {

QFont baseFont(const Font& font) {
    QFont f(font.face);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

QFont widgetFont(const Font& font) {
    QFont f = baseFont(font);
    f.setPixelSize(qMax(1, qRound(font.size * 96.0 / 72.0)));
    return f;
}

QFont canvasFont(const Font& font) {
    QFont f = baseFont(font);
    f.setPixelSize(qMax(1, qRound(font.size * 20.0)));
    return f;
}

void installFontSubstitutes() {
    // Liberation Sans has Arial's metrics, so every caption fits the box its table gives it;
    // it is also the nearest scalable face to MS Sans Serif.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}

} // namespace shell
