// The page mirror: a walk over the visible form windows' controls, sent to the page as JSON when
// it changes, and the page's presses, picks and typing passed to the controls as the user's.
#include "pagemirror.h"
#include "toolmirror.h"

#include "shell/access/spokentext.h"
#include "shell/model/numbertext.h"
#include "shell/window/formwindow.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <emscripten.h>

#include <map>

// The page's handler, when the page has one: window.dimostratori.mirror(windows).
EM_JS(void, demo_send_mirror, (const char* json), {
    if (globalThis.dimostratori && globalThis.dimostratori.mirror)
        globalThis.dimostratori.mirror(JSON.parse(UTF8ToString(json)));
});

namespace web {

namespace {

// How often the mirror looks for changes, in ms: often enough for a listener, cheap for a dive.
constexpr int MirrorInterval = 250;

struct MirroredControl {
    QPointer<shell::FormWindow> window;
    shell::Control* control = nullptr;
};

// The controls of the last walk, by the id the page knows them by.
std::map<int, MirroredControl>& mirrored() {
    static std::map<int, MirroredControl> controls;
    return controls;
}

bool shownOnScreen(const shell::Control& control) {
    for (const shell::Control* c = &control; c; c = c->container())
        if (!c->isVisible())
            return false;
    return true;
}

QString roleOf(shell::Kind kind) {
    switch (kind) {
    case shell::Kind::CommandButton:
        return QStringLiteral("button");
    case shell::Kind::TextBox:
        return QStringLiteral("textbox");
    case shell::Kind::ListBox: // the about dialog's description, one paragraph read as a label
        return QStringLiteral("label");
    case shell::Kind::ComboBox:
        return QStringLiteral("combobox");
    case shell::Kind::OptionButton:
        return QStringLiteral("radio");
    case shell::Kind::CheckBox:
        return QStringLiteral("checkbox");
    default:
        return {};
    }
}

QJsonObject describe(const shell::Form& form, const shell::Control& control, const QString& role) {
    QJsonObject item{{QStringLiteral("role"), role},
                     {QStringLiteral("name"), shell::spokenName(form, control)},
                     {QStringLiteral("enabled"), control.isEnabled()}};
    switch (control.kind()) {
    case shell::Kind::TextBox: {
        const auto& box = static_cast<const shell::TextBox&>(control);
        // A value box's number with the browser language's separator, as the sentence says it.
        item[QStringLiteral("value")] =
            shell::spokenText(box, shell::NumberText::system().separator());
        item[QStringLiteral("readOnly")] = box.locked;
        break;
    }
    case shell::Kind::ComboBox: {
        const auto& combo = static_cast<const shell::ComboBox&>(control);
        item[QStringLiteral("value")] = combo.text();
        item[QStringLiteral("entries")] = QJsonArray::fromStringList(combo.entries);
        break;
    }
    case shell::Kind::OptionButton:
        item[QStringLiteral("checked")] = static_cast<const shell::OptionButton&>(control).value();
        break;
    case shell::Kind::CheckBox:
        item[QStringLiteral("checked")] = static_cast<const shell::CheckBox&>(control).value() != 0;
        break;
    default:
        break;
    }
    return item;
}

// A place on the page, in CSS pixels: x, y, width, height.
QJsonArray placeOf(const QWidget& widget) {
    const QPoint corner = widget.mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), widget.width(), widget.height()};
}

// Where the window's content lies and its scale, so that a place in twips can be found on the
// page: the widget of a control of the window itself lies in the content.
QJsonObject contentOf(const shell::FormWindow& window) {
    for (const auto& owned : window.form().controls()) {
        const QWidget* widget = window.widgetOf(owned.get());
        if (owned->container() || !widget || !widget->parentWidget())
            continue;
        QJsonArray place = placeOf(*widget->parentWidget());
        return {{QStringLiteral("place"), place}, {QStringLiteral("scale"), window.scale()}};
    }
    return {};
}

QJsonObject describe(shell::FormWindow& window, int& nextId) {
    const shell::Form& form = window.form();
    QJsonArray controls;
    for (const auto& owned : form.controls()) {
        shell::Control& control = *owned;
        const QString role = roleOf(control.kind());
        if (role.isEmpty() || !shownOnScreen(control))
            continue;
        QJsonObject item = describe(form, control, role);
        item[QStringLiteral("id")] = nextId;
        if (const QWidget* widget = window.widgetOf(&control))
            item[QStringLiteral("place")] = placeOf(*widget);
        if (form.focusedControl() == &control)
            item[QStringLiteral("focused")] = true;
        mirrored()[nextId++] = {&window, &control};
        controls.append(item);
    }
    // A dialog is said with its title and text as it opens, as the desktop's are.
    const bool dialog = window.windowType() == Qt::Dialog;
    return {{QStringLiteral("title"), window.windowTitle()},
            {QStringLiteral("dialog"), dialog},
            {QStringLiteral("place"), placeOf(window)},
            {QStringLiteral("content"), contentOf(window)},
            {QStringLiteral("controls"), controls},
            {QStringLiteral("texts"), sceneTexts(form)}};
}

