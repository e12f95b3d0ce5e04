// Corvalen's graph and table of values: volume and pressure against depth for the water of the
// window, or the volumes in the sea and in a lake side by side; one row a metre with the half- and
// quarter-volume depths. Every figure comes from the dive's own laws.
#pragma once

#include "form1.h"

#include "shell/model/lesson.h"

namespace dive {

class DiveLesson : public shell::Lesson {
public:
    explicit DiveLesson(const Form1& form) : form_(form) {}

    shell::Graph graph() const override;
    shell::ValueTable table() const override;
    QByteArray graphKey() const override;
    void setLive(shell::Graph& graph) const override;
    QByteArray tableKey() const override;
    int currentRow() const override;
    std::vector<shell::GraphOption> graphOptions() const override;
    void setGraphOption(std::size_t index, int value) override;

private:
    shell::GraphCurve volumeCurve(double density, const QString& name, int style,
                                  double maxDepth) const;
    void addKeptRun(shell::Graph& graph) const;
    std::vector<std::int32_t> rowPositions() const;
    shell::GraphCurve pressureCurve() const;
    void addMarks(shell::Graph& graph, double density, int style, const QString& water = {}) const;
    void addLivePoint(shell::Graph& graph) const;
    // The box's text without its blanks; the box is looked up by its name once, as a frame asks
    // for the three boxes' texts.
    QString boxText(const shell::TextBox*& box, const char* name) const;
    QString oneDecimal(double value) const;
    QString twoDecimals(double value) const;
    QString densityText(double density) const;

    const Form1& form_;
    bool bothWaters_ = false;    // the switch "Mare e lago": both waters' volume curves at once
    mutable QByteArray rowsKey_; // the table key of rowPositions_
    mutable std::vector<std::int32_t> rows_; // the ball positions of the table's rows
    mutable const shell::TextBox* depthBox_ = nullptr;
    mutable const shell::TextBox* pressureBox_ = nullptr;
    mutable const shell::TextBox* volumeBox_ = nullptr;
};

} // namespace dive
