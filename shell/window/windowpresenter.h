// Shows forms as real windows: a modal form runs its own event loop until it is dismissed,
// while the timers of the other windows keep ticking.
#pragma once

#include "formwindow.h"
#include "screenfit.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWindow>

#include <map>

namespace shell {

class WindowPresenter : public FormPresenter {
public:
    // The window of a form, created if it has none yet.
    FormWindow* windowOf(Form& form) {
        auto& entry = windows_[&form];
        if (!entry.window)
            entry.window = new FormWindow(form);
        return entry.window;
    }

    void present(Form& form, bool modal) override {
        QPointer<FormWindow> window = windowOf(form);
        auto& entry = windows_[&form];
        if (!modal) {
            window->show();
            return;
        }
        window->setWindowModality(Qt::ApplicationModal);
        if (auto* opener = dynamic_cast<FormWindow*>(QApplication::activeWindow()))
            openAtScaleOf(*window, *opener);
        keepOffTheTaskBar(*window);
        window->show();
        window->activateWindow();
#ifdef Q_OS_WASM
        // The browser has no nested event loop: the form stays modal until it is dismissed.
        return;
#endif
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
    // A dialog that belongs to the window it was opened from has no task-bar entry of its own.
    static void keepOffTheTaskBar(FormWindow& window) {
        QWidget* opener = QApplication::activeWindow();
        if (window.form().table().showInTaskbar || !opener || opener == &window)
            return;
        window.winId();
        if (QWindow* handle = window.windowHandle())
            handle->setTransientParent(opener->windowHandle());
    }

    struct Entry {
        QPointer<FormWindow> window;
        QEventLoop* loop = nullptr;
    };
    std::map<Form*, Entry> windows_;
};

} // namespace shell
