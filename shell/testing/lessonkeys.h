// Checks a lesson's keys against what it makes afresh: while a key stays the same, the graph kept
// with its moving parts set anew, and the table kept, are exactly the lesson's own.
#pragma once

#include "shell/model/lesson.h"

#include <QStringList>
#include <QTest>

namespace shelltest {

// Everything a graph holds, written out, so that two graphs compare whole.
inline QString written(const shell::Graph& g) {
    QString out;
    const auto point = [&out](const QPointF& p) {
        out += QString::number(p.x(), 'g', 17) + u' ' + QString::number(p.y(), 'g', 17) + u';';
    };
    const auto axis = [&out](const shell::GraphAxis& a) {
        out += QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(a.title)
                   .arg(a.from, 0, 'g', 17)
                   .arg(a.to, 0, 'g', 17)
                   .arg(a.exact)
                   .arg(a.perLeftUnit);
    };
    out += g.title + u'\n' + g.decimalSeparator + u'\n';
    axis(g.x);
    axis(g.left);
    if (g.right)
        axis(*g.right);
    for (const shell::GraphCurve& c : g.curves) {
        out += QStringLiteral("curve %1 %2 %3: ").arg(c.name).arg(c.style).arg(int(c.side));
        for (const QPointF& p : c.points)
            point(p);
        out += u'\n';
    }
    for (const auto* marks : {&g.marks, &g.live})
        for (const shell::GraphMark& m : *marks) {
            out += QStringLiteral("mark %1 %2 %3 ").arg(m.label).arg(m.style).arg(int(m.side));
            point(m.at);
            out += u'\n';
        }
    out += QStringLiteral("live %1\n")
               .arg(g.liveX ? QString::number(*g.liveX, 'g', 17) : QStringLiteral("-"));
    return out + g.readout;
}

// "ticks:N" as N steps of one tick each.
inline QStringList oneTickASteps(const QStringList& script) {
    QStringList steps;
    for (const QString& step : script)
        if (step.startsWith(u"ticks:"))
            for (int i = 0; i < step.section(u':', 1).toInt(); ++i)
                steps << QStringLiteral("ticks:1");
        else
            steps << step;
    return steps;
}

// Takes each of `steps` through `perform`, checking the lesson's keys after each.
template <typename Perform>
void checkLessonKeys(shell::Lesson& lesson, const QStringList& steps, Perform perform) {
    shell::Graph kept = lesson.graph();
    QByteArray graphKey = lesson.graphKey();
    shell::ValueTable table = lesson.table();
    QByteArray tableKey = lesson.tableKey();
    QVERIFY(!graphKey.isEmpty() && !tableKey.isEmpty());
    for (const QString& step : steps) {
        perform(step);
        if (lesson.graphKey() == graphKey) {
            lesson.setLive(kept);
            QCOMPARE(written(kept), written(lesson.graph()));
        } else {
            kept = lesson.graph();
            graphKey = lesson.graphKey();
        }
        if (lesson.tableKey() == tableKey) {
            QVERIFY2(table == lesson.table(), qPrintable(step));
        } else {
            table = lesson.table();
            tableKey = lesson.tableKey();
        }
    }
}

} // namespace shelltest
