// Drives a loaded Velmora window for the tests as the user and the clock would: picks, clicks,
// typing and ticks, by name, with a short script form for the tables of cases.
#pragma once

#include "buoyancy/form1.h"

#include <QStringList>

class VelmoraDriver {
public:
    explicit VelmoraDriver(QChar separator = u',') : numbers(separator), form(numbers) {
        form.load();
    }

    shell::NumberText numbers;
    buoyancy::Form1 form;

    template <class T> T& get(const char* name) { return form.get<T>(name); }
    QString text(const char* box) { return get<shell::TextBox>(box).text(); }
    shell::Line& line(const char* name) { return get<shell::Line>(name); }
    double bodyTop() { return get<shell::Shape>("Corpo").top(); }
    double lowerEdge() { return bodyTop() + get<shell::Shape>("Corpo").height(); }
    bool running() { return get<shell::Timer>("Timer1").isEnabled(); }

    void click(const char* button) { get<shell::CommandButton>(button).click(); }
    void pick(const char* combo, const QString& entry) {
        auto& c = get<shell::ComboBox>(combo);
        c.pick(int(c.entries.indexOf(entry)));
    }
    void type(const QString& density) { get<shell::TextBox>("RhoText").userEdit(density); }
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            get<shell::Timer>("Timer1").fire();
    }
    // Ticks while the timer is on; the number of ticks the run took.
    int runToEnd() {
        int count = 0;
        while (running() && count < 1000) {
            get<shell::Timer>("Timer1").fire();
            ++count;
        }
        return count;
    }

    // Steps such as "start", "stop", "continua", "reset", "lake", "ticks:40", "end",
    // "material:piombo", "speed:1", "density:1020", and the teacher's "step" and "clear".
    void perform(const QStringList& script) {
        for (const QString& step : script) {
            const QString arg = step.section(u':', 1);
            if (step == u"start")
                click("StartButton");
            else if (step == u"stop")
                click("StopButton");
            else if (step == u"continua")
                click("ContinuaButton");
            else if (step == u"reset")
                click("ResetButton");
            else if (step == u"lake")
                get<shell::OptionButton>("Option2").click();
            else if (step == u"sea")
                get<shell::OptionButton>("Option1").click();
            else if (step == u"end")
                runToEnd();
            else if (step == u"step")
                form.run(shell::TeacherCommand::Step);
            else if (step == u"clear")
                form.run(shell::TeacherCommand::ClearKeptRun);
            else if (step.startsWith(u"ticks:"))
                ticks(arg.toInt());
            else if (step.startsWith(u"material:"))
                pick("Combo2", arg);
            else if (step.startsWith(u"speed:"))
                pick("Combo1", arg);
            else if (step.startsWith(u"density:"))
                type(arg);
            else
                qFatal("unknown step %s", qPrintable(step));
        }
    }

    // The enabled run controls and the rope, as one word per state for readable failures.
    QString runState() {
        const bool start = get<shell::CommandButton>("StartButton").isEnabled();
        const bool stop = get<shell::CommandButton>("StopButton").isEnabled();
        const bool continua = get<shell::CommandButton>("ContinuaButton").isEnabled();
        const bool reset = get<shell::CommandButton>("ResetButton").isEnabled();
        const bool slack = get<shell::Image>("CimaLenta").isVisible();
        const bool taut = line("CimaTesa").isVisible();
        QString s;
        s += start ? u'S' : u'-';
        s += stop ? u'T' : u'-';
        s += continua ? u'C' : u'-';
        s += reset ? u'R' : u'-';
        s += running() ? QStringLiteral(" timer on") : QStringLiteral(" timer off");
        s += slack ? QStringLiteral(" slack") : QString();
        s += taut ? QStringLiteral(" taut") : QString();
        return s;
    }
};

// The four run states as runState() spells them: enabled buttons (Start, sTop, Continua,
// Reset), the timer and the rope that shows.
namespace states {
inline const QString ready = QStringLiteral("S--- timer off taut");
inline const QString running = QStringLiteral("-T-- timer on taut");
inline const QString stopped = QStringLiteral("--CR timer off slack");
inline const QString finished = QStringLiteral("---R timer off slack");
} // namespace states
