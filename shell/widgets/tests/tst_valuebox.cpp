// The value box against the read-only line edit it stands for: the same pixels at every zoom and
// pixel density, with the focus and with a selection, also where a new text repaints only what
// it changes; its glyphs where a whole line's shaping puts them; the same caret and selection
// under the keys and the mouse; and the copy of the selection.
#include "shell/widgets/boxborder.h"
#include "shell/widgets/colours.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/valuebox.h"
#include "shell/widgets/valueglyphs.h"

#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

#include <cmath>
#include <memory>

using namespace shell;

namespace {

// A locked text box as the windows showed it with a line edit: frameless, read-only, its margins
// and sunken border at the zoom.
class ReadOnlyLineEdit : public QLineEdit, public Zoomed {
public:
    // Read-only and frameless from the start: the base class then takes no typing and draws no
    // frame of its own, which leaves the border to paintEvent below.
    ReadOnlyLineEdit() {
        setReadOnly(true);
        setFrame(false);
    }

protected:
    // QLineEdit selects its whole text when the focus arrives by Tab, the reason the focus case
    // uses. Deselecting has to follow the base call, since the selection is made inside it.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        deselect();
    }
    // The border goes on after the base class has painted, so that the text and background cannot
    // cover it. The base call has ended its own painter by then, so a second one may open on the
    // widget.
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        QPainter p(this);
        paintSunkenBorder(p, size(), lineWidth(), palette().color(QPalette::Button));
    }
};

// The two boxes alike: font, place, palette, alignment and margins at `scale`.
template <class Box> void shape(Box& box, double scale, Qt::Alignment alignment) {
    // The scale goes into the box first, because boxTextMargins below gets the box but no scale of
    // its own.
    box.scale = scale;
    box.setFont(widgetFont(Font{.face = QStringLiteral("Arial"), .size = 14.25f}, scale));
    // The size is in twips, 15 to a pixel, rounded to whole pixels: 73 by 26 at 100 %, 128 by 46
    // at 175 % (127.75 and 45.5). The font's pixel size is rounded down instead, so 175 % gives 33
    // pixels from 33.25.
    box.setGeometry(0, 0, int(std::lround(1095 * scale / 15)), int(std::lround(390 * scale / 15)));
    QPalette pal = classicPalette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    box.setPalette(pal);
    box.setAlignment(alignment | Qt::AlignVCenter);
    // The test on AlignRight is true only for right alignment; left and centred boxes ask for the
    // same margins.
    box.setTextMargins(boxTextMargins(alignment & Qt::AlignRight, box));
    box.setAttribute(Qt::WA_OpaquePaintEvent);
}

// Renders the widget off the screen. The image has size times density pixels, so a 128 by 46 box
// at density 2 gives 256 by 92. The magenta ground makes a pixel that only one of two boxes leaves
// unpainted show up as a difference.
QImage picture(QWidget& box, qreal devicePixelRatio) {
    QImage image(box.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::magenta);
    box.render(&image);
    return image;
}

// Gives an empty string when the images are alike, which is what the callers check for. Sizes are
// compared first because the loops read both images at the same coordinates. The scan goes row by
// row from the top and names the first differing pixel, the colour of `a` before that of `b`.
QString firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixelColor(x, y).name(), b.pixelColor(x, y).name());
    return {};
}

// Travels through the test data as an int and is cast back in the test. CaretAtStart matters for a
// text wider than its box: the caret decides which end of it the line edit scrolls into view.
enum class State { Plain, Selected, Focused, CaretAtStart };

} // namespace

// Qt Test runs the slots in the order of their declaration, each test once for every row that the
// slot of the same name ending in _data adds.
class TestValueBox : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the substitutes are known before any font is shaped.
    void initTestCase() { installFontSubstitutes(); }
    void drawsAsTheLineEdit_data();
    void drawsAsTheLineEdit();
    void valueGlyphsAsTheWholeLine_data();
    void valueGlyphsAsTheWholeLine();
    void newTextsRepaintWhatTheyChange_data();
    void newTextsRepaintWhatTheyChange();
    void keysAndMouseAsTheLineEdit_data();
    void keysAndMouseAsTheLineEdit();
    void copiesTheSelection();
};

