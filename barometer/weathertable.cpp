// Finding a weather by the exact text of its list entry.
#include "weathertable.h"

#include "shell/model/translated.h"

namespace barometer {

const Weather* findWeather(const QString& name) {
    for (const Weather& w : weathers)
        if (name == shell::translated("Quimbrel", w.name))
            return &w;
    return nullptr;
}

} // namespace barometer
