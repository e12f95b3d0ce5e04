// Every window looks the same on any desktop theme: a dark application palette, as a dark
// desktop theme gives, changes no pixel of a window, whether it was opened before or after.
#include "firstdifference.h"
#include "programwindows.h"

#include "shell/model/application.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formview.h"

#include <QApplication>
#include <QTest>

Q_DECLARE_METATYPE(std::function<std::unique_ptr<shell::Form>()>)

namespace {

// Light text on dark faces, as a dark desktop theme sets it.
QPalette darkDesktopPalette() {
    QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::BrightText, QPalette::ToolTipText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

} // namespace

class TestWindowPalette : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QApplication::setPalette(QPalette()); }
    void darkDesktopChangesNothing_data();
    void darkDesktopChangesNothing();
};

void TestWindowPalette::initTestCase() {
    shell::installFontSubstitutes();
    shell::app().path = QStringLiteral(BAROMETER_ASSETS);
    shell::app().title = QStringLiteral("Corvalen");
}

void TestWindowPalette::darkDesktopChangesNothing_data() {
    QTest::addColumn<std::function<std::unique_ptr<shell::Form>()>>("open");
    for (const windowtests::ProgramWindow& w : windowtests::programWindows())
        QTest::newRow(w.name()) << w.open;
}

void TestWindowPalette::darkDesktopChangesNothing() {
    QFETCH(std::function<std::unique_ptr<shell::Form>()>, open);
    const auto lightForm = open();
    shell::FormView opened(*lightForm);
    const QImage light = opened.grab();
    const QImage lightAtTwo = opened.grab(2.0);

    QApplication::setPalette(darkDesktopPalette());
    const QImage switched = opened.grab(); // the theme changed while the window was open
    QVERIFY2(switched == light, windowtests::firstDifference(switched, light));

    const auto darkForm = open();
    shell::FormView openedDark(*darkForm);
    const QImage dark = openedDark.grab();
    QVERIFY2(dark == light, windowtests::firstDifference(dark, light));
    const QImage darkAtTwo = openedDark.grab(2.0);
    QVERIFY2(darkAtTwo == lightAtTwo, windowtests::firstDifference(darkAtTwo, lightAtTwo));
}

QTEST_MAIN(TestWindowPalette)
#include "tst_window_palette.moc"
