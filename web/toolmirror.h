// The page mirror's part for what is no form: the graph, the table of values and the teacher's
// menu, described as the access layer gives them to a desktop screen reader (roles, names in
// words, values, the focus), and the scene's own texts of a form window (the marks, the scale)
// as the desktop's flat review reads them.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

class QWidget;

namespace shell {
class Form;
}

namespace web {

// The controls of `window` as the page mirrors them, numbered from `nextId` on.
QJsonArray toolControls(QWidget& window, int& nextId);
// The scene's texts on show in a form, not part of a control's name, as static texts.
QJsonArray sceneTexts(const shell::Form& form);
// Forgets the controls of the last walk, before a new one.
void forgetToolControls();
// A press or a pick from the page on a control of `toolControls`; false for an id it did not
// give.
bool pressToolControl(int id);
bool chooseToolEntry(int id, int entry);

} // namespace web
