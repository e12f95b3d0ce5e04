// The keys of the command and option buttons, as on every desktop: Enter or Space clicks a
// focused command button; the arrow keys move the choice within a group of option buttons.
#pragma once

#include "shell/model/controls.h"

#include <QPushButton>
#include <QRadioButton>

namespace shell {

class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An option button of a group: the option buttons of one container. Right and Down select the
// next one in reading order, Left and Up the one before, around the group; the choice raises
// Click as a mouse click does.
class OptionWidget : public QRadioButton {
public:
    OptionWidget(OptionButton& option, QWidget* parent);
    OptionButton& option() const { return option_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    OptionWidget* neighbour(int step) const;
    OptionButton& option_;
};

// Tab stops at the selected option button of a group only; the arrows reach the others.
void keepTabStopOnSelected(QWidget& widget, const OptionButton& option);

} // namespace shell
