// Every label of every window shows its whole caption, on the lines its table designed for it,
// and the exponents "3" stand on their units the same way in both programs that have them.
#include "programwindows.h"

#include "shell/model/application.h"
#include "shell/widgets/captionlayout.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formview.h"

#include <QTest>

#include <optional>

namespace {

constexpr double Px = 15; // twips a pixel at 100 %

Qt::Alignment alignmentOf(shell::Alignment a) {
    switch (a) {
    case shell::Alignment::Right:
        return Qt::AlignRight;
    case shell::Alignment::Centre:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// The label's rectangle in the window's twips, its frame's place added.
QRectF placeInWindow(const shell::Control& label) {
    QPointF origin;
    if (const shell::Control* frame = label.container())
        origin = QPointF(frame->left(), frame->top());
    return QRectF(origin.x() + label.left(), origin.y() + label.top(), label.width(),
                  label.height());
}

QRect toPixels(const QRectF& twips, qreal scale) {
    return QRect(qRound(twips.left() / Px * scale), qRound(twips.top() / Px * scale),
                 qRound(twips.width() / Px * scale), qRound(twips.height() / Px * scale));
}

// The first row from the top with a dark pixel in the rectangle.
std::optional<int> topOfInk(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 100)
                return y;
    return std::nullopt;
}

} // namespace

class TestLabelCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCaptionShowsWhole_data();
    void everyCaptionShowsWhole();
    void aCaptionJustOverItsWidthKeepsItsLine_data();
    void aCaptionJustOverItsWidthKeepsItsLine();
    void exponentsStandOnTheirUnits();
};

void TestLabelCaptions::initTestCase() {
    shell::installFontSubstitutes();
    shell::app().path = QString();
    shell::app().title = QStringLiteral("Corvalen");
}

void TestLabelCaptions::everyCaptionShowsWhole_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<int>("alignment");
    for (const windowtests::ProgramWindow& window : windowtests::programWindows()) {
        const auto form = window.open();
        for (const auto& c : form->controls()) {
            if (c->kind() != shell::Kind::Label)
                continue;
            const auto& label = static_cast<const shell::Label&>(*c);
            if (label.caption().trimmed().isEmpty())
                continue;
            QTest::addRow("%s %s", window.name(), qPrintable(label.name()))
                << label.caption() << shell::widgetFont(label.font())
                << QSizeF(label.width() / Px, label.height() / Px)
                << int(alignmentOf(label.alignment));
        }
    }
}

// No word of a caption falls onto a line that its label's height cuts off.
void TestLabelCaptions::everyCaptionShowsWhole() {
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    QFETCH(QSizeF, box);
    QFETCH(int, alignment);
    const shell::CaptionLayout layout =
        shell::layOutCaption(caption, font, box, Qt::Alignment(alignment));
    QVERIFY2(
        layout.shownLines == layout.lines.size(),
        qPrintable(QStringLiteral("shown: ") + layout.lines.mid(0, layout.shownLines).join(u" | ") +
                   QStringLiteral("; lost: ") + layout.lines.mid(layout.shownLines).join(u" | ")));
    QCOMPARE(layout.lines.join(u' ').simplified(), caption.simplified());
}

// Corvalen's "Profondità max" measures a fraction of a pixel more than its label: "max" stays on
// the first line, drawn at the label's right end, at 100 % and on a screen of twice the pixels.
void TestLabelCaptions::aCaptionJustOverItsWidthKeepsItsLine_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("device pixel ratio 2") << 2.0;
}

void TestLabelCaptions::aCaptionJustOverItsWidthKeepsItsLine() {
    QFETCH(qreal, scale);
    dive::Form1 form;
    form.load();
    shell::FormView view(form);
    const QImage window = view.grab(scale);
    const auto& label = form.get<shell::Label>("Label19");
    QCOMPARE(label.caption(), QStringLiteral("Profondità max"));
    const QRect box = toPixels(placeInWindow(label), scale);
    // "Profondità" alone ends short of the last fifth of the label, where "max" stands.
    const QRect end(box.left() + box.width() * 4 / 5, box.top(), box.width() / 5, box.height());
    QVERIFY2(topOfInk(window, end).has_value(), "max on the first line");
}

// Each "3" stands 60 twips above its unit label "[ kg/m  ]", so its ink tops the unit's by the
// same rows in Velmora as in Corvalen.
void TestLabelCaptions::exponentsStandOnTheirUnits() {
    auto exponentRise = [](shell::Form& form) -> std::optional<int> {
        shell::FormView view(form);
        const QImage window = view.grab();
        const QRect exponent = toPixels(placeInWindow(form.get<shell::Label>("Label5")), 1);
        const QRect unit = toPixels(placeInWindow(form.get<shell::Label>("Label1")), 1);
        const auto exponentTop = topOfInk(window, exponent);
        const auto unitTop = topOfInk(window, unit.adjusted(0, 0, -unit.width() / 2, 0));
        if (!exponentTop || !unitTop)
            return std::nullopt;
        return *unitTop - *exponentTop;
    };
    dive::Form1 corvalen;
    corvalen.load();
    buoyancy::Form1 velmora;
    velmora.load();
    const auto inCorvalen = exponentRise(corvalen);
    const auto inVelmora = exponentRise(velmora);
    QVERIFY(inCorvalen && inVelmora);
    QCOMPARE(*inVelmora, *inCorvalen);
}

QTEST_MAIN(TestLabelCaptions)
#include "tst_label_captions.moc"
