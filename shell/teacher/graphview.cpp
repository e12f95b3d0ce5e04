// Painting the graph at the view's size, and what a screen reader is told of it.
#include "graphview.h"

#include "commandkeys.h"

#include "shell/access/spokenpunctuation.h"
#include "shell/access/spokentext.h"
#include "shell/graph/graphstrokes.h"
#include "shell/graph/pixmapbands.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace shell {

GraphView::GraphView(Lesson& lesson, QWidget* parent) : QWidget(parent), lesson_(lesson) {
    installGraphAccessibility();
    setObjectName(QStringLiteral("graph"));
    // Half as wide as at 100 %, and two fifths as tall: the strip a projector's 768 lines leave
    // below a main window at 100 % in presentation mode.
    setMinimumSize(GraphBaseSize.width() / 2, GraphBaseSize.height() * 2 / 5);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the still layer covers every pixel
    refresh();
}

// While the lesson's key stays the same, only the moving parts are taken from it.
void GraphView::refresh() {
    const QByteArray key = lesson_.graphKey();
    if (key.isEmpty() || key != shownKey_) {
        shownKey_ = key;
        showWhole(lesson_.graph());
        return;
    }
    Graph before;
    before.liveX = shown_.liveX;
    before.live = std::move(shown_.live);
    before.readout = shown_.readout;
    lesson_.setLive(shown_);
    showMoved(before);
}

void GraphView::retake() {
    shownKey_.clear();
    refresh();
}

// A readout is laid out again only when its text changed, and not even then where only its
// digits did.
GraphPicture::Readout GraphView::readoutOf(const Graph& next) const {
    if (next.readout == shown_.readout)
        return readout_;
    return picture_->nextReadout(readout_, next);
}

// Where the graph changed in its moving parts only, just their old and new places repaint.
void GraphView::showWhole(Graph next) {
    GraphPicture::Readout readout;
    if (picture_)
        readout = readoutOf(next);
    if (!picture_ || !picture_->holds(next, readout)) {
        shown_ = std::move(next);
        forgetPicture();
        return;
    }
    QRegion changed;
    for (const QRectF& r : picture_->changedRects(shown_, readout_, next, readout))
        changed += r.toAlignedRect().adjusted(-1, -1, 1, 1);
    shown_ = std::move(next);
    readout_ = std::move(readout);
    update(changed);
}

// The moving parts of shown_ are new, from those of `before`.
void GraphView::showMoved(const Graph& before) {
    if (!picture_)
        return; // laid out with shown_ when it is next painted
    GraphPicture::Readout readout =
        shown_.readout == before.readout ? readout_ : picture_->nextReadout(readout_, shown_);
    if (!picture_->holdsReadout(readout)) {
        forgetPicture();
        return;
    }
    QRegion changed;
    for (const QRectF& r : picture_->changedRects(before, readout_, shown_, readout))
        changed += r.toAlignedRect().adjusted(-1, -1, 1, 1);
    readout_ = std::move(readout);
    update(changed);
}

void GraphView::setZoom(double scale) {
    zoom_ = scale;
    forgetPicture();
}

void GraphView::forgetPicture() {
    picture_.reset();
    readout_ = {};
    still_ = QPixmap();
    update();
}

void GraphView::resizeEvent(QResizeEvent*) {
    forgetPicture();
}

const GraphPicture& GraphView::picture() {
    if (!picture_) {
        picture_.emplace(shown_, QRectF(rect()), drawingScale());
        ++layouts_;
        readout_ = picture_->readoutOf(shown_);
    }
    return *picture_;
}

double GraphView::drawingScale() const {
    const double bySize = std::min(double(width()) / GraphBaseSize.width(),
                                   double(height()) / GraphBaseSize.height());
    return std::max(bySize, SmallestTextShare * zoom_);
}

int GraphView::digitPixels() const {
    return strokes::Fonts(drawingScale()).ticks.pixelSize();
}

// On the screen from the still layer's pixmap; into a picture of another pixel ratio afresh.
void GraphView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const GraphPicture& layers = picture();
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio != devicePixelRatio()) {
        layers.paintStill(painter);
        layers.paintLive(painter, shown_, readout_);
        return;
    }
    if (still_.isNull() || still_.devicePixelRatio() != ratio) { // a screen of another density
        still_ = QPixmap(size() * ratio);
        still_.setDevicePixelRatio(ratio);
        QPainter onPixmap(&still_);
        layers.paintStill(onPixmap);
    }
    // Each rectangle where the line and points move is painted on its own, clipped to it alone,
    // where the engine copies the still layer and the sprites plainly; through a clip of many
    // rectangles it goes span by span. The readout's few lines share one pass.
    QRegion rest;
    for (const QRect& r : event->region()) {
        if (!r.intersects(layers.liveArea().toAlignedRect())) {
            rest += r;
            continue;
        }
        painter.setClipRect(r);
        paintFromStill(painter, layers, QRegion(r));
    }
    if (!rest.isEmpty()) {
        painter.setClipRegion(rest);
        paintFromStill(painter, layers, rest);
    }
}

// The still layer's pixels in `dirty`, and the moving parts over them.
void GraphView::paintFromStill(QPainter& painter, const GraphPicture& layers,
                               const QRegion& dirty) const {
    const qreal ratio = still_.devicePixelRatio();
    for (const QRect& r : dirty)
        drawPixmapInBands(painter, r.topLeft(), still_,
                          QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    layers.paintLive(painter, shown_, readout_, &dirty);
}

// What is drawn, in words; the table of values holds the figures.
QString GraphView::spokenName() const {
    return punctuationInWords(QCoreApplication::translate("shell::GraphView", "Grafico: ") +
                              unitsInWords(shown_.title));
}

QString GraphView::spokenDescription() const {
    QString description = punctuationInWords(unitsInWords(shown_.readout));
    if (!description.isEmpty())
        description += QStringLiteral(". ");
    // The run kept to compare, which only its faded lines tell the eye.
    QStringList kept;
    for (const GraphCurve& curve : shown_.curves)
        if (curve.kept)
            kept << curve.name;
    for (const ScaleEntry& entry : shown_.scale)
        if (entry.kept)
            kept << QCoreApplication::translate("shell::GraphView", "Confronto: ") + entry.name;
    if (!kept.isEmpty())
        description += punctuationInWords(unitsInWords(kept.join(QStringLiteral("; ")))) +
                       QStringLiteral(". ");
    return description +
           QCoreApplication::translate("shell::GraphView",
                                       "I valori del grafico sono nella tabella dei valori, %1.")
               .arg(keys::table().toString(QKeySequence::PortableText));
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
