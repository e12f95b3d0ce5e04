// The texts of the tables and models, written in Italian and marked for the translations with
// QT_TRANSLATE_NOOP(context, text), in the programs' language: the installed translation's, or
// the Italian as written where there is none.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace shell {

inline QString translated(const char* context, const char* italian) {
    return italian ? QCoreApplication::translate(context, italian) : QString();
}

} // namespace shell
