// Every caption of every window in every language the programs speak stands whole in its
// control, at 100 % and in presentation mode: no label's words fall below its height, reach
// past its sides or run under a box or button, and no button's, option's, check box's, frame's,
// list's or entry's text is wider than the room its control leaves it, and a list shows every
// entry without scrolling (the about dialog's lines, where its translator broke the sentence).
// The windows keep their places and sizes in every language, so a translation that does not fit
// must be shortened.
#include "programwindows.h"

#include "shell/app/language.h"
#include "shell/widgets/captionlayout.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formview.h"
#include "shell/window/formwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>

#include <algorithm>

namespace {

constexpr double Px = 15; // twips a pixel at 100 %

// Pixels a text may reach past its room and still count as whole, as a label's caption may.
constexpr double Slack = 1;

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

QString fault(const QString& control, const QString& text, double needs, double room) {
    return QStringLiteral("%1 \"%2\": %3 px in %4 px")
        .arg(control, text)
        .arg(needs, 0, 'f', 1)
        .arg(room, 0, 'f', 1);
}

// Where a label's caption puts ink, in twips of its container: as wide as its widest line, placed
// as the label aligns it, as high as its lines.
QRectF inkOf(const shell::Label& label, const shell::CaptionLayout& layout, const QFont& font,
             double scale) {
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : layout.lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const double width = widest / scale * Px;
    double left = label.left();
    if (label.alignment == shell::Alignment::Right)
        left += label.width() - width;
    else if (label.alignment == shell::Alignment::Centre)
        left += (label.width() - width) / 2;
    const double lines = double(layout.lines.size()) * metrics.height() / scale * Px;
    return QRectF(left, label.top(), width, std::min<double>(label.height(), lines));
}

// A label's caption: every line shown, none reaching past the label's sides or under a windowed
// control of its container, which would cover it.
QStringList labelFaults(const shell::Form& form, const shell::Label& label, double scale) {
    const QSizeF box(label.width() / Px * scale, label.height() / Px * scale);
    const QFont font = shell::widgetFont(label.font(), scale);
    const shell::CaptionLayout layout =
        shell::layOutCaption(label.caption(), font, box, alignmentOf(label.alignment));
    if (layout.shownLines < layout.lines.size())
        return {QStringLiteral("%1 \"%2\": lines lost below its height: %3")
                    .arg(label.name(), label.caption(),
                         layout.lines.mid(layout.shownLines).join(QStringLiteral(" | ")))};
    if (layout.spillLeft > Slack * scale || layout.spillRight > Slack * scale)
        return {fault(label.name(), label.caption(), layout.textWidth, box.width())};
    const QRectF ink =
        inkOf(label, layout, font, scale).adjusted(Slack * Px, 2 * Px, -Slack * Px, -2 * Px);
    QStringList faults;
    for (const auto& other : form.controls()) {
        const QRectF place(other->left(), other->top(), other->width(), other->height());
        if (shell::isWindowed(other->kind()) && other->kind() != shell::Kind::Frame &&
            other->container() == label.container() && place.intersects(ink))
            faults << QStringLiteral("%1 \"%2\": under %3")
                          .arg(label.name(), label.caption(), other->name());
    }
    return faults;
}

// The room a windowed control leaves its text, as its style lays it out.
double textRoom(const QWidget& w) {
    QStyleOptionButton button;
    button.initFrom(&w);
    if (qobject_cast<const QRadioButton*>(&w))
        return w.style()->subElementRect(QStyle::SE_RadioButtonContents, &button, &w).width();
    if (qobject_cast<const QCheckBox*>(&w))
        return w.style()->subElementRect(QStyle::SE_CheckBoxContents, &button, &w).width();
    if (qobject_cast<const QPushButton*>(&w))
        return w.style()->subElementRect(QStyle::SE_PushButtonContents, &button, &w).width();
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        QStyleOptionComboBox box;
        box.initFrom(combo);
        return w.style()
            ->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, combo)
            .width();
    }
    if (const auto* list = qobject_cast<const QListWidget*>(&w))
        return list->width() - 2 * list->frameWidth() - 4;
    return 0;
}

