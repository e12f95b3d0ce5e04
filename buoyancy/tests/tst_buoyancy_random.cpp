// Thousands of seeded random user actions on Velmora's window, driven without an event loop:
// typing anything into the density box, sea or lake, every material and speed, every button
// whether enabled or not, the teacher's step and clearing whether they can run or not, ticks of
// the running timer, and "?". After each action the window must show what a user can always
// trust: value boxes with a number that fits them, run controls and rope in one of the four run
// states, the body in its tank and every arrow inside the window.
#include "velmoradriver.h"

#include "buoyancy/lowering.h"
#include "shell/testing/randomactions.h"
#include "shell/testing/textroom.h"

#include <QTest>

#include <cmath>

using testsupport::RandomActions;
namespace lowering = buoyancy::lowering;

namespace {

constexpr const char* Buttons[] = {"StartButton", "StopButton", "ContinuaButton", "ResetButton"};

class VelmoraChecker {
public:
    explicit VelmoraChecker(VelmoraDriver& v) : v_(v) {}

    QString fault() {
        for (const auto& c : v_.form.controls()) {
            QString f;
            if (c->kind() == shell::Kind::TextBox)
                f = boxFault(static_cast<const shell::TextBox&>(*c));
            else if (c->kind() == shell::Kind::Line)
                f = lineFault(static_cast<const shell::Line&>(*c));
            if (!f.isEmpty())
                return f;
        }
        const QString state = v_.runState();
        if (state != states::ready && state != states::running && state != states::stopped &&
            state != states::finished)
            return QStringLiteral("no run state: ") + state;
        return bodyFault();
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
    // An arrowhead's free end may stand its length beyond a tip held at the window's edge.
    static bool inWindow(float x, float y) {
        const double margin = lowering::HeadOffset;
        return std::isfinite(x) && std::isfinite(y) && x >= -margin &&
               x <= lowering::ClientWidth + margin && y >= -margin &&
               y <= lowering::ClientHeight + margin;
    }
    static QString lineFault(const shell::Line& l) {
        if (inWindow(l.x1(), l.y1()) && inWindow(l.x2(), l.y2()))
            return {};
        return QStringLiteral("%1 from %2, %3 to %4, %5")
            .arg(l.name())
            .arg(l.x1())
            .arg(l.y1())
            .arg(l.x2())
            .arg(l.y2());
    }
    // Hanging from its start down to the tank's bottom, never through it.
    QString bodyFault() {
        const double top = v_.bodyTop(), bottom = v_.lowerEdge();
        if (top >= lowering::BodyStartTop && bottom <= lowering::WaterBottom + lowering::Step)
            return {};
        return QStringLiteral("body from %1 to %2").arg(top).arg(bottom);
    }

    VelmoraDriver& v_;
    testsupport::TextRoom room_;
};

void act(VelmoraDriver& v, RandomActions& r) {
    switch (r.below(12)) {
    case 0:
    case 1: {
        const QString typed = r.typedText();
        r.log(QStringLiteral("type \"%1\" into RhoText").arg(typed));
        v.type(typed);
        break;
    }
    case 2: {
        const char* option = r.chance(50) ? "Option1" : "Option2";
        r.log(QStringLiteral("click ") + option);
        v.get<shell::OptionButton>(option).click();
        break;
    }
    case 3:
    case 4: {
        const char* combo = r.chance(50) ? "Combo1" : "Combo2";
        auto& list = v.get<shell::ComboBox>(combo);
        const int entry = r.below(int(list.entries.size()));
        r.log(QStringLiteral("pick %1 of %2").arg(list.entries[entry], combo));
        list.pick(entry);
        break;
    }
    case 5:
    case 6: {
        const char* button = r.oneOf(Buttons);
        r.log(QStringLiteral("click ") + button);
        v.click(button);
        break;
    }
    case 7:
        r.log(QStringLiteral("\"?\" and OK"));
        v.click("About");
        break;
    case 8:
        if (r.chance(70)) {
            r.log(QStringLiteral("the teacher's step"));
            v.perform({"step"});
        } else {
            r.log(QStringLiteral("the teacher's clearing of the kept run"));
            v.perform({"clear"});
        }
        break;
    default: {
        const int ticks = 1 + r.below(60);
        r.log(QStringLiteral("%1 ticks while the timer runs").arg(ticks));
        for (int i = 0; i < ticks && v.running(); ++i)
            v.ticks(1);
        break;
    }
    }
}

} // namespace

class TestBuoyancyRandom : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepTheWindowTrustworthy_data();
    void randomActionsKeepTheWindowTrustworthy();
};

void TestBuoyancyRandom::randomActionsKeepTheWindowTrustworthy_data() {
    testsupport::addSeparatorAndSeedRows();
}

void TestBuoyancyRandom::randomActionsKeepTheWindowTrustworthy() {
    QFETCH(QChar, separator);
    QFETCH(quint32, seed);
    VelmoraDriver v(separator);
    VelmoraChecker checker(v);
    RandomActions actions(seed);
    for (int i = 0; i < 3000; ++i) {
        act(v, actions);
        if (const QString fault = checker.fault(); !fault.isEmpty())
            QFAIL(qPrintable(actions.report(fault)));
    }
}

QTEST_MAIN(TestBuoyancyRandom)
#include "tst_buoyancy_random.moc"