void TestValueBox::drawsAsTheLineEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("density");
    QTest::addColumn<int>("state");
    // Beside plain values there are a leading blank, a decimal point, the empty text, one with a
    // letter and one of twenty digits that does not fit its box.
    const char* const texts[] = {
        "0,0", " 1", "4,92", "50,00", "103991.45", "1025", "", "-10,2 m", "12345678901234567890"};
    const std::pair<const char*, double> scales[] = {
        {"100 %", 1.0}, {"110 %", 1.1}, {"175 %", 1.75}, {"200 %", 2.0},
        {"4K", 2.3529}, {"300 %", 3.0}, {"50 %", 0.5}};
    // Nine texts at seven zooms make 63 rows, all right-aligned and unselected. At 110 %, for
    // example, the box is 80 by 29 pixels and the font 20, rounded down from 20.9.
    for (const char* text : texts)
        for (const auto& [zoom, scale] : scales)
            QTest::addRow("\"%s\" right, %s", text, zoom)
                << QString::fromUtf8(text) << int(Qt::AlignRight) << scale << 1.0
                << int(State::Plain);
    const std::pair<const char*, int> alignments[] = {{"left", int(Qt::AlignLeft)},
                                                      {"centre", int(Qt::AlignHCenter)},
                                                      {"right", int(Qt::AlignRight)}};
    const std::pair<const char*, State> states[] = {{"plain", State::Plain},
                                                    {"selected", State::Selected},
                                                    {"focused", State::Focused},
                                                    {"caret at start", State::CaretAtStart}};
    // Two texts, three alignments, four states and two densities add 48 rows, all at 175 %. One
    // text fits the box and the other overflows it.
    for (const char* text : {"40,0", "12345678901234567890"})
        for (const auto& [side, alignment] : alignments)
            for (const auto& [what, state] : states)
                for (const double density : {1.0, 2.0})
                    QTest::addRow("\"%s\" %s, %s, density %g", text, side, what, density)
                        << QString::fromUtf8(text) << alignment << 1.75 << density << int(state);
}

void TestValueBox::drawsAsTheLineEdit() {
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(double, scale);
    QFETCH(double, density);
    QFETCH(int, state);
    ReadOnlyLineEdit edit;
    ValueBox box;
    shape(edit, scale, Qt::Alignment(alignment));
    shape(box, scale, Qt::Alignment(alignment));
    edit.setText(text);
    box.setText(text);
    switch (State(state)) {
    case State::Selected:
        // Start 1, length 2: in "40,0" this selects "0,". Both texts used with this state are long
        // enough for it.
        edit.setSelection(1, 2);
        box.setSelection(1, 2);
        break;
    case State::CaretAtStart:
        edit.setCursorPosition(0);
        box.setCursorPosition(0);
        break;
    case State::Focused:
        for (QWidget* w : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&box)}) {
            w->show();
            QApplication::setActiveWindow(w);
            // A widget receives the focus only while its window is active, so the activation is
            // awaited before setFocus.
            QVERIFY(QTest::qWaitForWindowActive(w));
            w->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(w->hasFocus());
        }
        break;
    case State::Plain:
        break;
    }
    const QImage expected = picture(edit, density);
    const QImage drawn = picture(box, density);
    // The value box comes first, so a failure message reads as what it drew against what the line
    // edit drew.
    const QString difference = firstDifference(drawn, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestValueBox::valueGlyphsAsTheWholeLine_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("pairsUpFront");
    // Eight scales in two weights make 16 rows that meet the pairs as the texts bring them; the
    // two rows below shape the digits' pairs beforehand.
    for (const double scale : {0.5, 1.0, 1.1, 1.25, 1.75, 2.0, 2.3529, 3.0})
        for (const bool bold : {false, true})
            QTest::addRow("%g%s", scale, bold ? " bold" : "") << scale << bold << false;
    QTest::addRow("1, digits' pairs shaped up front") << 1.0 << false << true;
    QTest::addRow("1.75 bold, digits' pairs shaped up front") << 1.75 << true << true;
}

