// A table of values as text for other programs: tab-separated with a header row for the
// clipboard, an HTML table beside it for word processors, and CSV for a file. Numbers carry the
// desktop's decimal separator, whatever separator the window writes them with.
#pragma once

#include "shell/model/valuetable.h"

#include <QString>

namespace shell {

// Whether a text of a table is one of its numbers, written with `separator` (a leading blank and
// a minus sign allowed).
bool isNumberText(const QString& text, QChar separator);

// The field separator of a CSV file where numbers carry `decimalSeparator`: ";" beside a decimal
// comma, as Italian spreadsheets expect, "," otherwise.
QChar csvFieldSeparator(QChar decimalSeparator);

// Header row and rows, fields between tabs, lines ended by "\n".
QString tabSeparatedText(const ValueTable& table, QChar decimalSeparator);
// The same as one HTML table with its header cells.
QString htmlTable(const ValueTable& table, QChar decimalSeparator);
// Header row and rows as CSV (RFC 4180: lines ended by CR LF, a field with the separator, a quote
// or a line break in quotes); the caller writes it in UTF-8.
QString csvText(const ValueTable& table, QChar decimalSeparator);

} // namespace shell
