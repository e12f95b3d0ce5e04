// The widget that shows a lesson's graph: it takes the graph afresh from the lesson whenever the
// model may have changed, so that it shows the model as it stands, and scales its drawing with
// its own size. What stays while the model runs is drawn once into a pixmap; a tick repaints
// only the readout and the live line and points, where they were and where they are.
#pragma once

#include "graphpainter.h"

#include "shell/model/lesson.h"

#include <QPixmap>

#include <QWidget>

#include <optional>

namespace shell {

inline constexpr double SmallestTextShare = 0.85;

class GraphView : public QWidget {
public:
    GraphView(Lesson& lesson, QWidget* parent);
    // Takes the graph from the lesson again and repaints it.
    void refresh();
    const Graph& graph() const { return shown_; }
    // The zoom of the window it is in: its texts never shrink much below their size at it.
    void setZoom(double scale);
    // The scale its drawing takes: as its present size against the graph's size at 100 %, so
    // that a graph made full screen on a projector grows with it, but its texts no smaller than
    // SmallestTextShare of their size at the window's zoom.
    double drawingScale() const;
    // What a screen reader says of it: "Grafico: " and its title; the values at the live point
    // and where the numbers are.
    QString spokenName() const;
    QString spokenDescription() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The layout the graph is drawn with at the view's size, made when first needed.
    const GraphPicture& picture();
    void forgetPicture();

    Lesson& lesson_;
    Graph shown_;
    double zoom_ = 1.0;
    std::optional<GraphPicture> picture_;
    GraphPicture::Readout readout_; // the shown graph's, laid out by picture_
    QPixmap still_;                 // the picture's still layer at the screen's pixel ratio
};

// Gives the graph views the role of a chart for assistive technology. Installed once.
void installGraphAccessibility();

} // namespace shell
