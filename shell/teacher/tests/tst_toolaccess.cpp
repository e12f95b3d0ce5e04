// What a keyboard and a screen reader meet beside and over the main window: the spoken forms of
// punctuation and keys, the teacher's menu (heard as it opens, each entry with its key, opened
// from a drop-down list too), the graph's list (its value, and Esc closing the list before the
// window) and the table of values (the desktop's separator, its first cell, Tab out of it).
#include "shell/access/spokenpunctuation.h"
#include "shell/teacher/graphwindow.h"
#include "shell/teacher/tablewindow.h"
#include "shell/teacher/teachertools.h"
#include "shell/window/formwindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "shell/testing/regionalsettings.h"

using namespace shell;

namespace {

// A speed list and a button, as in a program's window.
FormTable listTable() {
    FormTable t;
    t.caption = "Prova";
    t.clientWidth = 3000;
    t.clientHeight = 1500;
    t.rows = {
        {.name = "Combo1",
         .kind = Kind::ComboBox,
         .left = 300,
         .top = 300,
         .width = 900,
         .height = 315,
         .caption = "4",
         .entries = {"6", "5", "4", "3"},
         .style = ComboStyle::DropdownList},
        {.name = "Start",
         .kind = Kind::CommandButton,
         .left = 1650,
         .top = 300,
         .width = 900,
         .height = 435,
         .caption = "Start"},
    };
    t.focusOrder = {"Combo1", "Start"};
    return t;
}

// A choice of unit above the graph, and pressures written with a point whatever the desktop.
class UnitLesson : public Lesson {
public:
    Graph graph() const override {
        Graph g;
        g.title = QStringLiteral("Prova");
        g.x = {QStringLiteral("x"), 0, 1, true};
        g.left = {QStringLiteral("p"), 0, 2};
        g.scale = {{1.0132, QStringLiteral("1,0132"), QStringLiteral("Sereno"), true}};
        return g;
    }
    ValueTable table() const override {
        ValueTable t;
        t.title = QStringLiteral("Prova");
        t.headers = {QStringLiteral("Tempo"), QStringLiteral("Pressione [atm]")};
        t.rows = {{QStringLiteral("Sereno"), QStringLiteral("1.0132")},
                  {QStringLiteral("Pioggia"), QStringLiteral("0.9605")}};
        t.decimalSeparator = u'.';
        return t;
    }
    std::vector<GraphOption> graphOptions() const override {
        return {{QStringLiteral("Unità"), {QStringLiteral("mm Hg"), QStringLiteral("atm")}, 1}};
    }
};

class UnitForm : public Form {
public:
    UnitForm() : Form(listTable()) {}
    std::unique_ptr<Lesson> makeLesson() override { return std::make_unique<UnitLesson>(); }
};

struct MainWindow {
    UnitForm form;
    FormWindow window{form};
    TeacherTools& tools;
    MainWindow() : tools(installTeacherTools(window)) {}
    bool show() { return activate(window); }
    static bool activate(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowActive(&w);
    }
    QComboBox* list() const {
        return qobject_cast<QComboBox*>(window.widgetOf(form.find(QStringLiteral("Combo1"))));
    }
};

QAction* entry(const QMenu& menu, const char* text) {
    for (QAction* a : menu.actions())
        if (a->text() == QString::fromUtf8(text))
            return a;
    return nullptr;
}

QString spokenName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
}

} // namespace

class TestToolAccess : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void punctuationReadsAsPauses_data();
    void punctuationReadsAsPauses();
    void keysReadInWords_data();
    void keysReadInWords();
    void teachersMenuIsHeardWithItsKeys();
    void menuKeyOnAListOpensTheTeachersMenu();
    void graphListSaysItsUnit();
    void escClosesTheOpenListBeforeTheGraph();
    void tableSpeaksWithTheDesktopSeparator();
    void tableOpensOnItsFirstCellAndTabLeavesIt();
    void narrowTableStillShowsTheWholeRow();
};

