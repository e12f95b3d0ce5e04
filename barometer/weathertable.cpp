// Finding a weather by the exact text of its list entry.
#include "weathertable.h"

namespace barometer {

const Weather* findWeather(const QString& name) {
    for (const Weather& w : weathers)
        if (name == QString::fromUtf8(w.name))
            return &w;
    return nullptr;
}

} // namespace barometer
