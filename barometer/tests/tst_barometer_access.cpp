// Quimbrel with the keyboard alone and with a screen reader: roles, names and states of the
// controls that take the focus, the scene's labels, and the Tab order that its table gives.
#include "barometer/form1.h"

#include "shell/model/application.h"
#include "shell/model/numbertext.h"
#include "shell/testing/accessprobe.h"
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
    void tabWalksInReadingOrderFromThePressure();
    void skySaysItsWeather();
    void aPickSaysThePressure();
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
    QTest::addColumn<bool>("focusable");
    const int text = QAccessible::EditableText;
    QTest::newRow("mmHg") << "mmHgText" << text << "Pressione, millimetri di mercurio" << true
                          << true;
    QTest::newRow("Pa") << "PaText" << text << "Pressione, pascal" << true << true;
    QTest::newRow("torr") << "torrText" << text << "Pressione, torr" << true << true;
    QTest::newRow("weather") << "ComboMeteo" << int(QAccessible::ComboBox) << "Tempo meteorologico"
                             << false << true;
    QTest::newRow("sky") << "Picture1" << int(QAccessible::Graphic) << "Il cielo, Molto soleggiato"
                         << false << false;
    QTest::newRow("?") << "About" << int(QAccessible::PushButton) << "Informazioni" << false
                       << true;
}

void TestBarometerAccess::controlsReportRoleNameAndState() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(bool, focusable);
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    QAccessibleInterface* iface = of(view, control.toUtf8().constData());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(bool(iface->state().readOnly), readOnly);
    QCOMPARE(bool(iface->state().focusable), focusable);
}

void TestBarometerAccess::sceneReadsTheBarometerLabels() {
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    QVERIFY(showActive(view));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view.window());
    QCOMPARE(window->role(), QAccessible::Window);
    const QStringList labels = visibleLabels(canvasOf(view, nullptr));
    for (const char* caption :
         {"Mercurio, Hg", "Barometro di Torricelli", "millimetri di mercurio", "790", "710"})
        QVERIFY2(labels.contains(caption), caption);
    QVERIFY(labels.indexOf("790") < labels.indexOf("710")); // the scale top to bottom
}

// The list, the five pressures top to bottom, "?"; the sky is no Tab stop. The focus still opens
// on the mm Hg box.
void TestBarometerAccess::tabWalksInReadingOrderFromThePressure() {
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    QVERIFY(showActive(view));
    QCOMPARE(tabWalk(view), QStringList({"mmHgText", "atmText", "PaText", "mbarText", "torrText",
                                         "About", "ComboMeteo"}));
}

// The sky is named by the weather it shows; a picture that cannot be read shows none.
void TestBarometerAccess::skySaysItsWeather() {
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    QAccessibleInterface* sky = of(view, "Picture1");
    form.get<shell::ComboBox>("ComboMeteo").pick(6);
    QCOMPARE(sky->text(QAccessible::Name), QString("Il cielo, Temporale"));
    shell::app().path = QStringLiteral("/nonexistent");
    form.get<shell::ComboBox>("ComboMeteo").pick(5);
    shell::app().path = QStringLiteral(BAROMETER_ASSETS);
    QCOMPARE(sky->text(QAccessible::Name), QString("Il cielo"));
}

// After a pick the window says the five pressures once, each as the number it is (with the
// desktop's decimal separator), with its unit in words.
void TestBarometerAccess::aPickSaysThePressure() {
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    QVERIFY(showActive(view));
    QCOMPARE(said(view), QString());
    form.get<shell::ComboBox>("ComboMeteo").pick(1);
    const QChar separator = shell::NumberText::system().separator();
    QTRY_COMPARE(said(view), QString("Pressione 770 millimetri di mercurio, 1.0132 atmosfere, "
                                     "102658.22 pascal, 1026.58 millibar, 770 torr")
                                 .replace(u'.', separator));
}

QTEST_MAIN(TestBarometerAccess)
#include "tst_barometer_access.moc"
