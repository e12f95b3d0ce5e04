// The about dialog: its captions at every opening, its list lines, Enter, Esc and the close box,
// and a timer of the main window that keeps ticking while it is open.
#include "shell/about/aboutform.h"
#include "shell/model/application.h"
#include "shell/testing/accessprobe.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formview.h"
#include "shell/window/windowpresenter.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace shell;

namespace {

// Checks the about dialog through a slot built from one sample content: its texts, its size, the
// ways to close it, its accessibility, and a timer running behind it. Most tests set no presenter,
// so showing the slot returns with the dialog loaded and the test drives it directly or through a
// FormView. The timer test sets a WindowPresenter, which makes the same call block until the
// dialog closes. The program's title and version are set once, before the first test, and the
// expected captions rest on them.
const AboutContent content{"Questo dimostratore mostra l'effetto\ndella Corvalen su un \n"
                           "palloncino pieno di aria immerso\na profondità crescenti.",
                           nullptr,
                           420,
                           300,
                           1695,
                           1875};

// The timer starts disabled, so no tick comes before the test has set its handler and interval.
FormTable tickerTable() {
    FormTable t;
    t.clientWidth = 1500;
    t.clientHeight = 1500;
    t.rows = {{.name = "Timer1", .kind = Kind::Timer, .enabled = false}};
    return t;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void captionsAreTheSameAtEveryOpening();
    void listLinesKeepTheirBlanks();
    void enterEscAndTheCloseBoxUnload_data();
    void enterEscAndTheCloseBoxUnload();
    void mainTimerTicksWhileModalDialogIsOpen();
    void screenReaderHearsADialogWithItsTexts();
};

void TestAbout::initTestCase() {
    installFontSubstitutes();
    // The forms read this at each load: the title gives "About Corvalen", the three numbers
    // "Version 1.0.0".
    app() = Application{"Corvalen", 1, 0, 0, {}};
}

// The second pass shows that a dialog closed with OK is loaded again with its captions filled in,
// not left with those of the table.
void TestAbout::captionsAreTheSameAtEveryOpening() {
    FormSlot about = aboutSlot(content);
    for (int opening = 1; opening <= 2; ++opening) {
        about.show(true);
        // Taken anew in each pass, since the click on OK below unloads the dialog.
        Form& f = *about.form();
        QCOMPARE(f.caption(), QString("About Corvalen"));
        QCOMPARE(f.get<Label>("lblTitle").caption(), QString("Corvalen"));
        QCOMPARE(f.get<Label>("lblVersion").caption(), QString("Version 1.0.0"));
        f.get<CommandButton>("cmdOK").click();
        QVERIFY(!about.isLoaded());
    }
    QCOMPARE(about.loadCount(), 2);
}

void TestAbout::listLinesKeepTheirBlanks() {
    FormSlot about = aboutSlot(content);
    about.show(true);
    FormView view(*about.form());
    auto* list = qobject_cast<QListWidget*>(view.widget("List1"));
    QVERIFY(list);
    QCOMPARE(list->count(), 4);
    // The blank before the line break in the sample text must survive the split.
    QCOMPARE(list->item(1)->text(), QString("della Corvalen su un "));
    QCOMPARE(list->item(3)->text(), QString("a profondità crescenti."));
    // The client size in pixels at 15 twips each: 6540 / 15 = 436 and 3105 / 15 = 207.
    QCOMPARE(view.window()->size(), QSize(436, 207));
}

void TestAbout::enterEscAndTheCloseBoxUnload_data() {
    QTest::addColumn<int>("key"); // 0: the window's close box
    QTest::addColumn<QString>("focus");
    QTest::newRow("Enter on OK") << int(Qt::Key_Return) << "cmdOK";
    QTest::newRow("Enter on the list") << int(Qt::Key_Return) << "List1";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "List1";
    QTest::newRow("Esc on the list") << int(Qt::Key_Escape) << "List1";
    QTest::newRow("Esc on OK") << int(Qt::Key_Escape) << "cmdOK";
    QTest::newRow("close box") << 0 << "List1";
}

// Each row starts from a newly loaded dialog, moves the focus to the named control, then sends the
// key there or closes the window. The rows on the list show that Enter and Esc reach OK without it
// having the focus.
void TestAbout::enterEscAndTheCloseBoxUnload() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    FormSlot about = aboutSlot(content);
    about.show(true);
    {
        FormView view(*about.form());
        QWidget* window = view.window();
        window->show();
        window->activateWindow();
        // Without an active window there is no focus widget to compare or to send the key to.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), view.widget("cmdOK")); // OK has the focus at first
        view.widget(focus)->setFocus();
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else
            window->close();
        // Checked with no wait: the dialog must be unloaded by the time the key or the close
        // returns.
        QVERIFY(!about.isLoaded());
    }
}

void TestAbout::mainTimerTicksWhileModalDialogIsOpen() {
    WindowPresenter presenter;
    // The presenter is a local, so it is taken out again after the dialog closes, before it goes
    // out of scope.
    setFormPresenter(&presenter);
    Form main(tickerTable());
    auto& timer = main.get<Timer>("Timer1");
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setInterval(10);
    timer.setEnabled(true);
    FormSlot about = aboutSlot(content);
    // Stays -1 if the closer never sent its Escape, which fails the last check.
    int ticksWhenClosed = -1;
    // Escape once the dialog holds the keyboard and the timer has ticked five times behind it, or
    // after a long while with fewer ticks (the check below then fails); never on the clock alone,
    // which a loaded machine or Wine can leave with fewer ticks than it should.
    QElapsedTimer open;
    open.start();
    // Has to be running before the dialog is shown, because that call does not return until
    // something closes the dialog. It fires in the dialog's own event loop, as the ticking timer
    // must.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (ticks < 5 && open.elapsed() < 20000))
            return;
        closer.stop();
        // Taken before the key is sent, so that ticks during or after the closing do not count.
        ticksWhenClosed = ticks;
        QTest::keyClick(focus, Qt::Key_Escape);
    });
    closer.start();
    about.show(true); // returns once the dialog is closed
    setFormPresenter(nullptr);
    QVERIFY(!about.isLoaded());
    QVERIFY2(ticksWhenClosed >= 5, qPrintable(QString::number(ticksWhenClosed)));
}

// The dialog must be heard as a dialog named by its caption, with its drawn labels, its list, its
// picture and its tab order.
void TestAbout::screenReaderHearsADialogWithItsTexts() {
    FormSlot about = aboutSlot(content);
    about.show(true);
    FormView view(*about.form());
    QVERIFY(accessprobe::showActive(view));
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(view.window());
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QString("About Corvalen"));
    QCOMPARE(accessprobe::visibleLabels(accessprobe::canvasOf(view, nullptr)),
             QStringList({"Corvalen", "Version 1.0.0"}));
    QAccessibleInterface* list = accessprobe::of(view, "List1");
    // The list is named by the whole sentence: the line break after "l'effetto" is heard as a
    // blank.
    QVERIFY(list->text(QAccessible::Name).startsWith("Questo dimostratore mostra l'effetto della"));
    // The sample has no picture file, yet the box still counts as a graphic.
    QCOMPARE(accessprobe::of(view, "Picture1")->role(), QAccessible::Graphic);
    QCOMPARE(accessprobe::tabWalk(view), QStringList({"cmdOK", "List1"}));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
