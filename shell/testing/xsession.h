// A private desktop for the tests that need a real X server (a window manager's frames, the
// desktop's platform theme): Xvfb on a free display number, a session bus of its own, and openbox
// managing its windows when asked. All end with the session. Linux only: Xvfb, dbus-daemon and
// openbox come from tools/setup.sh.
//
// A desktop session always has a session bus, and Qt's X11 platform plugin and its themes look
// for one; without it, libdbus leaks its failed connection, which the sanitized build reports.
// The test's own bus makes its desktop the same on every machine, whether the developer's session
// runs a bus or a fresh machine has none, and keeps the test off the developer's own bus.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>

namespace xsession {

class XSession {
public:
    enum class Manager { None, Openbox };

    XSession(QSize screen, Manager manager) {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            error_ = "Xvfb is not installed (tools/setup.sh installs it)";
            return;
        }
        // -displayfd 1: Xvfb takes the first free display and prints its number when it is ready.
        const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
        server_ =
            start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), size, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        const QDeadlineTimer deadline(20000);
        while (!number.endsWith('\n') && server_->state() == QProcess::Running &&
               !deadline.hasExpired())
            if (server_->waitForReadyRead(200))
                number += server_->readAllStandardOutput();
        if (!number.endsWith('\n')) {
            error_ = "Xvfb did not start: " + server_->readAllStandardError();
            return;
        }
        display_ = ':' + number.trimmed();
        if (!startBus())
            return;
        if (manager == Manager::Openbox && !startOpenbox())
            return;
        running_ = true;
    }

    ~XSession() {
        for (QProcess* p : {manager_.get(), bus_.get(), server_.get()})
            if (p && p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(5000);
            }
    }

    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool isRunning() const { return running_; }
    // Why the session is not running.
    const QByteArray& error() const { return error_; }
    // The display's name, as DISPLAY takes it (":3").
    const QByteArray& display() const { return display_; }

    // The environment of a program to run on this desktop, with the X11 platform plugin.
    QProcessEnvironment environment() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(busAddress_));
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        e.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return e;
    }

    // Moves this process onto the desktop: its application, made after this, draws there.
    void enter() const {
        const QProcessEnvironment e = environment();
        for (const char* name :
             {"DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
            qputenv(name, e.value(QString::fromLatin1(name)).toLocal8Bit());
        qunsetenv("WAYLAND_DISPLAY");
    }

private:
    static std::unique_ptr<QProcess>
    start(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment);
        // The server and the window manager end with the test, even when it crashes.
        p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        p->start(program, arguments);
        p->waitForStarted(10000);
        return p;
    }

    // The bus of a desktop session, which starts the accessibility bus and the other services
    // of the session when they are first asked for; it prints its address once it takes
    // connections.
    bool startBus() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            error_ = "dbus-daemon is not installed (tools/setup.sh installs it)";
            return false;
        }
        if (!runtime_.isValid()) {
            error_ = "no folder for the session's runtime files";
            return false;
        }
        bus_ = start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")},
                     environment());
        const QDeadlineTimer deadline(20000);
        while (!busAddress_.endsWith('\n') && bus_->state() == QProcess::Running &&
               !deadline.hasExpired())
            if (bus_->waitForReadyRead(200))
                busAddress_ += bus_->readAllStandardOutput();
        if (!busAddress_.endsWith('\n')) {
            error_ = "dbus-daemon did not start: " + bus_->readAllStandardError();
            return false;
        }
        busAddress_ = busAddress_.trimmed();
        return true;
    }

    // Openbox runs its start-up command once it manages the display's windows.
    bool startOpenbox() {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
            error_ = "openbox is not installed (tools/setup.sh installs it)";
            return false;
        }
        manager_ = start(QStringLiteral("openbox"),
                         {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                          QStringLiteral("echo openbox-ready")},
                         environment());
        QByteArray said;
        const QDeadlineTimer deadline(20000);
        while (!said.contains("openbox-ready") && manager_->state() == QProcess::Running &&
               !deadline.hasExpired())
            if (manager_->waitForReadyRead(200))
                said += manager_->readAllStandardOutput();
        if (!said.contains("openbox-ready")) {
            error_ = "openbox did not start: " + manager_->readAllStandardError();
            return false;
        }
        return true;
    }

    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> manager_;
    QTemporaryDir runtime_; // XDG_RUNTIME_DIR: the session's own, readable by its user only
    QByteArray display_;
    QByteArray busAddress_;
    QByteArray error_;
    bool running_ = false;
};

} // namespace xsession
