// A window built from a small table looks as its table says: stacking of the two layers,
// opaque and transparent labels, colours and widths, exact pixels at scale 1 and crisp ones at 2.
#include "shell/widgets/fonts.h"
#include "shell/window/formview.h"

#include <QLineEdit>
#include <QTest>

using namespace shell;

namespace {

constexpr Colour Red = 0x000000FF, Green = 0x0000FF00, Blue = 0x00FF0000, White = 0x00FFFFFF;

// 3000 x 2000 twips: 200 x 133 pixels.
FormTable sceneTable() {
    FormTable t;
    t.clientWidth = 3000;
    t.clientHeight = 2000;
    t.rows = {
        // A line listed before a shape is drawn over it.
        {.name = "Over",
         .kind = Kind::Line,
         .left = 0,
         .top = 1200,
         .width = 1500,
         .height = 1200,
         .border = Red},
        {.name = "Thick",
         .kind = Kind::Line,
         .left = 2700,
         .top = 1500,
         .width = 2700,
         .height = 1950,
         .border = Green,
         .borderWidth = 3},
        {.name = "Opaque",
         .kind = Kind::Label,
         .left = 150,
         .top = 150,
         .width = 600,
         .height = 300},
        {.name = "Clear",
         .kind = Kind::Label,
         .left = 150,
         .top = 600,
         .width = 600,
         .height = 300,
         .caption = "V/2",
         .backStyle = BackStyle::Transparent},
        {.name = "Outline",
         .kind = Kind::Shape,
         .left = 1650,
         .top = 1500,
         .width = 600,
         .height = 300},
        {.name = "Under",
         .kind = Kind::Shape,
         .left = 0,
         .top = 900,
         .width = 1500,
         .height = 600,
         .back = Blue,
         .backStyle = BackStyle::Opaque,
         .borderStyle = BorderStyle::None},
        {.name = "Paper",
         .kind = Kind::Shape,
         .left = 0,
         .top = 0,
         .width = 1200,
         .height = 900,
         .back = White,
         .backStyle = BackStyle::Opaque,
         .borderStyle = BorderStyle::None},
        // A text box listed after a shape still lies over it.
        {.name = "Box",
         .kind = Kind::TextBox,
         .left = 1500,
         .top = 150,
         .width = 900,
         .height = 390,
         .caption = "12,3",
         .back = White},
        {.name = "Back",
         .kind = Kind::Shape,
         .left = 1350,
         .top = 0,
         .width = 1500,
         .height = 900,
         .back = Green,
         .backStyle = BackStyle::Opaque,
         .borderStyle = BorderStyle::None},
        {.name = "Timer1", .kind = Kind::Timer, .enabled = false},
    };
    return t;
}

QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

} // namespace

class TestView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }
    void paintsInStackingOrder();
    void labelsOpaqueAndTransparent();
    void rectanglesAndLinesArePixelExact();
    void crispAtScaleTwo();
    void movingAShapeRepaintsIt();
    void widgetsAreNamedAndPlaced();
    void whatATickChangesReachesTheScreen();
    void assistiveNamesComeFromCaptions();
};

void TestView::paintsInStackingOrder() {
    Form form(sceneTable());
    FormView view(form);
    const QImage img = view.grab();
    QCOMPARE(at(img, 50, 80), QColor(Qt::red)); // the line over the blue shape
    QCOMPARE(at(img, 50, 85), QColor(Qt::blue));
    // The text box covers the green shape listed before it; the shape shows beside it.
    QCOMPARE(at(img, 130, 20), QColor(Qt::white));
    QCOMPARE(at(img, 180, 20), QColor(Qt::green));
}

void TestView::labelsOpaqueAndTransparent() {
    Form form(sceneTable());
    FormView view(form);
    const QImage img = view.grab();
    const QColor face = view.window()->palette().color(QPalette::Button);
    // The opaque label without a back colour fills its whole rectangle with the button face.
    QCOMPARE(at(img, 12, 12), face);
    QCOMPARE(at(img, 48, 28), face);
    QCOMPARE(at(img, 9, 12), QColor(Qt::white)); // just outside it: the paper below
    // The transparent one draws its text only: its corner shows the paper, and some pixel of the
    // text is dark.
    QCOMPARE(at(img, 48, 58), QColor(Qt::white));
    bool inked = false;
    for (int y = 40; y < 60 && !inked; ++y)
        for (int x = 10; x < 50 && !inked; ++x)
            inked = at(img, x, y).lightness() < 100;
    QVERIFY(inked);
}

void TestView::rectanglesAndLinesArePixelExact() {
    Form form(sceneTable());
    FormView view(form);
    const QImage img = view.grab();
    // "Under" fills x 0..99 and y 60..99, not one pixel more.
    QCOMPARE(at(img, 99, 70), QColor(Qt::blue));
    QVERIFY(at(img, 100, 70) != QColor(Qt::blue));
    QCOMPARE(at(img, 20, 60), QColor(Qt::blue));
    QVERIFY(at(img, 20, 59) != QColor(Qt::blue));
    // A 1-pixel line is one pixel high.
    QVERIFY(at(img, 50, 79) != QColor(Qt::red));
    QVERIFY(at(img, 50, 81) != QColor(Qt::red));
    // The 3-pixel green line at x = 2700 twips (pixel 180) covers pixels 179 to 181.
    for (int x = 179; x <= 181; ++x)
        QCOMPARE(at(img, x, 110), QColor(Qt::green));
    QVERIFY(at(img, 178, 110) != QColor(Qt::green));
    QVERIFY(at(img, 182, 110) != QColor(Qt::green));
    // A shape with no back style and no fill draws only its outline, in the window-text colour.
    const QColor text = view.window()->palette().color(QPalette::Text);
    QCOMPARE(at(img, 120, 100), text); // its top edge, 1500 twips
    QCOMPARE(at(img, 120, 101), view.window()->palette().color(QPalette::Window));
    QCOMPARE(at(img, 149, 110), text); // its right edge, the last pixel of 1650 + 600
}

