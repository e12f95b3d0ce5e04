// The lesson's worksheet for the students: one A4 page in Italian with the program's name, the
// date, the main window's picture, the graph and the table of values as the lesson left them, as
// a PDF that prints sharp: its texts, its table, its graph and the window's own controls and
// shapes are drawn on the page as lines and letters, not as pixels.
#pragma once

#include <QByteArray>
#include <QDateTime>

namespace shell {

class FormWindow;
class Lesson;

// The page of `window` and its `lesson` (nullptr for a window without a graph or a table: the
// page then holds the window alone), dated `when`, as the bytes of a PDF file.
QByteArray handoutPdf(FormWindow& window, Lesson* lesson, const QDateTime& when);

// Asks where to save the worksheet ("Corvalen - scheda.pdf"), as the pictures and tables are
// saved: asking before replacing a file, never half written.
void saveHandout(FormWindow& window, Lesson* lesson);

} // namespace shell
