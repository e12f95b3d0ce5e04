// Reading the command line with QCommandLineParser, before any application object exists.
#include "commandline.h"

#include "desktopidentity.h"
#include "printedtext.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace shell {

namespace {

// The options that QGuiApplication and its platform plugins read, hidden from the help.
void letQtOptionsThrough(QCommandLineParser& parser) {
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                             "style", "stylesheet", "qwindowgeometry", "qwindowtitle",
                             "qwindowicon", "session", "name", "geometry"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A whole number of percent in the accepted range, with or without a final '%'; 0 when not.
int zoomPercentOf(QString text) {
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    const int percent = text.toInt(&ok);
    return ok && percent >= MinimumZoomPercent && percent <= MaximumZoomPercent ? percent : 0;
}

CommandLine refusal(const QString& program, const QString& reason) {
    return {CommandLine::Action::Refuse,
            {},
            QStringLiteral("%1: %2 (see %1 --help)").arg(program, reason)};
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments, const ProgramInfo& info) {
    const QString title = QString::fromUtf8(info.title);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("%1 %2, a teaching demonstrator for diving courses.")
            .arg(title, versionText(info)));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QStringLiteral("Opens the window at this zoom, from %1 to %2; without it, at the zoom "
                       "last used.")
            .arg(MinimumZoomPercent)
            .arg(MaximumZoomPercent),
        QStringLiteral("PERCENT"));
    const QCommandLineOption fullScreen(
        QStringLiteral("fullscreen"),
        QStringLiteral("Opens the window in presentation mode (full screen); F11 or Esc leaves "
                       "it."));
    parser.addOption(zoom);
    parser.addOption(fullScreen);
    letQtOptionsThrough(parser);

    if (!parser.parse(arguments))
        return refusal(title, parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program as it was typed, with or without an application.
        const QString typed = arguments.isEmpty() ? title : QFileInfo(arguments[0]).fileName();
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: %1 [options]").arg(typed));
        return {CommandLine::Action::ShowHelp, {}, text};
    }
    if (parser.isSet(version))
        return {CommandLine::Action::ShowVersion, {}, title + ' ' + versionText(info) + '\n'};
    if (!parser.positionalArguments().isEmpty())
        return refusal(title, QStringLiteral("unexpected argument \"%1\"")
                                  .arg(parser.positionalArguments().constFirst()));

    CommandLine run;
    run.display.fullScreen = parser.isSet(fullScreen);
    if (parser.isSet(zoom)) {
        run.display.zoomPercent = zoomPercentOf(parser.value(zoom));
        if (run.display.zoomPercent == 0)
            return refusal(title, QStringLiteral("--zoom takes a whole percentage from %1 to %2, "
                                                 "not \"%3\"")
                                      .arg(MinimumZoomPercent)
                                      .arg(MaximumZoomPercent)
                                      .arg(parser.value(zoom)));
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
