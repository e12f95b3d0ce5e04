// Quimbrel's graph and table of values: the seven weathers' pressures on one scale in a unit of
// the window's five, the weather on show marked, and the weather table in all five units.
#pragma once

#include "form1.h"

#include "shell/model/lesson.h"

namespace barometer {

class BarometerLesson : public shell::Lesson {
public:
    explicit BarometerLesson(const Form1& form) : form_(form) {}

    shell::Graph graph() const override;
    shell::ValueTable table() const override;
    QByteArray graphKey() const override;
    void setLive(shell::Graph& graph) const override;
    QByteArray tableKey() const override;
    int currentRow() const override;
    std::vector<shell::GraphOption> graphOptions() const override;
    void setGraphOption(std::size_t index, int value) override;

private:
    QString readout() const;

    const Form1& form_;
    std::size_t unit_ = 0; // mm Hg
};

} // namespace barometer
