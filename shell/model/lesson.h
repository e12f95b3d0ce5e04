// What a program gives a teacher beside its window: the graph and the table of values of its own
// model as they stand at the moment, and the choices the graph offers. A program's form makes one
// when a teacher first asks for it, never at start.
#pragma once

#include "graph.h"
#include "valuetable.h"

#include <QStringList>

#include <cstddef>
#include <vector>

namespace shell {

// A choice beside the graph: a switch ("Mare e lago") or one of a few entries (a unit).
struct GraphOption {
    QString caption;
    QStringList choices; // empty: a switch, 0 off and 1 on
    int value = 0;
};

class Lesson {
public:
    virtual ~Lesson() = default;
    virtual Graph graph() const = 0;
    virtual ValueTable table() const = 0;
    virtual std::vector<GraphOption> graphOptions() const { return {}; }
    virtual void setGraphOption(std::size_t /*index*/, int /*value*/) {}
};

} // namespace shell
