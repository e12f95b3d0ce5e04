// The run's own commands in a teacher's menu, the same in the main window's and in the graph's:
// "Risalita" (F9), "Un passo" (F8) and "Cancella confronto", each where the form has it.
#pragma once

#include "shell/model/form.h"

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace shell {

using RunCommandItems = std::vector<std::pair<TeacherCommand, QAction*>>;

// Adds the commands `form` offers to the end of `menu`, after a separator, each running `run`
// with its command.
RunCommandItems addRunCommandItems(QMenu& menu, const Form& form,
                                   const std::function<void(TeacherCommand)>& run);

// Each item enabled only where its command can run now.
void enableRunCommandItems(const RunCommandItems& items, const Form& form);

} // namespace shell
