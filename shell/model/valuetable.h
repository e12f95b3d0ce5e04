// A table of values as a program's model writes it: a title, the column headers with their
// units, and rows of texts written as the window's boxes write them, with the decimal separator
// that those numbers carry.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace shell {

struct ValueTable {
    QString title;
    QStringList headers;
    std::vector<QStringList> rows; // as many texts as headers each
    QChar decimalSeparator = u'.'; // the one the numbers of the rows are written with
    bool operator==(const ValueTable&) const = default;
};

} // namespace shell
