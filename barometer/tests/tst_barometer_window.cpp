// The barometer window as the student sees it: the magnified mercury on its scale tick, the width
// of the pressure arrows and the sky picture, before and after a pick; the scale's ticks and the
// glass's sides of one width at every zoom.
#include "barometer/form1.h"
#include "barometer/weathertable.h"

#include "shell/model/application.h"
#include "shell/testing/linewidths.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/valuebox.h"
#include "shell/window/formview.h"
#include "shell/window/formwindow.h"
#include "shell/window/zoom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using barometer::weathers;

class TestBarometerWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheWeather_data();
    void showsTheWeather();
    void typingAppliesNoWeather_data();
    void typingAppliesNoWeather();
    void widestPressureShowsWholeAtEveryZoom_data();
    void widestPressureShowsWholeAtEveryZoom();
    void scaleAndGlassKeepOneWidth_data();
    void scaleAndGlassKeepOneWidth();
};

namespace {

constexpr int TwipsPerPixel = 15; // at a device pixel ratio of 1
const QColor Mercury(192, 192, 0);
const QColor Glass(255, 255, 255);
const QColor Navy(0, 0, 128);

int px(float twips) {
    return int(twips) / TwipsPerPixel;
}

// Navy pixels across the left arrow's shaft (x 825), halfway down it.
int leftShaftWidth(const QImage& window) {
    const int y = px(4365);
    int count = 0;
    for (int x = px(825) - 10; x <= px(825) + 10; ++x)
        count += QColor(window.pixel(x, y)) == Navy;
    return count;
}

// Everything a weather sets: the texts of the boxes, the places and sizes of the shapes, the
// widths of the lines and the picture.
QStringList sceneState(const shell::Form& form) {
    QStringList state;
    for (const auto& c : form.controls()) {
        QString entry = c->name() + u' ' + QString::number(c->left()) + u' ' +
                        QString::number(c->top()) + u' ' + QString::number(c->width()) + u' ' +
                        QString::number(c->height());
        if (c->kind() == shell::Kind::TextBox)
            entry += u' ' + static_cast<const shell::TextBox&>(*c).text();
        else if (c->kind() == shell::Kind::Line)
            entry += u' ' + QString::number(static_cast<const shell::Line&>(*c).border.width);
        else if (c->kind() == shell::Kind::PictureBox)
            entry += u' ' + QString::number(
                                static_cast<const shell::PictureBox&>(*c).picture().cacheKey());
        state << entry;
    }
    return state;
}

} // namespace

void TestBarometerWindow::initTestCase() {
    shell::installFontSubstitutes();
    shell::app().path = QStringLiteral(BAROMETER_ASSETS);
}

void TestBarometerWindow::showsTheWeather_data() {
    QTest::addColumn<int>("row"); // -1: the window as it opens
    QTest::newRow("at start") << -1;
    QTest::newRow(weathers[3].name) << 3;
    QTest::newRow(weathers[6].name) << 6;
}

void TestBarometerWindow::showsTheWeather() {
    QFETCH(int, row);
    barometer::Form1 form;
    form.load();
    if (row >= 0)
        form.get<shell::ComboBox>("ComboMeteo").pick(row);
    const barometer::Weather& shown = weathers[std::max(row, 0)];
    shell::FormView view(form);
    const QImage window = view.grab(1.0);
    QCOMPARE(window.size(), QSize(713, 450));

    // The column's top edge lies on its tick: glass just above it, mercury from it down.
    const int middle = px(4300);
    const int top = px(shown.magnified.top);
    QCOMPARE(QColor(window.pixel(middle, top - 1)), Glass);
    QCOMPARE(QColor(window.pixel(middle, top)), Mercury);
    QCOMPARE(QColor(window.pixel(middle, top + 20)), Mercury);
    QVERIFY2(qGray(window.pixel(px(4950), top)) < 64, "the scale tick of this pressure");

    QCOMPARE(leftShaftWidth(window), shown.arrowWidth);

    // The picture box has a border of one pixel; its picture starts just inside it.
    const QImage picture = form.get<shell::PictureBox>("Picture1").picture();
    const QPoint corner(px(7080) + 1, px(600) + 1);
    for (QPoint at : {QPoint(5, 5), QPoint(43, 30), QPoint(80, 120), QPoint(20, 100)})
        QCOMPARE(QColor(window.pixel(corner + at)), QColor(picture.pixel(at)));
}