// Every text of up to three value characters, and the values of a dive, put together from their
// characters' and pairs' glyphs, stand where the whole line's shaping puts them, whether the
// digits' pairs were met one by one or shaped all at once before.
void TestValueBox::valueGlyphsAsTheWholeLine() {
    QFETCH(double, scale);
    QFETCH(bool, bold);
    QFETCH(bool, pairsUpFront);
    const QFont font =
        widgetFont(Font{.face = QStringLiteral("Arial"), .size = 14.25f, .bold = bold}, scale);
    const QString alphabet = QStringLiteral("0123456789,.-+ ");
    QStringList texts;
    // Fifteen characters give 15 texts of one, 225 of two and 3375 of three characters, so every
    // pair occurs at the start and at the end of a longer text.
    for (const QChar a : alphabet) {
        texts << QString(a);
        for (const QChar b : alphabet) {
            texts << QString(a) + b;
            for (const QChar c : alphabet)
                texts << QString(a) + b + c;
        }
    }
    texts << QStringLiteral("103991,45") << QStringLiteral("-10,2") << QStringLiteral(" 1025")
          << QStringLiteral("11,11") << QStringLiteral("4,92") << QStringLiteral("1.0263");
    // One object serves all the texts of a row, so whatever it keeps from one text must still be
    // right for the later ones.
    ValueGlyphs glyphs(font);
    if (pairsUpFront)
        glyphs.shapeDigitPairs();
    for (const QString& text : texts) {
        const std::optional<ValueGlyphs::Shaped> shaped = glyphs.shape(text);
        // An empty result ends the test here, so the comparisons below can rely on `shaped`
        // holding a value.
        QVERIFY2(shaped, qPrintable(text));
        QTextLayout layout(text, font);
        QTextOption option = layout.textOption();
        // Without this flag naturalTextWidth leaves out blanks at the end, and a text such as "1 "
        // would measure as narrow as "1". It must be set before the layout begins.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        // No line width is set, so the text stays on one unbroken line.
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = line.glyphRuns();
        // A single run means that one face supplied every glyph; only then does runs[0] stand for
        // the whole text in the comparisons below.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(shaped->indexes, runs[0].glyphIndexes());
        QCOMPARE(shaped->positions, runs[0].positions());
        QCOMPARE(shaped->width, line.naturalTextWidth());
        QCOMPARE(shaped->ascent, line.ascent());
        QVERIFY(shaped->font == runs[0].rawFont());
    }
    QVERIFY(!glyphs.shape(QStringLiteral("Lago"))); // not a value: laid out as a line
}

void TestValueBox::newTextsRepaintWhatTheyChange_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("alignment");
    // The lists mix steps that change one character with steps that change the length. From "9,9"
    // to "10,0" a right-aligned text grows to the left, while a left-aligned one has every place
    // redrawn.
    const QStringList dive{"0,0", "0,1", "0,2", "9,9", "10,0", "10,1", "19,9", "20,0", "40,0"};
    const QStringList pressures{" 1", "1,00", "1,01", "1,11", "2,00", "4,99", "5,02", " 1"};
    const QStringList volumes{"50,00", "49,98", "9,99", "10,00", "", "1,5", "103991.45", "-7"};
    for (const double scale : {1.0, 1.1, 1.75, 3.0})
        for (const auto& [name, texts] :
             {std::pair{"depths", dive}, {"pressures", pressures}, {"volumes", volumes}}) {
            QTest::addRow("%s at %g, right", name, scale) << texts << scale << int(Qt::AlignRight);
            QTest::addRow("%s at %g, left", name, scale) << texts << scale << int(Qt::AlignLeft);
        }
}

