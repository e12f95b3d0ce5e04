// What a program gives a teacher beside its window: the graph and the table of values of its own
// model as they stand at the moment, and the choices the graph offers. A program's form makes one
// when a teacher first asks for it, never at start.
#pragma once

#include "graph.h"
#include "valuetable.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace shell {

// A choice beside the graph: a switch ("Mare e lago") or one of a few entries (a unit).
struct GraphOption {
    QString caption;
    QStringList choices; // empty: a switch, 0 off and 1 on
    int value = 0;
};

// Adds `value` to a lesson's key: a number or a character by its bytes, a text or another key
// with its length.
template <typename T> void addToKey(QByteArray& key, const T& value) {
    if constexpr (std::is_same_v<T, QByteArray>) {
        addToKey(key, value.size());
        key.append(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        addToKey(key, value.size());
        key.append(reinterpret_cast<const char*>(value.constData()),
                   qsizetype(value.size() * sizeof(QChar)));
    } else {
        static_assert(std::is_trivially_copyable_v<T>);
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        key.append(bytes, qsizetype(sizeof(T)));
    }
}

// A lesson's key over `values`, the inputs its graph or table is made from.
template <typename... T> QByteArray keyOf(const T&... values) {
    QByteArray key;
    (addToKey(key, values), ...);
    return key;
}

class Lesson {
public:
    virtual ~Lesson() = default;
    virtual Graph graph() const = 0;
    virtual ValueTable table() const = 0;
    // The inputs that the graph's still parts (all but `liveX`, `live` and `readout`) are made
    // from, packed: while the key stays the same so do they, and a view that holds them takes
    // only the moving parts, from setLive(). Empty: the lesson cannot tell, and the graph is
    // taken whole every time.
    virtual QByteArray graphKey() const { return {}; }
    // Sets the moving parts of `graph`, whose still parts are this lesson's at its present key,
    // exactly as graph() would give them.
    virtual void setLive(Graph& graph) const { graph = this->graph(); }
    // The same for the table, which has no moving parts: while the key stays the same, table()
    // would give the same table again. Empty: it cannot tell.
    virtual QByteArray tableKey() const { return {}; }
    // The row of the table the model stands at now (the depth, the material, the weather), which
    // the table highlights and keeps in view; -1 for none. Asked at every frame of a run.
    virtual int currentRow() const { return -1; }
    virtual std::vector<GraphOption> graphOptions() const { return {}; }
    virtual void setGraphOption(std::size_t /*index*/, int /*value*/) {}
};

} // namespace shell