// A list's entries one under another, every one in the list's height.
QStringList listHeightFaults(const shell::Control& c, const QListWidget& list) {
    int needs = 0;
    for (int row = 0; row < list.count(); ++row)
        needs += list.sizeHintForRow(row);
    const int room = list.contentsRect().height();
    if (needs <= room)
        return {};
    return {QStringLiteral("%1: %2 lines need %3 px of height in %4 px")
                .arg(c.name())
                .arg(list.count())
                .arg(needs)
                .arg(room)};
}

QStringList windowedFaults(const shell::Control& c, const QWidget& w, double scale) {
    const QFontMetricsF metrics(w.font());
    QStringList texts;
    double room = textRoom(w);
    switch (c.kind()) {
    case shell::Kind::CommandButton:
        texts << static_cast<const shell::CommandButton&>(c).caption;
        break;
    case shell::Kind::OptionButton:
        texts << static_cast<const shell::OptionButton&>(c).caption;
        break;
    case shell::Kind::CheckBox:
        texts << static_cast<const shell::CheckBox&>(c).caption;
        break;
    case shell::Kind::Frame:
        // The caption stands 7 pixels in, over a gap of 2, and the frame's corner keeps 9.
        texts << static_cast<const shell::Frame&>(c).caption;
        room = w.width() - 18 * scale;
        break;
    case shell::Kind::ComboBox:
        texts << static_cast<const shell::ComboBox&>(c).entries;
        break;
    case shell::Kind::ListBox:
        texts << static_cast<const shell::ListBox&>(c).entries;
        break;
    default:
        return {};
    }
    QStringList faults;
    for (const QString& text : texts) {
        const double needs = metrics.horizontalAdvance(text);
        if (!text.trimmed().isEmpty() && needs > room + Slack * scale)
            faults << fault(c.name(), text, needs, room);
    }
    if (const auto* list = qobject_cast<const QListWidget*>(&w))
        faults << listHeightFaults(c, *list);
    return faults;
}

// What does not fit in the window's controls at `scale` times their size at 100 %.
QStringList captionFaults(shell::Form& form, double scale) {
    shell::FormView view(form);
    auto* window = dynamic_cast<shell::FormWindow*>(view.window());
    if (!window)
        return {QStringLiteral("no form window")};
    if (scale != 1)
        window->setScale(scale);
    QStringList faults;
    for (const auto& c : form.controls()) {
        if (c->kind() == shell::Kind::Label) {
            faults << labelFaults(form, static_cast<const shell::Label&>(*c), scale);
        } else if (const QWidget* w = view.widget(c->name(), c->index())) {
            faults << windowedFaults(*c, *w, scale);
        }
    }
    return faults;
}

} // namespace

class TestTranslatedCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCaptionStandsInItsControl_data();
    void everyCaptionStandsInItsControl();
};

void TestTranslatedCaptions::initTestCase() {
    shell::installFontSubstitutes();
    QVERIFY2(shell::programLanguages().size() > 1, "the translations are carried");
}

void TestTranslatedCaptions::everyCaptionStandsInItsControl_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    // Presentation mode on a 1366 x 768 projector and a 1920 x 1080 screen scales the windows by
    // about these factors; fonts round to whole pixels at each.
    for (const QString& language : shell::programLanguages())
        for (const double scale : {1.0, 1.55, 2.35})
            QTest::addRow("in %s at %d %%", qPrintable(language), int(scale * 100))
                << language << scale;
}

void TestTranslatedCaptions::everyCaptionStandsInItsControl() {
    QFETCH(QString, language);
    QFETCH(double, scale);
    shell::installProgramLanguage(language);
    QStringList faults;
    for (const windowtests::ProgramWindow& window : windowtests::programWindows()) {
        const auto form = window.open();
        for (const QString& found : captionFaults(*form, scale))
            faults << QString::fromStdString(window.label) + QStringLiteral(": ") + found;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestTranslatedCaptions)
#include "tst_translated_captions.moc"
