// The event rules of the controls and the stacking of a window built from a small table.
#include "shell/model/form.h"

#include <QTest>

using namespace shell;

namespace {

FormTable eventTable() {
    FormTable t;
    t.clientWidth = 3000;
    t.clientHeight = 3000;
    t.rows = {
        {.name = "Box", .kind = Kind::TextBox, .caption = "0"},
        {.name = "Speed",
         .kind = Kind::ComboBox,
         .entries = {"6", "5", "4"},
         .style = ComboStyle::DropdownList},
        {.name = "Weather",
         .kind = Kind::ComboBox,
         .caption = "Combo1",
         .entries = {"Sole", "Nuvole"}},
        {.name = "Go", .kind = Kind::CommandButton, .caption = "Start", .isDefault = true},
        {.name = "Halt", .kind = Kind::CommandButton, .caption = "Stop", .isCancel = true},
        {.name = "Frame1", .kind = Kind::Frame, .caption = "Acqua"},
        {.name = "Sea",
         .kind = Kind::OptionButton,
         .container = "Frame1",
         .caption = "Mare",
         .value = 1},
        {.name = "Lake", .kind = Kind::OptionButton, .container = "Frame1", .caption = "Lago"},
        {.name = "Other", .kind = Kind::OptionButton, .caption = "Altro"},
        {.name = "Marks", .kind = Kind::CheckBox, .caption = "Visualizza"},
        {.name = "Ball", .kind = Kind::Shape, .left = 100, .top = 100, .width = 500, .height = 500},
        {.name = "Line1",
         .kind = Kind::Line,
         .index = 0,
         .left = 0,
         .top = 10,
         .width = 90,
         .height = 10},
        {.name = "Line1",
         .kind = Kind::Line,
         .index = 1,
         .left = 0,
         .top = 20,
         .width = 90,
         .height = 20},
        {.name = "Sky", .kind = Kind::Shape},
        {.name = "Picture1", .kind = Kind::PictureBox},
        {.name = "Timer1", .kind = Kind::Timer, .enabled = false},
    };
    return t;
}

QStringList names(const std::vector<Control*>& list) {
    QStringList out;
    for (const Control* c : list)
        out << c->name() + (c->index() >= 0 ? QString::number(c->index()) : QString());
    return out;
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void changeThatRewritesItsBoxRunsOnceMoreAndStops();
    void dropdownListSelectsAndClicks();
    void editableComboNeverClicksFromCode();
    void disabledButtonRaisesNoClick();
    void enterAndEscPressTheirButtons();
    void optionButtonsAreExclusivePerContainer();
    void checkBoxClickToggles();
    void defaultsOfRowsThatGiveNothing();
    void positionsAreTheFloatsWritten();
    void zOrderMovesWithinItsLayerOnly();
    void timerThatDisablesItselfStops();
    void formSlotLoadsAnewAfterUnload();
};

void TestControls::changeThatRewritesItsBoxRunsOnceMoreAndStops() {
    Form form(eventTable());
    auto& box = form.get<TextBox>("Box");
    int changes = 0;
    box.onChange = [&] {
        ++changes;
        box.setText(box.text().trimmed()); // rewrites its own box in a canonical form
    };
    box.setText("  a ");
    QCOMPARE(box.text(), QString("a"));
    QCOMPARE(changes, 2); // once for "  a ", once for "a", whose rewrite is the same text
    changes = 0;
    box.onChange = [&] { ++changes; };
    box.setText("a");
    QCOMPARE(changes, 0); // the same text raises nothing
    box.locked = true;
    box.userEdit("typed");
    QCOMPARE(box.text(), QString("a")); // a locked box takes no typing
}

void TestControls::dropdownListSelectsAndClicks() {
    Form form(eventTable());
    auto& speed = form.get<ComboBox>("Speed");
    QCOMPARE(speed.listIndex(), -1);
    QStringList clicks;
    speed.onClick = [&] { clicks << speed.text(); };
    speed.setText("4");
    QCOMPARE(speed.listIndex(), 2);
    speed.setText("9"); // not an entry: nothing happens
    QCOMPARE(speed.text(), QString("4"));
    speed.pick(0);
    speed.pick(0); // the user picking the shown entry again is a pick too
    QCOMPARE(clicks, QStringList({"4", "6", "6"}));
}

void TestControls::editableComboNeverClicksFromCode() {
    Form form(eventTable());
    auto& weather = form.get<ComboBox>("Weather");
    QCOMPARE(weather.text(), QString("Combo1"));
    int clicks = 0;
    weather.onClick = [&] { ++clicks; };
    weather.setText("Sole");
    weather.userEdit("Nuvole");
    QCOMPARE(clicks, 0);
    QCOMPARE(weather.text(), QString("Nuvole"));
    weather.pick(0);
    QCOMPARE(clicks, 1);
    QCOMPARE(weather.text(), QString("Sole"));
}

void TestControls::disabledButtonRaisesNoClick() {
    Form form(eventTable());
    auto& go = form.get<CommandButton>("Go");
    int clicks = 0;
    go.onClick = [&] { ++clicks; };
    go.click();
    go.setEnabled(false);
    go.click();
    form.pressDefault();
    QCOMPARE(clicks, 1);
}

void TestControls::enterAndEscPressTheirButtons() {
    Form form(eventTable());
    QStringList pressed;
    form.get<CommandButton>("Go").onClick = [&] { pressed << "Go"; };
    form.get<CommandButton>("Halt").onClick = [&] { pressed << "Halt"; };
    form.pressDefault();
    form.pressCancel();
    QCOMPARE(pressed, QStringList({"Go", "Halt"}));
}

void TestControls::optionButtonsAreExclusivePerContainer() {
    Form form(eventTable());
    auto& sea = form.get<OptionButton>("Sea");
    auto& lake = form.get<OptionButton>("Lake");
    auto& other = form.get<OptionButton>("Other");
    QVERIFY(sea.value());
    QStringList clicks;
    sea.onClick = [&] { clicks << "sea"; };
    lake.onClick = [&] { clicks << "lake"; };
    lake.click();
    QVERIFY(lake.value() && !sea.value());
    other.click(); // another container: the frame's choice stays
    QVERIFY(lake.value() && other.value());
    lake.click(); // the selected one clicked again still reports its click
    sea.setValue(true);
    QVERIFY(sea.value() && !lake.value());
    QCOMPARE(clicks, QStringList({"lake", "lake", "sea"}));
}

void TestControls::checkBoxClickToggles() {
    Form form(eventTable());
    auto& marks = form.get<CheckBox>("Marks");
    QList<int> values;
    marks.onClick = [&] { values << marks.value(); };
    marks.click();
    marks.click();
    QCOMPARE(values, QList<int>({1, 0}));
}

void TestControls::defaultsOfRowsThatGiveNothing() {
    Form form(eventTable());
    const auto& sky = form.get<Shape>("Sky");
    QCOMPARE(sky.backStyle, BackStyle::Transparent);
    QCOMPARE(sky.fillStyle, FillStyle::None);
    QCOMPARE(sky.border.width, 1);
    QCOMPARE(sky.border.colour, colour::WindowText);
    QCOMPARE(sky.backColour(), colour::WindowBackground);
    QCOMPARE(form.get<TextBox>("Box").backColour(), colour::WindowBackground);
    QCOMPARE(form.get<TextBox>("Box").foreColour(), colour::WindowText);
    QCOMPARE(form.get<CommandButton>("Go").backColour(), colour::ButtonFace);
    QCOMPARE(form.get<PictureBox>("Picture1").hasBorder, true);
    QCOMPARE(form.get<Timer>("Timer1").interval(), 0);
    QCOMPARE(form.get<Frame>("Frame1").font(), Font{});
    QCOMPARE(form.get<Line>("Line1", 1).y1(), 20.0f);
}

void TestControls::positionsAreTheFloatsWritten() {
    Form form(eventTable());
    auto& ball = form.get<Shape>("Ball");
    ball.move(float(3330.1), 480, float(1000.0 / 3), 1000);
    QCOMPARE(double(ball.left()), 3330.10009765625);
    QCOMPARE(ball.width(), float(1000.0 / 3));
}

void TestControls::zOrderMovesWithinItsLayerOnly() {
    Form form(eventTable());
    auto& sky = form.get<Shape>("Sky");
    sky.zOrder(0);
    auto& picture = form.get<PictureBox>("Picture1");
    picture.zOrder(1);
    const QStringList order = names(form.stack(nullptr));
    // Sky is now the front graphical control, still after every windowed one before it;
    // the picture box went to the back of the windowed layer, not below the shapes.
    QCOMPARE(order.indexOf("Sky"), order.indexOf("Ball") - 1);
    QVERIFY(order.indexOf("Picture1") > order.indexOf("Marks"));
    QCOMPARE(names(form.stack(form.find("Frame1"))), QStringList({"Sea", "Lake"}));
}

void TestControls::timerThatDisablesItselfStops() {
    Form form(eventTable());
    auto& timer = form.get<Timer>("Timer1");
    int ticks = 0;
    timer.onTimer = [&] {
        if (++ticks == 3)
            timer.setEnabled(false);
    };
    timer.setInterval(5);
    QVERIFY(!timer.isRunning());
    timer.setEnabled(true);
    QVERIFY(timer.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(timer.isRunning(), false, 2000);
    QTest::qWait(50);
    QCOMPARE(ticks, 3);
    timer.setEnabled(true);
    timer.setInterval(0); // an interval of 0 never ticks
    QVERIFY(!timer.isRunning());
}

void TestControls::formSlotLoadsAnewAfterUnload() {
    int loads = 0;
    FormSlot slot([&] {
        auto f = std::make_unique<Form>(eventTable());
        f->onLoad = [&loads] { ++loads; };
        return f;
    });
    slot.show(true);
    slot.show(true); // already loaded: not loaded again
    QCOMPARE(loads, 1);
    slot.form()->get<CommandButton>("Go").onClick = [&slot] { slot.form()->unload(); };
    slot.form()->get<CommandButton>("Go").click();
    QVERIFY(!slot.isLoaded());
    slot.show(true);
    QCOMPARE(loads, 2);
}

QTEST_GUILESS_MAIN(TestControls)
#include "tst_controls.moc"
