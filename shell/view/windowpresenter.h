// Shows forms as real windows: a modal form runs its own event loop until it is dismissed,
// while the timers of the other windows keep ticking.
#pragma once

#include "formwindow.h"

#include <QEventLoop>
#include <QPointer>

#include <map>

namespace shell {

class WindowPresenter : public FormPresenter {
public:
    void present(Form& form, bool modal) override {
        auto& entry = windows_[&form];
        if (!entry.window)
            entry.window = new FormWindow(form);
        QPointer<FormWindow> window = entry.window;
        if (!modal) {
            window->show();
            return;
        }
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        window->activateWindow();
        QEventLoop loop;
        entry.loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        auto it = windows_.find(&form);
        if (it != windows_.end() && it->second.loop == &loop)
            it->second.loop = nullptr;
    }

    void dismiss(Form& form) override {
        auto it = windows_.find(&form);
        if (it == windows_.end())
            return;
        Entry entry = it->second;
        windows_.erase(it);
        if (entry.window) {
            entry.window->detach();
            entry.window->closeQuietly();
            entry.window->deleteLater(); // not now: its button may be inside its click handler
        }
        if (entry.loop)
            entry.loop->quit();
    }

private:
    struct Entry {
        QPointer<FormWindow> window;
        QEventLoop* loop = nullptr;
    };
    std::map<Form*, Entry> windows_;
};


} // namespace shell