void TestToolAccess::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
}

void TestToolAccess::punctuationReadsAsPauses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("title dash") << "Corvalen – Tabella dei valori"
                                << "Corvalen, Tabella dei valori";
    QTest::newRow("hyphen dash") << "Corvalen - valori"
                                 << "Corvalen, valori";
    QTest::newRow("colon") << "Il cielo: Molto nuvoloso"
                           << "Il cielo, Molto nuvoloso";
    QTest::newRow("brackets at the end")
        << "Corvalen: il palloncino a ogni metro (densità 1025 chilogrammi per metro cubo)"
        << "Corvalen, il palloncino a ogni metro, densità 1025 chilogrammi per metro cubo";
    QTest::newRow("brackets inside") << "Volume (mare) e pressione"
                                     << "Volume, mare, e pressione";
    QTest::newRow("square brackets") << "Pressione [torr]"
                                     << "Pressione, torr";
    QTest::newRow("minus sign stays") << "-10,2 metri"
                                      << "-10,2 metri";
    QTest::newRow("dash in a word stays") << "Mare-lago"
                                          << "Mare-lago";
    QTest::newRow("time stays") << "alle 10:30"
                                << "alle 10:30";
    QTest::newRow("nothing to change") << "Profondità, metri"
                                       << "Profondità, metri";
}

void TestToolAccess::punctuationReadsAsPauses() {
    QFETCH(QString, text);
    QFETCH(QString, spoken);
    QCOMPARE(punctuationInWords(text), spoken);
}

void TestToolAccess::keysReadInWords_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("zoom in") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << "Ctrl più";
    QTest::newRow("zoom out") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << "Ctrl meno";
    QTest::newRow("real size") << QKeySequence(Qt::CTRL | Qt::Key_0) << "Ctrl 0";
    QTest::newRow("full screen") << QKeySequence(Qt::Key_F11) << "F11";
    QTest::newRow("copy picture") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)
                                  << "Ctrl Maiusc C";
    QTest::newRow("close") << QKeySequence(Qt::Key_Escape) << "Esc";
}

void TestToolAccess::keysReadInWords() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, spoken);
    QCOMPARE(keyInWords(key), spoken);
}

