// The widget that shows a lesson's graph: whenever the model may have changed it takes from the
// lesson the moving parts, or the whole graph where the lesson's key tells that the still parts
// can have changed, so that it shows the model as it stands, and scales its drawing with its own
// size. What stays while the model runs is drawn once into a pixmap; a tick repaints
// only the readout and the live line and points, where they were and where they are.
#pragma once

#include "shell/graph/graphpainter.h"

#include "shell/model/lesson.h"

#include <QPixmap>

#include <QWidget>

#include <optional>

namespace shell {

inline constexpr double SmallestTextShare = 0.85;

class GraphView : public QWidget {
public:
    GraphView(Lesson& lesson, QWidget* parent);
    // Takes the graph, or its moving parts alone, from the lesson again and repaints it.
    void refresh();
    // Takes the whole graph from the lesson again, its texts in the programs' language of now.
    void retake();
    // How many times the graph was laid out, its still layer to be drawn afresh.
    int layouts() const { return layouts_; }
    const Graph& graph() const { return shown_; }
    // The zoom of the window it is in: its texts never shrink much below their size at it.
    void setZoom(double scale);
    // The scale its drawing takes: as its present size against the graph's size at 100 %, so
    // that a graph made full screen on a projector grows with it, but its texts no smaller than
    // SmallestTextShare of their size at the window's zoom.
    double drawingScale() const;
    // The pixel size of the scales' digits as the graph is drawn now.
    int digitPixels() const;
    // What a screen reader says of it: "Grafico: " and its title; the values at the live point,
    // the run kept to compare, and where the numbers are.
    QString spokenName() const;
    QString spokenDescription() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The layout the graph is drawn with at the view's size, made when first needed.
    const GraphPicture& picture();
    void forgetPicture();
    void showWhole(Graph next);
    void showMoved(const Graph& before);
    GraphPicture::Readout readoutOf(const Graph& next) const;
    void paintFromStill(QPainter& painter, const GraphPicture& layers, const QRegion& dirty) const;

    Lesson& lesson_;
    Graph shown_;
    QByteArray shownKey_; // the lesson's key when the whole graph was last taken
    int layouts_ = 0;
    double zoom_ = 1.0;
    std::optional<GraphPicture> picture_;
    GraphPicture::Readout readout_; // the shown graph's, laid out by picture_
    QPixmap still_;                 // the picture's still layer at the screen's pixel ratio
};

// Gives the graph views the role of a chart for assistive technology. Installed once.
void installGraphAccessibility();

} // namespace shell
