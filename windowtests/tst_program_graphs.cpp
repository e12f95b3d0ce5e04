// Each program's graph as its model gives it, with each of its choices, laid out at 100 %: every
// tick's text at its tick, every curve, mark and live point against the axis it names, or every
// entry of a scale at its value.
#include "programforms.h"

#include "shell/graph/tests/graphplaces.h"

#include "shell/model/form.h"
#include "shell/model/lesson.h"
#include "shell/widgets/fonts.h"

#include <QTest>

using namespace graphplaces;

// Checks the graphs that the programs' lessons return, without opening a window. The data method
// opens each program once to learn its graph options and writes rows of plain indices; the test
// method opens the program afresh from those indices, so no row sees an option set by another. It
// then lays the graph out, records the drawing and has the graphplaces helpers compare the two. A
// helper answers with an empty text when all is in place, otherwise with the failure message.
class TestProgramGraphs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }
    void graphPutsEachValueInItsPlace_data();
    void graphPutsEachValueInItsPlace();
};

namespace {

std::unique_ptr<shell::Form> openProgram(std::size_t program) {
    std::unique_ptr<shell::Form> form = demo::programForms()[program].mainForm();
    form->load();
    return form;
}

} // namespace

void TestProgramGraphs::graphPutsEachValueInItsPlace_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("option"); // -1: the graph as it first opens
    QTest::addColumn<int>("value");
    const std::vector<demo::ProgramForms> programs = demo::programForms();
    for (std::size_t p = 0; p < programs.size(); ++p) {
        QTest::addRow("%s as it opens", programs[p].name) << int(p) << -1 << 0;
        const std::unique_ptr<shell::Form> form = openProgram(p);
        const std::unique_ptr<shell::Lesson> lesson = form->makeLesson();
        // A failure here leaves the data method at once, so the programs after this one get no
        // rows.
        QVERIFY(lesson);
        const std::vector<shell::GraphOption> options = lesson->graphOptions();
        for (std::size_t o = 0; o < options.size(); ++o) {
            const shell::GraphOption& option = options[o];
            // An option without choices is a switch: value 0 is off and 1 is on.
            const QStringList choices =
                option.choices.isEmpty() ? QStringList{QStringLiteral("off"), QStringLiteral("on")}
                                         : option.choices;
            // The value the option opens with is left out, as the first row covers it: three
            // choices opening at 1 give rows for 0 and 2. Options are varied one at a time, never
            // combined.
            for (int v = 0; v < choices.size(); ++v)
                if (v != option.value)
                    QTest::addRow("%s, %s %s", programs[p].name, qPrintable(option.caption),
                                  qPrintable(choices[v]))
                        << int(p) << int(o) << v;
        }
    }
}

void TestProgramGraphs::graphPutsEachValueInItsPlace() {
    QFETCH(int, program);
    QFETCH(int, option);
    QFETCH(int, value);
    const std::unique_ptr<shell::Form> form = openProgram(std::size_t(program));
    const std::unique_ptr<shell::Lesson> lesson = form->makeLesson();
    // The -1 row must not get past this, since the cast would turn it into a huge index.
    if (option >= 0)
        lesson->setGraphOption(std::size_t(option), value);
    const shell::Graph graph = lesson->graph();
    const QSizeF area(shell::GraphBaseSize);
    const shell::GraphPicture picture(graph, QRectF(QPointF(), area), 1);
    const paintrecord::Drawing drawing = drawingOf(picture, graph, area);
    // A graph with a scale is judged by its entries alone and needs no curves.
    if (!graph.scale.empty()) {
        const QString wrong = misplacedEntry(graph, drawing, area);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        return;
    }
    for (Axis axis : axesOf(graph)) {
        const QString wrong = misplacedTickText(picture, graph, drawing, axis);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    // Without this, a graph with no curves would pass the loop below unchecked.
    QVERIFY(!graph.curves.empty());
    for (std::size_t c = 0; c < graph.curves.size(); ++c) {
        const QString wrong = misdrawnCurve(picture, graph, drawing, 1, c);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    const QString wrong = misplacedPoint(picture, graph, drawing);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

QTEST_MAIN(TestProgramGraphs)
#include "tst_program_graphs.moc"