void TestView::crispAtScaleTwo() {
    Form form(sceneTable());
    FormView view(form);
    const QImage img = view.grab(2.0);
    QCOMPARE(img.size(), QSize(400, 266));
    // The 1-pixel line becomes two full device rows, with no blended rows beside them.
    QCOMPARE(at(img, 100, 160), QColor(Qt::red));
    QCOMPARE(at(img, 100, 161), QColor(Qt::red));
    QCOMPARE(at(img, 100, 159), QColor(Qt::blue));
    QCOMPARE(at(img, 100, 162), QColor(Qt::blue));
    // Edges of filled rectangles stay on device pixels.
    QCOMPARE(at(img, 199, 140), QColor(Qt::blue));
    QVERIFY(at(img, 200, 140) != QColor(Qt::blue));
    for (int x = 358; x <= 363; ++x)
        QCOMPARE(at(img, x, 220), QColor(Qt::green));
    QVERIFY(at(img, 357, 220) != QColor(Qt::green));
    QVERIFY(at(img, 364, 220) != QColor(Qt::green));
}

void TestView::movingAShapeRepaintsIt() {
    Form form(sceneTable());
    FormView view(form);
    auto& under = form.get<Shape>("Under");
    under.move(1500, 900, 1500, 600); // to the right half
    const QImage img = view.grab();
    QVERIFY(at(img, 50, 85) != QColor(Qt::blue));
    QCOMPARE(at(img, 150, 85), QColor(Qt::blue));
    under.setVisible(false);
    QVERIFY(view.grab().pixelColor(150, 85) != QColor(Qt::blue));
}

void TestView::widgetsAreNamedAndPlaced() {
    Form form(sceneTable());
    FormView view(form);
    auto* box = qobject_cast<QLineEdit*>(view.widget("Box"));
    QVERIFY(box);
    QCOMPARE(box->objectName(), QString("Box"));
    QCOMPARE(box->geometry(), QRect(100, 10, 60, 26));
    QCOMPARE(box->text(), QString("12,3"));
    form.get<TextBox>("Box").setText("40,0");
    QCOMPARE(box->text(), QString("40,0"));
    QTest::keyClicks(box, "5");
    QCOMPARE(form.get<TextBox>("Box").text(), QString("40,05"));
    QCOMPARE(view.window()->size(), QSize(200, 133));
}

void TestView::whatATickChangesReachesTheScreen() {
    Form form(sceneTable());
    FormView view(form);
    view.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.window()));
    auto* box = qobject_cast<QLineEdit*>(view.widget("Box"));
    auto& timer = form.get<Timer>("Timer1");
    int ticks = 0;
    timer.onTimer = [&] { form.get<TextBox>("Box").setText(QString::number(++ticks)); };
    for (int i = 0; i < 5; ++i)
        timer.fire(); // faster than frames: the box shows the last tick's text
    QTRY_COMPARE(box->text(), QString("5"));
    form.get<TextBox>("Box").setText("fuori dal tick"); // outside a tick: shown at once
    QCOMPARE(box->text(), QString("fuori dal tick"));
}

void TestView::assistiveNamesComeFromCaptions() {
    FormTable t;
    t.clientWidth = 6000;
    t.clientHeight = 3000;
    t.rows = {
        {.name = "Frame2", .kind = Kind::Frame, .width = 4000, .height = 2000, .caption = "Valori"},
        {.name = "DepthText",
         .kind = Kind::TextBox,
         .container = "Frame2",
         .left = 1620,
         .top = 480,
         .width = 1095,
         .height = 390,
         .locked = true},
        {.name = "Unit",
         .kind = Kind::Label,
         .container = "Frame2",
         .left = 2760,
         .top = 480,
         .width = 735,
         .height = 375,
         .caption = "[ m ]"},
        {.name = "Name",
         .kind = Kind::Label,
         .container = "Frame2",
         .left = 240,
         .top = 480,
         .width = 1455,
         .height = 375,
         .caption = "Profondità"},
        {.name = "Far",
         .kind = Kind::Label,
         .container = "Frame2",
         .left = 240,
         .top = 1300,
         .width = 1455,
         .height = 375,
         .caption = "Altro"},
        {.name = "Go",
         .kind = Kind::CommandButton,
         .left = 4500,
         .width = 900,
         .height = 400,
         .caption = "Start"},
    };
    t.spokenUnits = {{"m", "metri"}};
    Form form(t);
    FormView view(form);
    QCOMPARE(view.widget("DepthText")->accessibleName(), QString("Profondità, metri"));
    QCOMPARE(view.widget("Go")->accessibleName(), QString("Start"));
    QCOMPARE(view.widget("Frame2")->accessibleName(), QString("Valori"));
    QCOMPARE(view.widget("DepthText")->objectName(), QString("DepthText"));
}

QTEST_MAIN(TestView)
#include "tst_view.moc"
