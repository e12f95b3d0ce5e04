// Composing the worksheet's page: the heading, the window drawn by its widgets, the graph drawn
// by its painter, the table of values; and saving it.
#include "handout.h"

#include "handouttable.h"
#include "programtitle.h"
#include "savefile.h"
#include "windowpictures.h"

#include "shell/graph/graphpainter.h"
#include "shell/model/controltable.h"
#include "shell/model/lesson.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

// The page's units: dots of 1/1200 inch, fine enough for the window's few bitmaps.
constexpr int DotsPerInch = 1200;
constexpr double DotsPerPoint = DotsPerInch / 72.0;
constexpr double DotsPerPixel = DotsPerInch / 96.0; // a pixel of the windows at 100 %
constexpr double MarginMm = 12;

// Shares of the page's height between the margins.
constexpr double MostForWindow = 0.30;
constexpr double LeastForGraph = 0.30;
constexpr double Gap = 0.018;

// The graph's texts never under this share of their size at 100 %.
constexpr double SmallestGraphScale = 0.8;

// Text sizes in points.
constexpr double TitlePoints = 18;
constexpr double SubtitlePoints = 11;
constexpr double CaptionPoints = 10;
constexpr double LargestTablePoints = 9;
constexpr double SmallestTablePoints = 5.5;

QFont pageFont(double points, bool bold = false) {
    QFont font = widgetFont(fonts::arial(12, bold));
    font.setPixelSize(int(std::lround(points * DotsPerPoint)));
    return font;
}

// The date in the programs' language, its month in words: "2 gennaio 2027, ore 22:41".
QString handoutDate(const QDateTime& when) {
    //: the locale whose month names the handout's date is written with
    const QLocale language(QCoreApplication::translate("shell::Handout", "it_IT"));
    return language.toString(
        when, QCoreApplication::translate("shell::Handout", "d MMMM yyyy, 'ore' HH:mm"));
}

// The program's name, "Scheda della lezione" under it and the date at the right, over a rule;
// gives the height it takes.
double drawHeading(QPainter& p, const QString& program, const QDateTime& when, double width) {
    const QFont title = pageFont(TitlePoints, true);
    const QFont subtitle = pageFont(SubtitlePoints);
    const double titleHeight = QFontMetricsF(title).height();
    const double subtitleHeight = QFontMetricsF(subtitle).height();
    p.setPen(Qt::black);
    p.setFont(title);
    p.drawText(QRectF(0, 0, width, titleHeight), Qt::AlignLeft | Qt::AlignVCenter, program);
    p.setFont(subtitle);
    p.drawText(QRectF(0, 0, width, titleHeight), Qt::AlignRight | Qt::AlignVCenter,
               handoutDate(when));
    p.drawText(QRectF(0, titleHeight, width, subtitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("shell::Handout", "Scheda della lezione"));
    const double rule = titleHeight + subtitleHeight + subtitleHeight / 3;
    QPen pen(Qt::black);
    pen.setWidthF(DotsPerPoint);
    p.setPen(pen);
    p.drawLine(QPointF(0, rule), QPointF(width, rule));
    return rule;
}

// A caption over a part of the page, from `left`; gives the height it takes.
double drawCaption(QPainter& p, const QString& text, double left, double top, double width) {
    const QFont font = pageFont(CaptionPoints, true);
    const double height = QFontMetricsF(font).height() * 1.3;
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(QRectF(left, top, width - left, height),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return height;
}

double captionHeight() {
    return QFontMetricsF(pageFont(CaptionPoints, true)).height() * 1.3;
}

// The window's client area as its widgets draw it, scaled into the largest rectangle of its
// shape that `room` holds, centred; gives the height it takes.
double drawWindow(QPainter& p, FormWindow& window, const QRectF& room) {
    window.flushFrame();
    QWidget& content = *window.content();
    const QSizeF size = content.size();
    if (size.isEmpty())
        return 0;
    const PictureTexts asApplied(window);
    const double scale = std::min(room.width() / size.width(), room.height() / size.height());
    const QSizeF shown = size * scale;
    const QPointF at(room.left() + (room.width() - shown.width()) / 2, room.top());
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    content.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    p.restore();
    QPen frame(QColor(0x60, 0x60, 0x60));
    frame.setWidthF(DotsPerPoint / 2);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at, shown));
    return shown.height();
}

// The graph as its window draws it, over the page's width and at most `height`; gives the
// height it takes.
double drawGraph(QPainter& p, const Graph& graph, double top, double width, double height) {
    const double base = GraphBaseSize.width() * DotsPerPixel;
    const double shownHeight =
        std::min(height, width * GraphBaseSize.height() / double(GraphBaseSize.width()));
    const double bySize =
        std::min(width / base, shownHeight / (GraphBaseSize.height() * DotsPerPixel));
    const double scale = std::max(bySize, SmallestGraphScale) * DotsPerPixel;
    paintGraph(p, graph, QRectF(0, top, width, shownHeight), scale);
    return shownHeight;
}

void drawPage(QPainter& p, FormWindow& window, Lesson* lesson, const QDateTime& when, QSizeF page) {
    const double gap = Gap * page.height();
    double y = drawHeading(p, programTitle(window), when, page.width()) + gap;
    y += drawWindow(p, window, QRectF(0, y, page.width(), MostForWindow * page.height())) + gap;
    if (!lesson)
        return;
    const ValueTable table = lesson->table();
    const double left = page.height() - y;
    const double tableRoom = left - LeastForGraph * page.height() - gap - captionHeight();
    const TableLayout layout = layTable(table, QSizeF(page.width(), tableRoom), DotsPerPoint,
                                        LargestTablePoints, SmallestTablePoints);
    const double tableHeight = captionHeight() + layout.size().height();
    y += drawGraph(p, lesson->graph(), y, page.width(), left - tableHeight - gap) + gap;
    const double tableLeft = std::max(0.0, (page.width() - layout.size().width()) / 2);
    y += drawCaption(p, table.title, tableLeft, y, page.width());
    drawTable(p, table, layout, QPointF(tableLeft, y));
}

} // namespace

QByteArray handoutPdf(FormWindow& window, Lesson* lesson, const QDateTime& when) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString program = programTitle(window);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(DotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                         QPageLayout::Millimeter));
        writer.setTitle(program +
                        QCoreApplication::translate("shell::Handout", " – Scheda della lezione"));
        writer.setCreator(program);
        QPainter painter(&writer);
        drawPage(painter, window, lesson, when, QSizeF(writer.width(), writer.height()));
    }
    return bytes;
}

void saveHandout(FormWindow& window, Lesson* lesson) {
    saveWithDialog(
        &window,
        {QCoreApplication::translate("shell::Handout", "Salva scheda PDF"),
         programTitle(window) + QCoreApplication::translate("shell::Handout", " - scheda.pdf"),
         QCoreApplication::translate("shell::Handout", "Documento PDF (*.pdf)"),
         QStringLiteral("pdf")},
        handoutPdf(window, lesson, QDateTime::currentDateTime()));
}

} // namespace shell
