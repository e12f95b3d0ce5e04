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

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// One guard at a time: the message handler is a plain function.
QtMessageHandler previousHandler = nullptr;
QByteArray noDisplayLine;
QList<HeldMessage>* heldMessages = nullptr;

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", noDisplayLine.constData());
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
    const QString display = x11Display.isEmpty() ? waylandDisplay : x11Display;
    return said(QT_TRANSLATE_NOOP("shell::NoDisplay", "%1: impossibile aprire la finestra: "
                                                      "impossibile collegarsi al display \"%2\""))
        .arg(program, display);
}

NoDisplayGuard::NoDisplayGuard(const QString& program, const QString& typedDisplay,
                               const QString& language) {
    const QString x11Display =
        typedDisplay.isEmpty() ? qEnvironmentVariable("DISPLAY") : typedDisplay;
    noDisplayLine =
        noDisplayMessage(program, x11Display, qEnvironmentVariable("WAYLAND_DISPLAY"), language)
            .toLocal8Bit();
    heldMessages = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrExit);
}

NoDisplayGuard::~NoDisplayGuard() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : *heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? "default"
                                                                    : message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

} // namespace shell
