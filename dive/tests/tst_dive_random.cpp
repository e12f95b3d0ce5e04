// Thousands of seeded random user actions on Corvalen's window, driven without an event loop:
// typing anything into the two editable boxes, leaving them, sea or lake, every speed, the marks
// switch, every button whether enabled or not, the teacher's ascent, step and clearing whether
// they can run or not, ticks of the running timer, and "?" closed again.
// After each action the window must show what a user can always trust: value boxes with a number
// that fits them, run controls in one of the four run states, and the ball in the water.
#include "divefixture.h"

#include "shell/testing/randomactions.h"
#include "shell/testing/textroom.h"

#include <QTest>

#include <cmath>

using namespace divetest;
using testsupport::RandomActions;

namespace {

constexpr const char* Buttons[] = {"StartButton", "StopButton", "ContinuaButton", "ResetButton"};

// Start, Stop, Continua, Reset and the timer in each run state.
struct RunState {
    const char* name;
    bool start, stop, continua, reset, timer;
};
constexpr RunState RunStates[] = {
    {"Ready", true, false, false, true, false},
    {"Running", false, true, false, false, true},
    {"Stopped", false, false, true, true, false},
    {"Finished", false, false, false, true, false},
};

class DiveChecker {
public:
    explicit DiveChecker(dive::Form1& form) : form_(form) {}

    // The first thing a user could not trust, or nothing.
    QString fault() {
        for (const auto& c : form_.controls())
            if (c->kind() == shell::Kind::TextBox)
                if (QString f = boxFault(static_cast<const shell::TextBox&>(*c)); !f.isEmpty())
                    return f;
        if (!inSomeRunState())
            return QStringLiteral("run controls in no run state");
        return ballFault();
    }

private:
    QString boxFault(const shell::TextBox& box) {
        const QString& t = box.text();
        if (t.contains(u"nan", Qt::CaseInsensitive) || t.contains(u"inf", Qt::CaseInsensitive) ||
            t.contains(u'∞'))
            return box.name() + QStringLiteral(" shows \"") + t + u'"';
        if (box.locked && !room_.showsWhole(box, t))
            return box.name() + QStringLiteral(" cannot show \"") + t + QStringLiteral("\" whole");
        return {};
    }
    bool enabled(const char* name) { return form_.get<shell::CommandButton>(name).isEnabled(); }
    bool inSomeRunState() {
        for (const RunState& s : RunStates)
            if (enabled("StartButton") == s.start && enabled("StopButton") == s.stop &&
                enabled("ContinuaButton") == s.continua && enabled("ResetButton") == s.reset &&
                timer(form_).isEnabled() == s.timer)
                return true;
        return false;
    }
    // Centred on its vertical, its top edge in the water, never past the scene's right edge.
    QString ballFault() {
        const auto& ball = form_.get<shell::Shape>("Palla");
        const double left = ball.left(), top = ball.top(), width = ball.width();
        const double right = left + width;
        const bool sane = std::isfinite(left) && std::isfinite(top) && std::isfinite(width) &&
                          width > 0 && width <= 2930 && ball.height() == ball.width() &&
                          left >= 0 && right <= 5295 && top >= 450 && top <= 4490 &&
                          std::abs((left + right) / 2 - 3830) < 3;
        if (sane)
            return {};
        return QStringLiteral("ball at %1, %2, %3 wide").arg(left).arg(top).arg(width);
    }

    dive::Form1& form_;
    testsupport::TextRoom room_;
};

// One random user action, logged before it is done.
void act(dive::Form1& form, RandomActions& r) {
    switch (r.below(13)) {
    case 0:
    case 1: {
        const QString typed = r.typedText();
        r.log(QStringLiteral("type \"%1\" into RhoText").arg(typed));
        form.get<shell::TextBox>("RhoText").userEdit(typed);
        break;
    }
    case 2: {
        const QString typed = r.typedText();
        r.log(QStringLiteral("type \"%1\" into ProfMaxText").arg(typed));
        form.get<shell::TextBox>("ProfMaxText").userEdit(typed);
        break;
    }
    case 3:
        r.log(QStringLiteral("leave ProfMaxText"));
        form.get<shell::TextBox>("ProfMaxText").userEndEdit();
        break;
    case 4: {
        const char* option = r.chance(50) ? "Option1" : "Option2";
        r.log(QStringLiteral("click ") + option);
        form.get<shell::OptionButton>(option).click();
        break;
    }
    case 5: {
        const int entry = r.below(6);
        r.log(QStringLiteral("pick speed entry %1").arg(entry));
        form.get<shell::ComboBox>("Combo1").pick(entry);
        break;
    }
    case 6:
        r.log(QStringLiteral("click Check1"));
        form.get<shell::CheckBox>("Check1").click();
        break;
    case 7:
    case 8: {
        const char* button = r.oneOf(Buttons);
        r.log(QStringLiteral("click ") + button);
        click(form, button);
        break;
    }
    case 9:
        r.log(QStringLiteral("\"?\" and OK"));
        click(form, "About");
        if (shell::Form* about = form.aboutDialog().form())
            about->get<shell::CommandButton>("cmdOK").click();
        break;
    case 10: {
        constexpr shell::TeacherCommand Commands[] = {shell::TeacherCommand::Ascent,
                                                      shell::TeacherCommand::Step,
                                                      shell::TeacherCommand::ClearKeptRun};
        constexpr const char* Names[] = {"the ascent", "a step", "clearing the kept dive"};
        const int which = r.below(3);
        r.log(QStringLiteral("the teacher's %1").arg(QLatin1String(Names[which])));
        form.run(Commands[which]);
        break;
    }
    default: {
        const int ticks = 1 + r.below(60);
        r.log(QStringLiteral("%1 ticks while the timer runs").arg(ticks));
        for (int i = 0; i < ticks && timer(form).isEnabled(); ++i)
            tick(form);
        break;
    }
    }
}

} // namespace

class TestDiveRandom : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepTheWindowTrustworthy_data();
    void randomActionsKeepTheWindowTrustworthy();
};

void TestDiveRandom::randomActionsKeepTheWindowTrustworthy_data() {
    testsupport::addSeparatorAndSeedRows();
}

void TestDiveRandom::randomActionsKeepTheWindowTrustworthy() {
    QFETCH(QChar, separator);
    QFETCH(quint32, seed);
    auto form = loadedForm(separator);
    DiveChecker checker(*form);
    RandomActions actions(seed);
    for (int i = 0; i < 3000; ++i) {
        act(*form, actions);
        if (const QString fault = checker.fault(); !fault.isEmpty())
            QFAIL(qPrintable(actions.report(fault)));
    }
}

QTEST_MAIN(TestDiveRandom)
#include "tst_dive_random.moc"
