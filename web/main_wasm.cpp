// The web edition's one program: the page names which of the project's programs to open
// (DEMO_PROGRAM), and this runs it in the page as the desktop runs it on a screen, filling the
// page, with the fonts, the translations and the toolkit's texts carried inside.
#include "pagemirror.h"
#include "programforms.h"
#include "shell/app/language.h"
#include "shell/app/program.h"

#include "buildinfo.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct WebProgram {
    const char* title;
    std::function<std::unique_ptr<shell::Form>()> makeMainForm;
};

// The program that DEMO_PROGRAM names; the first of the list when it names none of them.
WebProgram chosenProgram() {
    const char* asked = std::getenv("DEMO_PROGRAM");
    const std::vector<demo::ProgramForms> programs = demo::programForms();
    const demo::ProgramForms* chosen = &programs.front();
    for (const demo::ProgramForms& program : programs)
        if (asked && std::strcmp(asked, program.name) == 0)
            chosen = &program;
    return {chosen->name, chosen->mainForm};
}

// The browser has none of the desktop's fonts: the faces the windows name are drawn with the
// Liberation Sans faces carried inside, the menus and message boxes too.
void registerCarriedFonts() {
    for (const char* face :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
          ":/fonts/LiberationSans-BoldItalic.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}
Q_COREAPP_STARTUP_FUNCTION(registerCarriedFonts)

// A right-button press that no widget took is taken by its window: the browser's window
// compositor closes again at once a popup (the teacher's menu) whose opening press went untaken.
class RightPressTaker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        auto* press = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (press->button() != Qt::RightButton || !widget->isWindow() ||
            widget->windowType() == Qt::Popup)
            return false;
        press->accept();
        return true;
    }
};

void takeRightPresses() {
    qApp->installEventFilter(new RightPressTaker(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(takeRightPresses)

// Once the main window is up, the page gets its mirror for a screen reader.
void startPageMirror() {
    QTimer::singleShot(0, [] { web::startPageMirror(); });
}
Q_COREAPP_STARTUP_FUNCTION(startPageMirror)

// The arguments, with --lingua CODE where the page's address names a language (DEMO_LINGUA) that
// the programs speak; any other is left out, and the browser's languages choose.
std::vector<char*> argumentsWithLanguage(int argc, char** argv) {
    static char option[] = "--lingua";
    static std::string code;
    std::vector<char*> arguments(argv, argv + argc);
    const char* asked = std::getenv("DEMO_LINGUA");
    code = asked ? asked : "";
    if (shell::isProgramLanguage(QString::fromStdString(code))) {
        arguments.push_back(option);
        arguments.push_back(code.data());
    }
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    const WebProgram program = chosenProgram();
    // The page is the screen: the window fills it, as presentation mode fills a screen.
    shell::DisplayOptions display;
    display.fullScreen = true;
    std::vector<char*> arguments = argumentsWithLanguage(argc, argv);
    return shell::runProgram(
        int(arguments.size()) - 1, arguments.data(),
        {program.title, buildinfo::versionMajor, buildinfo::versionMinor, buildinfo::versionPatch},
        program.makeMainForm, shell::RunMode::UntilClosed, display);
}