// The program's main window: the one form window shown when the mirror starts.
QPointer<QWidget>& mainWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The visible top-level windows, the main window first and the others in the order they opened.
QList<QWidget*> shownWindows() {
    static QList<QPointer<QWidget>> opened;
    opened.removeAll(nullptr);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const bool shown = top->isVisible() && top->windowType() != Qt::ToolTip &&
                           (top->windowType() != Qt::Popup || qobject_cast<QMenu*>(top));
        if (shown && !opened.contains(top))
            opened.append(top);
        else if (!shown)
            opened.removeAll(top);
    }
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& window : opened)
        if (window == mainWindow())
            windows.prepend(window);
        else
            windows.append(window);
    return windows;
}

// Every visible top-level window: a form window with its controls, any other (the graph, the
// table of values, the teacher's menu) with what its accessibility gives a screen reader.
QByteArray snapshot() {
    mirrored().clear();
    forgetToolControls();
    int nextId = 0;
    QJsonArray windows;
    for (QWidget* top : shownWindows()) {
        QJsonObject entry;
        if (auto* window = dynamic_cast<shell::FormWindow*>(top))
            entry = describe(*window, nextId);
        else
            entry = QJsonObject{{QStringLiteral("title"), top->windowTitle()},
                                {QStringLiteral("place"), placeOf(*top)},
                                {QStringLiteral("controls"), toolControls(*top, nextId)}};
        entry[QStringLiteral("active")] = top->windowType() == Qt::Popup
                                              ? top == QApplication::activePopupWidget()
                                              : top->isActiveWindow();
        windows.append(entry);
    }
    return QJsonDocument(windows).toJson(QJsonDocument::Compact);
}

void sendWhenChanged() {
    static QByteArray last;
    QByteArray now = snapshot();
    if (now == last)
        return;
    last = std::move(now);
    demo_send_mirror(last.constData());
}

shell::Control* controlWithId(int id) {
    const auto it = mirrored().find(id);
    if (it == mirrored().end() || !it->second.window)
        return nullptr;
    return it->second.control;
}

} // namespace

void startPageMirror() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && dynamic_cast<shell::FormWindow*>(top))
            mainWindow() = top;
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, &sendWhenChanged);
    timer->start(MirrorInterval);
    sendWhenChanged();
}

} // namespace web

// What the page's mirror passes back: a press of a button, an option or a check box, a pick from
// a list and a text typed into a box, each as the user's own on that control.
extern "C" {

// The mirror brought up to date at once, before the page says a sentence of what it shows.
EMSCRIPTEN_KEEPALIVE void demo_page_refresh() {
    web::sendWhenChanged();
}

EMSCRIPTEN_KEEPALIVE void demo_page_press(int id) {
    shell::Control* control = web::controlWithId(id);
    if (!control && web::pressToolControl(id))
        web::sendWhenChanged();
    if (!control || !control->isEnabled())
        return;
    if (control->kind() == shell::Kind::CommandButton)
        static_cast<shell::CommandButton*>(control)->click();
    else if (control->kind() == shell::Kind::OptionButton)
        static_cast<shell::OptionButton*>(control)->click();
    else if (control->kind() == shell::Kind::CheckBox)
        static_cast<shell::CheckBox*>(control)->click();
    web::sendWhenChanged();
}

EMSCRIPTEN_KEEPALIVE void demo_page_choose(int id, int entry) {
    shell::Control* control = web::controlWithId(id);
    if (!control && web::chooseToolEntry(id, entry))
        web::sendWhenChanged();
    if (!control || !control->isEnabled() || control->kind() != shell::Kind::ComboBox)
        return;
    auto* combo = static_cast<shell::ComboBox*>(control);
    if (entry >= 0 && entry < combo->entries.size())
        combo->pick(entry);
    web::sendWhenChanged();
}

EMSCRIPTEN_KEEPALIVE void demo_page_type(int id, const char* text) {
    shell::Control* control = web::controlWithId(id);
    if (!control || !control->isEnabled() || control->kind() != shell::Kind::TextBox)
        return;
    auto* box = static_cast<shell::TextBox*>(control);
    box->userEdit(QString::fromUtf8(text));
    box->userEndEdit();
    web::sendWhenChanged();
}

} // extern "C"