// What the ticks leave on the screen, glyph by glyph, is what the box shows drawn afresh.
void TestValueBox::newTextsRepaintWhatTheyChange() {
    QFETCH(QStringList, texts);
    QFETCH(double, scale);
    QFETCH(int, alignment);
    ValueBox box;
    shape(box, scale, Qt::Alignment(alignment));
    box.show();
    // Only an exposed window is painted on the screen, which is what this test reads back.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& text = texts[i];
        box.setText(text);
        // Skips the painting for the second, fifth and eighth text. The box shows "0,0", then
        // takes "0,1" and "0,2" in a row, and the next paint has to cover the whole way from "0,0"
        // to "0,2".
        if (i % 3 == 1)
            continue; // two new texts before the box is painted again
        // Delivers the repaint that the new text asked for now rather than at some later turn of
        // the event loop.
        QCoreApplication::sendPostedEvents(&box, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        // Reads the pixels that the partial repaints have left on the screen, while picture()
        // draws the whole box into a fresh image. The conversion gives both the same format, and
        // density 1 expects a screen with one device pixel to each pixel.
        const QImage onScreen = box.screen()
                                    ->grabWindow(box.winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QString difference = firstDifference(onScreen, picture(box, 1.0));
        QVERIFY2(difference.isEmpty(), qPrintable(text + QStringLiteral(": ") + difference));
    }
}

void TestValueBox::keysAndMouseAsTheLineEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("keys"); // key codes with their modifiers
    QTest::addColumn<int>("clickAt");     // x of a click first, -1 for none
    // A key and its modifiers share one int, as modifier bits lie above the key codes. The rows
    // name no expected result; the line edit supplies it.
    const int shift = int(Qt::ShiftModifier), control = int(Qt::ControlModifier);
    QTest::newRow("home") << "103991,45" << QList<int>{Qt::Key_Home} << -1;
    QTest::newRow("home, right twice")
        << "103991,45" << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right} << -1;
    // The caret starts at the end, 9, and Left takes it to 8. The two shifted steps then select
    // ",4", with the caret at 6.
    QTest::newRow("left, shift+left twice")
        << "103991,45" << QList<int>{Qt::Key_Left, shift | Qt::Key_Left, shift | Qt::Key_Left}
        << -1;
    QTest::newRow("select all") << "50,00" << QList<int>{control | Qt::Key_A} << -1;
    QTest::newRow("select all, left")
        << "50,00" << QList<int>{control | Qt::Key_A, Qt::Key_Left} << -1;
    // Selects all seven characters from the end back to 0, then gives up the first: "10,2 m" stays
    // selected, with the caret at its left end.
    QTest::newRow("shift+home, shift+right")
        << "-10,2 m" << QList<int>{shift | Qt::Key_Home, shift | Qt::Key_Right} << -1;
    QTest::newRow("control+left") << "-10,2 m" << QList<int>{control | Qt::Key_Left} << -1;
    QTest::newRow("letters do nothing") << "4,92" << QList<int>{Qt::Key_Home, Qt::Key_X} << -1;
    QTest::newRow("click in the middle") << "103991,45" << QList<int>{} << 60;
    QTest::newRow("click, shift+end") << "103991,45" << QList<int>{shift | Qt::Key_End} << 60;
}

void TestValueBox::keysAndMouseAsTheLineEdit() {
    QFETCH(QString, text);
    QFETCH(QList<int>, keys);
    QFETCH(int, clickAt);
    ReadOnlyLineEdit edit;
    ValueBox box;
    for (QWidget* w : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&box)}) {
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    shape(edit, 1.0, Qt::AlignRight);
    shape(box, 1.0, Qt::AlignRight);
    edit.setText(text);
    box.setText(text);
    for (QWidget* w : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&box)}) {
        w->repaint(); // a line edit scrolls its text where it paints it
        if (clickAt >= 0)
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(clickAt, w->height() / 2));
        // Splits the int again: Shift+Left is 0x03000012, which gives the key 0x01000012 and the
        // modifier 0x02000000.
        for (const int key : keys)
            QTest::keyClick(w, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    }
    // Painting again lets the line edit scroll to where the input left the caret, before positions
    // are compared below.
    edit.repaint();
    box.repaint();
    QCOMPARE(box.cursorPosition(), edit.cursorPosition());
    QCOMPARE(box.selectedText(), edit.selectedText());
    // The same characters can occur twice in a text, so the start is compared as well as the
    // selected text.
    QCOMPARE(box.selectionStart(), edit.selectionStart());
    // Probes the box every 7 pixels, at x = 0 to 70 for its width of 73, to see that both map a
    // point to the same character position.
    for (int x = 0; x < box.width(); x += 7)
        QCOMPARE(box.cursorPositionAt(QPoint(x, 10)), edit.cursorPositionAt(QPoint(x, 10)));
}

void TestValueBox::copiesTheSelection() {
    ValueBox box;
    shape(box, 1.0, Qt::AlignRight);
    box.show();
    QApplication::setActiveWindow(&box);
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setText(QStringLiteral("16,88"));
    // Emptied first, so that text left by another program cannot be taken for a copy made by the
    // box.
    QApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier); // nothing selected: nothing copied
    QCOMPARE(QApplication::clipboard()->text(), QString());
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("16,88"));
    box.setText(QStringLiteral("16,87")); // a new value ends the selection
    QVERIFY(!box.hasSelectedText());
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestValueBox)
#include "tst_valuebox.moc"
