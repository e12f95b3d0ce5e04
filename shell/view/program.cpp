// The start of every program, and the presenter that shows forms as real windows.
#include "program.h"

#include "formwindow.h"
#include "shell/model/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QStyleFactory>

#include <map>

namespace shell {

namespace {

// Shows each form in a FormWindow; a modal form runs its own event loop until it is dismissed,
// while the timers of the other windows keep ticking.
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
        window->raise();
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
            entry.window->closeQuietly();
            entry.window->deleteLater(); // the form is kept until its handler has returned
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

} // namespace

int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<std::unique_ptr<Form>()>& makeMainForm) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QString::fromUtf8(info.title));
    installFontSubstitutes();

    Application& a = app();
    a.title = QString::fromUtf8(info.title);
    a.major = info.major;
    a.minor = info.minor;
    a.revision = info.revision;
    a.path = QCoreApplication::applicationDirPath();

    WindowPresenter presenter;
    setFormPresenter(&presenter);
    int exitCode = 0;
    {
        std::unique_ptr<Form> main = makeMainForm();
        main->onUnload = [] { QCoreApplication::quit(); }; // closing the main window ends it
        main->load();
        presenter.present(*main, false);
        exitCode = QApplication::exec();
        presenter.dismiss(*main);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    setFormPresenter(nullptr);
    return exitCode;
}

} // namespace shell
