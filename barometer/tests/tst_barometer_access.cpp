// Quimbrel with the keyboard alone and with a screen reader: roles, names and states of the
// controls that take the focus, the scene's labels, and the Tab order that its table gives.
#include "../form1.h"

#include "shell/model/application.h"
#include "shell/tests/accessprobe.h"
#include "shell/widgets/fonts.h"

#include <QTest>

using namespace accessprobe;

class TestBarometerAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsReportRoleNameAndState_data();
    void controlsReportRoleNameAndState();
    void sceneReadsTheBarometerLabels();
    void tabKeepsTheOrderOfTheTable();
};

void TestBarometerAccess::initTestCase() {
    shell::installFontSubstitutes();
    shell::app().path = QStringLiteral(BAROMETER_ASSETS);
}

void TestBarometerAccess::controlsReportRoleNameAndState_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    const int text = QAccessible::EditableText;
    QTest::newRow("mmHg") << "mmHgText" << text << "[ mm Hg ]" << true;
    QTest::newRow("Pa") << "PaText" << text << "[ Pa ]" << true;
    QTest::newRow("torr") << "torrText" << text << "[ torr ]" << true;
    QTest::newRow("weather") << "ComboMeteo" << int(QAccessible::ComboBox)
                             << "Tempo meteorologico:" << false;
    QTest::newRow("sky") << "Picture1" << int(QAccessible::Graphic) << "Il cielo del tempo scelto"
                         << false;
    QTest::newRow("?") << "About" << int(QAccessible::PushButton) << "?" << false;
}

void TestBarometerAccess::controlsReportRoleNameAndState() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    QAccessibleInterface* iface = of(view, control.toUtf8().constData());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(bool(iface->state().readOnly), readOnly);
    QVERIFY(iface->state().focusable);
}

void TestBarometerAccess::sceneReadsTheBarometerLabels() {
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    QVERIFY(showActive(view));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view.window());
    QCOMPARE(window->role(), QAccessible::Window);
    const QStringList labels = visibleLabels(canvasOf(view, nullptr));
    for (const char* caption : {"Mercurio (Hg)", "Barometro di Torricelli", "mm Hg", "790", "710"})
        QVERIFY2(labels.contains(caption), caption);
    QVERIFY(labels.indexOf("790") < labels.indexOf("710")); // the scale top to bottom
}

void TestBarometerAccess::tabKeepsTheOrderOfTheTable() {
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    QVERIFY(showActive(view));
    QCOMPARE(tabWalk(view), QStringList({"mmHgText", "atmText", "mbarText", "PaText", "About",
                                         "Picture1", "torrText", "ComboMeteo"}));
}

QTEST_MAIN(TestBarometerAccess)
#include "tst_barometer_access.moc"
