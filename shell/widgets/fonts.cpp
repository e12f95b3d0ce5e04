// Font mapping and the substitutes for faces that the desktop does not have.
#include "fonts.h"

#include <QStringList>
#include <QtMath>

#include <cmath>

namespace shell {

namespace {

#ifdef Q_OS_WIN
// Windows draws with its own faces: Arial, and for MS Sans Serif, a bitmap face that cannot be
// scaled, its scalable twin Microsoft Sans Serif. Liberation Sans, with Arial's metrics, stands
// in only where they are missing.
QStringList facesFor(const QString& face) {
    if (face == u"Arial")
        return {face, QStringLiteral("Liberation Sans")};
    if (face == u"MS Sans Serif")
        return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")};
    return {face};
}
#else
// Liberation Sans has Arial's metrics, so every caption fits the box its table gives it; it is
// also the nearest scalable face to MS Sans Serif. Naming it first spares Qt a search through
// the desktop's fonts for faces that a Linux desktop does not have.
QStringList facesFor(const QString& face) {
    if (face == u"Arial" || face == u"MS Sans Serif")
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), face};
    return {face};
}
#endif

QFont baseFont(const Font& font) {
    QFont f;
    f.setFamilies(facesFor(font.face));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

// Pixel sizes are whole: at 100 % the tables' sizes give whole pixels (14.25 points are 19); a
// zoom that falls between two sizes takes the smaller one, so that every text still fits the box
// the table made for it.
QFont widgetFont(const Font& font, double scale) {
    QFont f = baseFont(font);
    const int normal = qRound(font.size * 96.0 / 72.0);
    f.setPixelSize(qMax(1, int(std::floor(normal * scale + 1e-9))));
    return f;
}

void installFontSubstitutes() {
    for (const QString& face : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")}) {
        QStringList faces = facesFor(face);
        faces.removeAll(face);
        QFont::insertSubstitutions(face, faces.mid(0, 2));
    }
}

} // namespace shell
