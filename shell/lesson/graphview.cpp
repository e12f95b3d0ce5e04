// Painting the graph at the view's size, and what a screen reader is told of it.
#include "graphview.h"

#include "graphpainter.h"

#include "shell/access/spokenpunctuation.h"
#include "shell/access/spokentext.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace shell {

GraphView::GraphView(Lesson& lesson, QWidget* parent) : QWidget(parent), lesson_(lesson) {
    installGraphAccessibility();
    setObjectName(QStringLiteral("graph"));
    setMinimumSize(GraphBaseSize / 2);
    setFocusPolicy(Qt::StrongFocus);
    refresh();
}

void GraphView::refresh() {
    shown_ = lesson_.graph();
    update();
}

void GraphView::setZoom(double scale) {
    zoom_ = scale;
    update();
}

double GraphView::drawingScale() const {
    const double bySize = std::min(double(width()) / GraphBaseSize.width(),
                                   double(height()) / GraphBaseSize.height());
    return std::max(bySize, SmallestTextShare * zoom_);
}

void GraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGraph(painter, shown_, QRectF(rect()), drawingScale());
}

// What is drawn, in words; the table of values holds the figures.
QString GraphView::spokenName() const {
    return punctuationInWords(QStringLiteral("Grafico: ") + unitsInWords(shown_.title));
}

QString GraphView::spokenDescription() const {
    QString description = punctuationInWords(unitsInWords(shown_.readout));
    if (!description.isEmpty())
        description += QStringLiteral(". ");
    return description +
           QStringLiteral("I valori del grafico sono nella tabella dei valori, Ctrl+T.");
}

namespace {

// Read from the graph on show when a screen reader asks: a run's new readout, 50 times a second,
// is told to nobody.
class GraphAccessible : public QAccessibleWidget {
public:
    explicit GraphAccessible(GraphView* view) : QAccessibleWidget(view, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override {
        const auto& view = static_cast<const GraphView&>(*widget());
        if (t == QAccessible::Name)
            return view.spokenName();
        if (t == QAccessible::Description)
            return view.spokenDescription();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* graphInterface(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<GraphView*>(object))
        return new GraphAccessible(view);
    return nullptr;
}

} // namespace

void installGraphAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(graphInterface);
}

} // namespace shell