// The menu opens on its first entry that can run, which a screen reader says; every entry says
// its key, and the switch says whether it is on.
void TestToolAccess::teachersMenuIsHeardWithItsKeys() {
    MainWindow main;
    QVERIFY(main.show());
    QTest::keyClick(main.list(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu& menu = main.tools.menu();
    QTRY_VERIFY(menu.isVisible());
    QAction* first = nullptr;
    for (QAction* a : menu.actions())
        if (!first && !a->isSeparator() && a->isEnabled())
            first = a;
    QTRY_COMPARE(menu.activeAction(), first);
    QCOMPARE(spokenName(entry(menu, "Dimensione reale")),
             QStringLiteral("Dimensione reale, Ctrl 0"));
    QCOMPARE(spokenName(entry(menu, "Copia immagine")),
             QStringLiteral("Copia immagine, Ctrl Maiusc C"));
    QAction* fullScreen = entry(menu, "Schermo intero");
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(fullScreen);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Schermo intero, F11, non spuntata"));
    QVERIFY(!item->state().checked);
    QCOMPARE(item->parent()->indexOfChild(item), int(menu.actions().indexOf(fullScreen)));
    fullScreen->setChecked(true);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Schermo intero, F11"));
    QVERIFY(item->state().checked); // a screen reader says "spuntata" itself
    menu.close();
}

// The Menu key on a drop-down list opens the window's menu, and the list keeps its entry.
void TestToolAccess::menuKeyOnAListOpensTheTeachersMenu() {
    MainWindow main;
    QVERIFY(main.show());
    QComboBox* list = main.list();
    list->setCurrentIndex(2);
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, list->rect().center(),
                              list->mapToGlobal(list->rect().center()));
    QApplication::sendEvent(list, &menuKey);
    QTRY_VERIFY(main.tools.menu().isVisible());
    main.tools.menu().close();
    QCOMPARE(list->currentIndex(), 2);
}

void TestToolAccess::graphListSaysItsUnit() {
    MainWindow main;
    QVERIFY(main.show());
    main.tools.showGraph();
    auto* list = main.tools.graphWindow()->findChild<QComboBox*>(QStringLiteral("option0"));
    QVERIFY(list);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Unità"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("atm"));
    QVERIFY(iface->textInterface()); // its entry as text, said at each change
    QCOMPARE(iface->textInterface()->text(0, -1), QStringLiteral("atm"));
    QCOMPARE(spokenName(main.tools.graphWindow()), QStringLiteral("Prova, Grafico"));
}

void TestToolAccess::escClosesTheOpenListBeforeTheGraph() {
    MainWindow main;
    QVERIFY(main.show());
    main.tools.showGraph();
    QPointer<GraphWindow> graph = main.tools.graphWindow();
    QVERIFY(MainWindow::activate(*graph));
    auto* list = graph->findChild<QComboBox*>(QStringLiteral("option0"));
    list->setFocus();
    list->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(graph && graph->isVisible());
    QTest::keyClick(list, Qt::Key_Escape); // then the window
    QTRY_VERIFY(!graph);
}

// The barometer's table shows its pressures with a point, as the window's boxes do, and says
// them with the desktop's comma; a copy keeps the desktop's separator too.
void TestToolAccess::tableSpeaksWithTheDesktopSeparator() {
    MainWindow main;
    QVERIFY(main.show());
    main.tools.showTable();
    QTableWidget& view = main.tools.tableWindow()->view();
    QCOMPARE(view.item(0, 1)->text(), QStringLiteral("1.0132"));
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(&view)->tableInterface();
    QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Pressione 1,0132 atm"));
    // A row's name says itself alone.
    QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Pioggia"));
    QCOMPARE(spokenName(main.tools.tableWindow()), QStringLiteral("Prova, Tabella dei valori"));
}

void TestToolAccess::tableOpensOnItsFirstCellAndTabLeavesIt() {
    MainWindow main;
    QVERIFY(main.show());
    main.tools.showTable();
    TableWindow* table = main.tools.tableWindow();
    QVERIFY(MainWindow::activate(*table));
    QTableWidget& view = table->view();
    QTRY_COMPARE(QApplication::focusWidget(), &view);
    QCOMPARE(view.currentRow(), 0);
    QCOMPARE(view.currentColumn(), 0);
    QTest::keyClick(&view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(),
             table->findChild<QPushButton*>(QStringLiteral("copyTable")));
}

// A screen reader reads a row from its cells on show: one scrolled out sideways still is.
void TestToolAccess::narrowTableStillShowsTheWholeRow() {
    MainWindow main;
    QVERIFY(main.show());
    main.tools.showTable();
    TableWindow* table = main.tools.tableWindow();
    QTableWidget& view = table->view();
    // Columns each wider than the window, as a long row in a narrow window.
    const int wide = 3 * view.viewport()->width();
    view.setColumnWidth(0, wide);
    view.setColumnWidth(1, wide);
    view.scrollToItem(view.item(0, 1));
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(&view)->tableInterface();
    for (int column = 0; column < 2; ++column)
        QVERIFY2(!cells->cellAt(0, column)->state().invisible, qPrintable(QString::number(column)));
    view.hide();
    QVERIFY(cells->cellAt(0, 0)->state().invisible);
}

// Italian regional settings for the whole run, set before anything reads them.
int main(int argc, char** argv) {
    const testsupport::ItalianRegionalSettings italian;
    QApplication application(argc, argv);
    TestToolAccess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolaccess.moc"
