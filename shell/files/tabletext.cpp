// Writing a table of values as tab-separated text, HTML and CSV.
#include "tabletext.h"

#include "shell/model/numbertext.h"

#include <QRegularExpression>

namespace shell {

namespace {

// A row's texts with the numbers' separator turned into `decimalSeparator` and their leading
// blank dropped, so that a spreadsheet reads them as numbers.
QStringList exportedRow(const ValueTable& table, const QStringList& row, QChar decimalSeparator) {
    QStringList fields;
    for (const QString& text : row) {
        if (!isNumberText(text, table.decimalSeparator)) {
            fields << text;
            continue;
        }
        QString number = text.trimmed();
        number.replace(table.decimalSeparator, decimalSeparator);
        fields << number;
    }
    return fields;
}

QString csvField(QString text, QChar fieldSeparator) {
    static const QRegularExpression needsQuotes(QStringLiteral("[\"\\r\\n]"));
    if (!text.contains(fieldSeparator) && !text.contains(needsQuotes))
        return text;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

// Tabs and line breaks inside a field would split it.
QString tabField(QString text) {
    return text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
}

} // namespace

// As a value box's text reads: digits with at most one separator, maybe a sign, maybe the blank
// that leads a whole number.
bool isNumberText(const QString& text, QChar separator) {
    return NumberText(separator).textToNumber(text).has_value();
}

QChar csvFieldSeparator(QChar decimalSeparator) {
    return decimalSeparator == u',' ? u';' : u',';
}

QString tabSeparatedText(const ValueTable& table, QChar decimalSeparator) {
    QString text;
    const auto addLine = [&text](const QStringList& fields) {
        QStringList cleaned;
        for (const QString& f : fields)
            cleaned << tabField(f);
        text += cleaned.join(u'\t') + u'\n';
    };
    addLine(table.headers);
    for (const QStringList& row : table.rows)
        addLine(exportedRow(table, row, decimalSeparator));
    return text;
}

QString htmlTable(const ValueTable& table, QChar decimalSeparator) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<tr>");
    for (const QString& header : table.headers)
        html += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    for (const QStringList& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const QString& field : exportedRow(table, row, decimalSeparator))
            html += QStringLiteral("<td>%1</td>").arg(field.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString csvText(const ValueTable& table, QChar decimalSeparator) {
    const QChar separator = csvFieldSeparator(decimalSeparator);
    QString text;
    const auto addLine = [&](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << csvField(f, separator);
        text += quoted.join(separator) + QStringLiteral("\r\n");
    };
    addLine(table.headers);
    for (const QStringList& row : table.rows)
        addLine(exportedRow(table, row, decimalSeparator));
    return text;
}

} // namespace shell
