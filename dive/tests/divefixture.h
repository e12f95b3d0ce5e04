// A loaded Corvalen window under a chosen decimal separator, and the little steps the dive tests
// share: running ticks and reading the run state.
#pragma once

#include "dive/form1.h"

#include <QString>

#include <memory>

namespace divetest {

inline std::unique_ptr<dive::Form1> loadedForm(QChar separator = u',') {
    auto form = std::make_unique<dive::Form1>(shell::NumberText(separator));
    form->load();
    return form;
}

inline QString text(const dive::Form1& form, const char* box) {
    return form.get<shell::TextBox>(box).text();
}

inline void click(dive::Form1& form, const char* button) {
    form.get<shell::CommandButton>(button).click();
}

inline shell::Timer& timer(dive::Form1& form) {
    return form.get<shell::Timer>("Timer1");
}

inline void tick(dive::Form1& form, int count = 1) {
    for (int i = 0; i < count; ++i)
        timer(form).fire();
}

// Ticks while the timer is on, as the clock would; gives the number of ticks.
inline int runToEnd(dive::Form1& form) {
    int ticks = 0;
    while (timer(form).isEnabled() && ticks < 10000) {
        tick(form);
        ++ticks;
    }
    return ticks;
}

// The run state as the enabled states of Start, Stop, Continua, Reset and the timer show it.
inline QString runState(dive::Form1& form) {
    auto on = [&](const char* name) { return form.get<shell::CommandButton>(name).isEnabled(); };
    const bool ticking = timer(form).isEnabled();
    const QString pattern = QString::fromLatin1("%1%2%3%4%5")
                                .arg(int(on("StartButton")))
                                .arg(int(on("StopButton")))
                                .arg(int(on("ContinuaButton")))
                                .arg(int(on("ResetButton")))
                                .arg(int(ticking));
    if (pattern == u"10010")
        return QStringLiteral("Ready");
    if (pattern == u"01001")
        return QStringLiteral("Running");
    if (pattern == u"00110")
        return QStringLiteral("Stopped");
    if (pattern == u"00010")
        return QStringLiteral("Finished");
    return QStringLiteral("invalid ") + pattern;
}

// Italian texts of a test table, turned to the given separator.
inline QString withSeparator(const char* italian, QChar separator) {
    return QString::fromUtf8(italian).replace(u',', separator);
}

} // namespace divetest
