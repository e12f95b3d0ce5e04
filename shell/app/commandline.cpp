// Reading the command line before any application exists, and the texts it prints, the help and
// the refusals, in the language the program starts in (Italian as written here).
#include "commandline.h"

#include "desktopidentity.h"
#include "language.h"
#include "printedtext.h"
#include "shell/files/filekind.h"

#include <QFileInfo>

#include <optional>
#include <utility>

namespace shell {

namespace {

enum class Meaning {
    Help,
    Version,
    Zoom,
    FullScreen,
    Language,
    Display,    // Qt's -display, which names the X display the program tries
    StyleSheet, // Qt's -stylesheet, a file that the application reads whole as it starts
    Qt,         // read by QGuiApplication and its platform plugins, hidden from the help
};

struct Option {
    const char* name;
    Meaning meaning;
    bool takesValue = false;
};

// clang-format off
constexpr Option Options[] = {
    {"h",                  Meaning::Help},
    {"?",                  Meaning::Help},
    {"help",               Meaning::Help},
    {"help-all",           Meaning::Help},
    {"v",                  Meaning::Version},
    {"version",            Meaning::Version},
    {"zoom",               Meaning::Zoom,       true},
    {"fullscreen",         Meaning::FullScreen},
    {"lingua",             Meaning::Language,   true},
    {"display",            Meaning::Display,    true},
    {"platform",           Meaning::Qt,         true},
    {"platformpluginpath", Meaning::Qt,         true},
    {"platformtheme",      Meaning::Qt,         true},
    {"plugin",             Meaning::Qt,         true},
    {"style",              Meaning::Qt,         true},
    {"stylesheet",         Meaning::StyleSheet, true},
    {"qwindowgeometry",    Meaning::Qt,         true},
    {"qwindowtitle",       Meaning::Qt,         true},
    {"qwindowicon",        Meaning::Qt,         true},
    {"session",            Meaning::Qt,         true},
    {"name",               Meaning::Qt,         true},
    {"geometry",           Meaning::Qt,         true},
    {"reverse",            Meaning::Qt},
    {"nograb",             Meaning::Qt},
    {"dograb",             Meaning::Qt},
    {"sync",               Meaning::Qt},
};
// clang-format on

const Option* optionNamed(const QString& name) {
    for (const Option& option : Options)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// What the arguments say, option by option; the last value of an option given twice holds.
struct Typed {
    bool help = false;
    bool version = false;
    bool fullScreen = false;
    std::optional<QString> zoom;
    std::optional<QString> language;
    QString display;
    std::optional<QString> styleSheet;
    QStringList others; // arguments that are no options
    // Why the arguments cannot be read, its option as typed in it; nullptr when they can.
    const char* error = nullptr;
    QString errorOption;
};

// The command line's texts in the language the program starts in.
class Texts {
public:
    explicit Texts(QString language) : language_(std::move(language)) {}
    QString operator()(const char* italian) const {
        return translationIn(language_, "shell::CommandLine", italian);
    }

private:
    QString language_;
};

void take(Typed& typed, Meaning meaning, const QString& value) {
    switch (meaning) {
    case Meaning::Help:
        typed.help = true;
        break;
    case Meaning::Version:
        typed.version = true;
        break;
    case Meaning::Zoom:
        typed.zoom = value;
        break;
    case Meaning::FullScreen:
        typed.fullScreen = true;
        break;
    case Meaning::Language:
        typed.language = value;
        break;
    case Meaning::Display:
        typed.display = value;
        break;
    case Meaning::StyleSheet:
        typed.styleSheet = value;
        break;
    case Meaning::Qt:
        break;
    }
}

// Reads the option at arguments[i], and its value from the next argument when it takes one that
// is not written after '='; moves i past what it read. False, with the reason, when it cannot.
bool readOption(const QStringList& arguments, qsizetype& i, Typed& typed) {
    const QString& argument = arguments[i];
    const QString body = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = body.indexOf(u'=');
    const QString typedName = argument.left(argument.size() - body.size()) + body.left(equals);
    const Option* option = optionNamed(body.left(equals));
    if (!option) {
        typed.error = QT_TRANSLATE_NOOP("shell::CommandLine", "opzione sconosciuta \"%1\"");
        typed.errorOption = typedName;
        return false;
    }
    QString value;
    if (option->takesValue && equals >= 0) {
        value = body.mid(equals + 1);
    } else if (option->takesValue) {
        if (i + 1 == arguments.size()) {
            typed.error =
                QT_TRANSLATE_NOOP("shell::CommandLine", "l'opzione \"%1\" richiede un valore");
            typed.errorOption = typedName;
            return false;
        }
        value = arguments[++i];
    } else if (equals >= 0) {
        typed.error =
            QT_TRANSLATE_NOOP("shell::CommandLine", "l'opzione \"%1\" non accetta valori");
        typed.errorOption = typedName;
        return false;
    }
    take(typed, option->meaning, value);
    return true;
}

Typed readArguments(const QStringList& arguments) {
    Typed typed;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(u'-'))
            typed.others << argument;
        else if (argument == QLatin1String("--"))
            optionsEnded = true;
        else if (!readOption(arguments, i, typed))
            break;
    }
    return typed;
}

// A whole number of percent in the accepted range, with or without a final '%'; 0 when not.
int zoomPercentOf(QString text) {
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    const int percent = text.toInt(&ok);
    return ok && percent >= MinimumZoomPercent && percent <= MaximumZoomPercent ? percent : 0;
}

// A command line that only prints `text`.
CommandLine printing(CommandLine::Action action, const QString& text) {
    CommandLine printed;
    printed.action = action;
    printed.text = text;
    return printed;
}

// A style sheet larger than this is no style sheet: the application would read it whole.
constexpr qint64 LargestStyleSheet = 1024 * 1024;

// Why the style sheet that -stylesheet names cannot be read at the start; empty when it can. Only
// a regular file of a sane size is read: a pipe or a device would be read without end.
QString styleSheetProblem(const Texts& said, const QString& path) {
    const FileFacts facts = factsAbout(path, Links::Follow);
    const QString named = QStringLiteral("-stylesheet \"%1\": ").arg(path);
    switch (facts.kind) {
    case FileKind::Missing:
        return named + said(QT_TRANSLATE_NOOP("shell::CommandLine", "il file non esiste"));
    case FileKind::Regular:
        if (facts.size > LargestStyleSheet)
            return named + said(QT_TRANSLATE_NOOP("shell::CommandLine",
                                                  "il file supera 1 MB, troppo per un foglio di "
                                                  "stile"));
        return {};
    default:
        return named + said(QT_TRANSLATE_NOOP("shell::CommandLine", "serve un file, non %1"))
                           .arg(kindNoun(facts.kind));
    }
}

CommandLine refusal(const Texts& said, const QString& program, const QString& reason) {
    //: %1 is the program, %2 what is wrong; plain ASCII, as every text of the command line
    return printing(CommandLine::Action::Refuse,
                    said(QT_TRANSLATE_NOOP("shell::CommandLine", "%1: %2 (vedere %1 --help)"))
                        .arg(program, reason));
}

// An option's names and value in their column, its description beside them, wrapped in words
// at 80 columns as a terminal shows them.
QString helpEntry(const QString& names, const QString& description) {
    constexpr qsizetype DescriptionColumn = 26, LineWidth = 79;
    QString text;
    QString line = (QStringLiteral("  ") + names).leftJustified(DescriptionColumn);
    qsizetype wordsOnLine = 0;
    for (const QString& word : description.split(u' ')) {
        if (wordsOnLine > 0 && line.size() + 1 + word.size() > LineWidth) {
            text += line + u'\n';
            line = QString(DescriptionColumn, u' ');
            wordsOnLine = 0;
        }
        if (wordsOnLine++ > 0)
            line += u' ';
        line += word;
    }
    return text + line + u'\n';
}

// Plain ASCII, as every text the command line prints: on Windows a redirected output goes out in
// the ANSI code page while the command prompt's own tools (more, findstr) read it in the OEM one,
// and only ASCII reads the same in both.
QString helpText(const Texts& said, const QString& typed, const QString& title,
                 const QString& version) {
    //: the usage line; plain ASCII, as every text of the command line
    return said(QT_TRANSLATE_NOOP("shell::CommandLine", "Uso: %1 [opzioni]\n")).arg(typed) +
           said(QT_TRANSLATE_NOOP("shell::CommandLine",
                                  "%1 %2, un dimostratore per i corsi di subacquea.\n\n"))
               .arg(title, version) +
           said(QT_TRANSLATE_NOOP("shell::CommandLine", "Opzioni:\n")) +
           helpEntry(QStringLiteral("-h, --help"),
                     said(QT_TRANSLATE_NOOP("shell::CommandLine", "Mostra queste opzioni."))) +
           helpEntry(QStringLiteral("-v, --version"),
                     said(QT_TRANSLATE_NOOP("shell::CommandLine",
                                            "Mostra il nome e la versione del programma."))) +
           helpEntry(
               said(QT_TRANSLATE_NOOP("shell::CommandLine", "--zoom <PERCENTUALE>")),
               said(QT_TRANSLATE_NOOP("shell::CommandLine",
                                      "Apre la finestra con questo ingrandimento, da %1 a %2; "
                                      "senza, con l'ultimo usato."))
                   .arg(MinimumZoomPercent)
                   .arg(MaximumZoomPercent)) +
           helpEntry(QStringLiteral("--fullscreen"),
                     said(QT_TRANSLATE_NOOP("shell::CommandLine",
                                            "Apre la finestra a schermo intero, per la "
                                            "presentazione; F11 o Esc ne esce."))) +
           helpEntry(said(QT_TRANSLATE_NOOP("shell::CommandLine", "--lingua <CODICE>")),
                     said(QT_TRANSLATE_NOOP("shell::CommandLine",
                                            "Apre il programma in questa lingua: %1; senza, in "
                                            "quella del desktop."))
                         .arg(programLanguages().join(QStringLiteral(", "))));
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments, const ProgramInfo& info) {
    const QString title = QString::fromUtf8(info.title);
    const Typed typed = readArguments(arguments);
    const bool languageKnown = !typed.language || isProgramLanguage(*typed.language);
    const QString language = languageKnown ? typed.language.value_or(QString()) : QString();
    // What the command line prints is read before the settings: the typed language's or the
    // desktop's.
    const Texts said(language.isEmpty() ? desktopLanguage() : language);
    if (typed.error)
        return refusal(said, title, said(typed.error).arg(typed.errorOption));
    if (typed.help) {
        // The usage line names the program as it was typed, with or without an application.
        const QString name = arguments.isEmpty() ? title : QFileInfo(arguments[0]).fileName();
        return printing(CommandLine::Action::ShowHelp,
                        helpText(said, name, title, versionText(info)));
    }
    if (typed.version)
        return printing(CommandLine::Action::ShowVersion, title + ' ' + versionText(info) + '\n');
    if (!typed.others.isEmpty())
        return refusal(said, title,
                       said(QT_TRANSLATE_NOOP("shell::CommandLine", "argomento inatteso \"%1\""))
                           .arg(typed.others.constFirst()));
    if (!languageKnown)
        return refusal(
            said, title,
            said(QT_TRANSLATE_NOOP("shell::CommandLine",
                                   "--lingua accetta uno di questi codici: %1, non \"%2\""))
                .arg(programLanguages().join(QStringLiteral(", ")), *typed.language));
    if (typed.styleSheet)
        if (const QString problem = styleSheetProblem(said, *typed.styleSheet); !problem.isEmpty())
            return refusal(said, title, problem);

    CommandLine run;
    run.display.fullScreen = typed.fullScreen;
    run.x11Display = typed.display;
    run.language = language;
    if (typed.zoom) {
        run.display.zoomPercent = zoomPercentOf(*typed.zoom);
        if (run.display.zoomPercent == 0)
            return refusal(said, title,
                           said(QT_TRANSLATE_NOOP("shell::CommandLine",
                                                  "--zoom accetta una percentuale intera da %1 a "
                                                  "%2, non \"%3\""))
                               .arg(MinimumZoomPercent)
                               .arg(MaximumZoomPercent)
                               .arg(*typed.zoom));
    }
    return run;
}

DisplayOptions typedOver(const DisplayOptions& given, const DisplayOptions& typed) {
    return {typed.zoomPercent != 0 ? typed.zoomPercent : given.zoomPercent,
            typed.fullScreen || given.fullScreen};
}

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int finishWithoutWindow(const CommandLine& commandLine, const QString& title) {
    if (commandLine.action == CommandLine::Action::Refuse) {
        printText(commandLine.text + QLatin1Char('\n'), Stream::Error, title);
        return 2;
    }
    printText(commandLine.text, Stream::Output, title);
    return 0;
}

} // namespace shell
