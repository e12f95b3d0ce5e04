// Every window looks the same under the desktop's own dark theme: on a real X display (its own
// Xvfb), with the GTK platform theme and Adwaita's dark variant, all six windows draw the same
// pixels at scale 1 and 2 as with no desktop theme at all. The theme reaches a program only as
// it starts, so each look is drawn by this test run again as a child process.
#include "firstdifference.h"
#include "programwindows.h"

#include "shell/model/application.h"
#include "shell/testing/xsession.h"
#include "shell/widgets/colours.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formview.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

const char* const DrawWindows = "--draw-windows";
const QList<qreal> Scales{1.0, 2.0};

QString pictureName(int window, qreal scale) {
    return QStringLiteral("window%1-at%2.png").arg(window).arg(scale);
}

// The child: starts as a program does, draws the six windows into `folder`, and says on its
// output the window colour that the desktop's theme gives, so that the test knows the theme
// took effect.
int drawWindows(int argc, char** argv, const QString& folder) {
    QApplication application(argc, argv);
    const QColor themed = application.style()->standardPalette().color(QPalette::Window);
    shell::installClassicLook();
    shell::installFontSubstitutes();
    shell::app().path = QStringLiteral(BAROMETER_ASSETS);
    shell::app().title = QStringLiteral("Corvalen");
    int index = 0;
    for (const windowtests::ProgramWindow& w : windowtests::programWindows()) {
        const auto form = w.open();
        shell::FormView view(*form);
        for (qreal scale : Scales)
            if (!view.grab(scale).save(QDir(folder).filePath(pictureName(index, scale))))
                return 1;
        ++index;
    }
    std::printf("theme window colour %s\n", qPrintable(themed.name()));
    return 0;
}

} // namespace

class TestDesktopTheme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void darkThemeChangesNoPixel_data();
    void darkThemeChangesNoPixel();

private:
    // Runs this test as the child that draws the windows, on the session's display with
    // `theme` as the desktop's platform theme (empty: none); its output, or empty on a failure.
    QByteArray drawUnder(const QString& theme, const QString& folder);

    std::unique_ptr<xsession::XSession> session_;
    QTemporaryDir plain_, dark_;
};

void TestDesktopTheme::initTestCase() {
    session_ =
        std::make_unique<xsession::XSession>(QSize(1280, 1024), xsession::XSession::Manager::None);
    QVERIFY2(session_->isRunning(), session_->error().constData());
    QVERIFY(plain_.isValid() && dark_.isValid());
    const QByteArray plain = drawUnder(QString(), plain_.path());
    QVERIFY2(plain.startsWith("theme window colour"), plain.constData());
    const QByteArray dark = drawUnder(QStringLiteral("gtk3"), dark_.path());
    QVERIFY2(dark.startsWith("theme window colour"), dark.constData());
    // The dark theme is in force in the child: its standard palette is dark. Without
    // qt6-gtk-platformtheme (tools/setup.sh installs it) this test would prove nothing.
    const QColor themed(QString::fromLatin1(dark.mid(20).trimmed()));
    QVERIFY2(themed.isValid() && themed.lightness() < 128, dark.constData());
}

QByteArray TestDesktopTheme::drawUnder(const QString& theme, const QString& folder) {
    QProcessEnvironment environment = session_->environment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    environment.remove(QStringLiteral("GTK_THEME"));
    if (!theme.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), theme);
        environment.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(DrawWindows), folder});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray output = child.readAllStandardOutput();
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return "the child failed: " + child.readAllStandardError();
    return output;
}

void TestDesktopTheme::darkThemeChangesNoPixel_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<qreal>("scale");
    int index = 0;
    for (const windowtests::ProgramWindow& w : windowtests::programWindows()) {
        for (qreal scale : Scales)
            QTest::addRow("%s at %g", w.name(), scale) << index << scale;
        ++index;
    }
}

void TestDesktopTheme::darkThemeChangesNoPixel() {
    QFETCH(int, window);
    QFETCH(qreal, scale);
    const QImage plain(QDir(plain_.path()).filePath(pictureName(window, scale)));
    const QImage dark(QDir(dark_.path()).filePath(pictureName(window, scale)));
    QVERIFY(!plain.isNull());
    QVERIFY2(dark == plain, windowtests::firstDifference(dark, plain));
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], DrawWindows) == 0)
        return drawWindows(argc, argv, QString::fromLocal8Bit(argv[2]));
    QApplication application(argc, argv);
    TestDesktopTheme test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_theme.moc"
