// Turning the platform plugin's fatal end into one line and exit status 1.
#include "nodisplayguard.h"

#include "language.h"

#include <QCoreApplication>
#include <QList>
#include <QMessageLogContext>

#include <cstdio>
#include <cstdlib>

namespace shell {

namespace {

// A message kept while the guard lives, for the destructor to replay or for lineFor() to search.
// The category is copied as bytes because the context handed to a message handler, and the strings
// it points to, need not outlive that call.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// One guard at a time: the message handler is a plain function.
QtMessageHandler previousHandler = nullptr;
QString programName;
QString startingLanguage; // the language the program starts in
// Made in the constructor from the displays known then; the line for a missing platform has to
// wait, since it quotes the messages Qt gives.
QByteArray noDisplayLine;
QList<HeldMessage>* heldMessages = nullptr;

// The text between the first pair of double quotes after `start` in `text`; empty if none.
QString quotedAfter(const QString& text, const QString& start) {
    // `start` ends with the opening quote itself, so the search for it begins at the last
    // character of `start`: with `plugin "` as `start`, `plugin "foo" in ""` gives foo. An empty
    // pair of quotes gives the same empty result as no match.
    if (!text.startsWith(start))
        return {};
    const qsizetype open = text.indexOf(u'"', start.size() - 1);
    const qsizetype close = text.indexOf(u'"', open + 1);
    return open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
}

// The line for the end Qt reports: a platform plugin that is not there (-platform, or
// QT_QPA_PLATFORM, names one that Qt has not), else a display that could not be reached.
QByteArray lineFor(const QString& fatalText) {
    // The name of the missing plugin comes in an earlier, non-fatal message, the list of available
    // ones in the fatal text, so both are read.
    for (const HeldMessage& message : *heldMessages) {
        const QString platform =
            quotedAfter(message.text, QStringLiteral("Could not find the Qt platform plugin \""));
        if (platform.isEmpty())
            continue;
        const QString listed = QStringLiteral("Available platform plugins are: ");
        const qsizetype from = fatalText.indexOf(listed);
        // Trimmed before the full stop is looked for, as a line break after it would hide it:
        // "offscreen, xcb.\n" becomes "offscreen, xcb". Without the list this stays empty and the
        // message leaves it out.
        QString available = from < 0 ? QString() : fatalText.mid(from + listed.size()).trimmed();
        if (available.endsWith(u'.'))
            available.chop(1);
        return missingPlatformMessage(programName, platform, available, startingLanguage)
            .toLocal8Bit();
    }
    return noDisplayLine;
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", lineFor(text).constData());
        // _Exit() need not flush the C streams, so the line is pushed out first.
        std::fflush(stderr);
        std::_Exit(1); // no clean-up: the application is half built
    }
    heldMessages->append({type, QByteArray(context.category), text});
}

} // namespace

QString noDisplayMessage(const QString& program, const QString& x11Display,
                         const QString& waylandDisplay, const QString& language) {
    const auto said = [&language](const char* italian) {
        return translationIn(language, "shell::NoDisplay", italian);
    };
    if (x11Display.isEmpty() && waylandDisplay.isEmpty())
        return said(QT_TRANSLATE_NOOP("shell::NoDisplay",
                                      "%1: impossibile aprire la finestra: nessun display grafico "
                                      "(la variabile DISPLAY non è impostata); avviare il "
                                      "programma da una sessione grafica"))
            .arg(program);
    // Where both displays are named, the message quotes the X one.
    const QString display = x11Display.isEmpty() ? waylandDisplay : x11Display;
    return said(QT_TRANSLATE_NOOP("shell::NoDisplay", "%1: impossibile aprire la finestra: "
                                                      "impossibile collegarsi al display \"%2\""))
        .arg(program, display);
}

QString missingPlatformMessage(const QString& program, const QString& platform,
                               const QString& available, const QString& language) {
    const auto said = [&language](const char* italian) {
        return translationIn(language, "shell::NoDisplay", italian);
    };
    QString message =
        said(QT_TRANSLATE_NOOP("shell::NoDisplay", "%1: impossibile aprire la finestra: la "
                                                   "piattaforma grafica \"%2\" non è disponibile"))
            .arg(program, platform);
    // Appended after the first text has its arguments filled in, so this one numbers its own
    // placeholder from %1.
    if (!available.isEmpty())
        message += said(QT_TRANSLATE_NOOP("shell::NoDisplay", " (disponibili: %1)")).arg(available);
    return message;
}

NoDisplayGuard::NoDisplayGuard(const QString& program, const QString& typedDisplay,
                               const QString& language) {
    programName = program;
    startingLanguage = language;
    const QString x11Display =
        typedDisplay.isEmpty() ? qEnvironmentVariable("DISPLAY") : typedDisplay;
    noDisplayLine =
        noDisplayMessage(program, x11Display, qEnvironmentVariable("WAYLAND_DISPLAY"), language)
            .toLocal8Bit();
    // The list must exist before the handler is installed, because the handler appends to it
    // without a check.
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrExit);
}

NoDisplayGuard::~NoDisplayGuard() {
    // The earlier handler returns before the replay; otherwise a message logged meanwhile would be
    // appended to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : *heldMessages) {
        // Only type, category and text were held, so replayed messages carry no source file, line
        // or function. A message held without a category goes out as "default".
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? "default"
                                                                    : message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

} // namespace shell
