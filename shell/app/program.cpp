// The start of every program.
#include "program.h"

#include "commandline.h"
#include "desktopidentity.h"
#include "display.h"
#include "framesalongtheconnection.h"
#include "language.h"
#include "nodisplayguard.h"
#include "quitafterfirstpaint.h"
#include "shell/model/application.h"
#include "shell/widgets/colours.h"
#include "shell/widgets/fonts.h"
#include "shell/window/windowpresenter.h"

#include <QApplication>

#include <optional>

namespace shell {

// Takes a program from its command line to its exit code. Arguments are parsed before any
// QApplication exists, so help, version and refusals return early and need no display. Otherwise
// the application, its look and language, the global Application fields and the presenter are set
// up in that order, and then the main form is made, loaded, shown and run. On the way out the form
// goes before the presenter that shows it.
int runProgram(int argc, char** argv, const ProgramInfo& info,
               const std::function<std::unique_ptr<Form>()>& makeMainForm, RunMode mode,
               const DisplayOptions& given) {
    setApplicationNames(info); // where the settings are, which the language is read from
    const CommandLine commandLine = parseCommandLine(argumentList(argc, argv), info);
    if (commandLine.action != CommandLine::Action::Run)
        return finishWithoutWindow(commandLine, QString::fromUtf8(info.title));
    const DisplayOptions display = typedOver(given, commandLine.display);
    // Stands just around the QApplication constructor, where Qt would abort. The settings are not
    // asked for a language here: the typed one holds, else the desktop's.
    std::optional<NoDisplayGuard> noDisplay(
        std::in_place, QString::fromUtf8(info.title), commandLine.x11Display,
        commandLine.language.isEmpty() ? desktopLanguage() : commandLine.language);
    std::optional<FramesAlongTheConnection> frames(std::in_place);
    QApplication application(argc, argv);
    frames.reset();
    noDisplay.reset();
    setDesktopIdentity(info);
    installClassicLook();
    installProgramLanguage(startLanguage(commandLine.language));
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
        QuitAfterFirstPaint quitter;
        // Installed before the window is shown, so that the first paint cannot slip past the
        // filter.
        if (mode == RunMode::UntilFirstPaint)
            presenter.windowOf(*main)->installEventFilter(&quitter);
        showMainWindow(*presenter.windowOf(*main), display);
        exitCode = QApplication::exec();
        presenter.dismiss(*main);
        // The event loop has ended, so deletions still posted are carried out here, while the form
        // and the application exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    setFormPresenter(nullptr);
    return exitCode;
}

} // namespace shell
