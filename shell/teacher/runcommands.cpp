// The run's commands as menu items, with their texts and keys.
#include "runcommands.h"

#include "commandkeys.h"
#include "menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace shell {

// Builds menu entries from a fixed table, keeping those the form offers, and returns each command
// paired with its action, so that enableRunCommandItems can later match them to the form's state.
RunCommandItems addRunCommandItems(QMenu& menu, const Form& form,
                                   const std::function<void(TeacherCommand)>& run) {
    struct Item {
        TeacherCommand command;
        const char* text;
        QKeySequence key;
    };
    // The macro only marks a text for translation; the lookup comes below, under the same context.
    const Item items[] = {
        {TeacherCommand::Ascent, QT_TRANSLATE_NOOP("shell::TeacherTools", "Risalita"),
         keys::ascent()},
        {TeacherCommand::Step, QT_TRANSLATE_NOOP("shell::TeacherTools", "Un passo"), keys::step()},
        {TeacherCommand::ClearKeptRun,
         QT_TRANSLATE_NOOP("shell::TeacherTools", "Cancella confronto"), QKeySequence()},
    };
    RunCommandItems added;
    for (const Item& item : items) {
        if (!form.offers(item.command))
            continue;
        // Waits for the first command offered: a form with none gets no stray separator.
        if (added.empty())
            menu.addSeparator();
        // Copied, as the action's lambda outlives this table.
        const TeacherCommand command = item.command;
        added.emplace_back(
            command,
            addMenuItem(menu, QCoreApplication::translate("shell::TeacherTools", item.text),
                        item.key, [run, command] { run(command); }));
    }
    return added;
}

// The menu owns the actions, so `items` must not be used after it is gone.
void enableRunCommandItems(const RunCommandItems& items, const Form& form) {
    for (const auto& [command, item] : items)
        item->setEnabled(form.canRun(command));
}

} // namespace shell