// Only a pick from the list applies a weather: a typed name, whole, partial or in other letter
// case, completed by nothing, stays as it was typed when Enter or Tab ends the typing.
void TestBarometerWindow::typingAppliesNoWeather_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("endKey");
    QTest::newRow("Tem, Tab") << "Tem" << int(Qt::Key_Tab);
    QTest::newRow("Tem, Enter") << "Tem" << int(Qt::Key_Return);
    QTest::newRow("pioggia, Enter") << "pioggia" << int(Qt::Key_Return);
    QTest::newRow("pioggia, Tab") << "pioggia" << int(Qt::Key_Tab);
    QTest::newRow("Pioggia, Enter") << "Pioggia" << int(Qt::Key_Return);
    QTest::newRow("Temporale, Tab") << "Temporale" << int(Qt::Key_Tab);
}

void TestBarometerWindow::typingAppliesNoWeather() {
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    view.window()->show();
    QApplication::setActiveWindow(view.window());
    QVERIFY(QTest::qWaitForWindowActive(view.window()));
    auto* combo = qobject_cast<QComboBox*>(view.widget("ComboMeteo"));
    QVERIFY(combo && combo->lineEdit());
    const QStringList before = sceneState(form);
    const int entriesBefore = combo->count();

    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(combo->currentText(), typed); // nothing completed
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(endKey));

    QCOMPARE(combo->currentText(), typed);
    const auto& meteo = form.get<shell::ComboBox>("ComboMeteo");
    QCOMPARE(meteo.text(), typed);
    QCOMPARE(combo->count(), entriesBefore);
    QCOMPARE(sceneState(form), before);

    // A pick from the open list still applies its weather.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QModelIndex temporale = list->model()->index(6, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(temporale).center());
    QCOMPARE(meteo.text(), QStringLiteral("Temporale"));
    QCOMPARE(form.get<shell::TextBox>("mmHgText").text(), QStringLiteral("720"));
}

void TestBarometerWindow::widestPressureShowsWholeAtEveryZoom_data() {
    QTest::addColumn<int>("zoom");
    for (int step : shell::ZoomSteps)
        QTest::newRow(qPrintable(QString::number(step) + u'%')) << step;
}

// "103991.45" of "Molto soleggiato" is the widest text of the five boxes: at every zoom, with its
// font in whole pixels, the box shows every digit of it.
void TestBarometerWindow::widestPressureShowsWholeAtEveryZoom() {
    QFETCH(int, zoom);
    barometer::Form1 form;
    form.load();
    form.get<shell::ComboBox>("ComboMeteo").pick(0);
    shell::FormView view(form);
    static_cast<shell::FormWindow*>(view.window())->setZoomPercent(zoom);
    const auto* box = qobject_cast<shell::ValueBox*>(view.widget(QStringLiteral("PaText")));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("103991.45"));
    const QMargins margins = box->textMargins();
    const int lineEditMargins = 2 * 2; // the box's own, as a line edit's, one each side
    const int room = box->width() - margins.left() - margins.right() - lineEditMargins;
    QVERIFY2(QFontMetricsF(box->font()).horizontalAdvance(box->text()) <= room,
             qPrintable(QStringLiteral("%1 px of room").arg(room)));
}

void TestBarometerWindow::scaleAndGlassKeepOneWidth_data() {
    linewidths::addTeachingScales(QSize(713, 450));
}

// The nine ticks of the mmHg scale, a pixel high at 100 %, and the two sides of the magnified
// glass above the mercury, 3 pixels wide, keep one width at every scale.
void TestBarometerWindow::scaleAndGlassKeepOneWidth() {
    QFETCH(double, scale);
    using namespace linewidths;
    const QColor black(0, 0, 0);
    barometer::Form1 form;
    form.load();
    shell::FormView view(form);
    const QImage image = grabAt(view, scale);
    const QList<int> ticks =
        runsDown(image, pixelAt(4950, scale), pixelAt(1700, scale), pixelAt(4350, scale), black);
    QVERIFY2(ticks == QList<int>(9, widthAt(1, scale)), describe(ticks));
    const int side = widthAt(3, scale);
    const QList<int> glass =
        runsAcross(image, pixelAt(1800, scale), pixelAt(3700, scale), pixelAt(4900, scale), black);
    QVERIFY2(glass == QList<int>({side, side}), describe(glass));
}

QTEST_MAIN(TestBarometerWindow)
#include "tst_barometer_window.moc"
