// Building a form's window, keeping it in step with the form, and its window-level behaviour:
// size, border, place, focus order, Enter and Esc, the close box.
#include "formwindow.h"

#include "windowkey.h"

#include "shell/access/accessibility.h"
#include "shell/widgets/canvas.h"
#include "shell/widgets/colours.h"
#include "shell/widgets/controlwidgets.h"
#include "shell/widgets/painting.h"

#include <QCloseEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace shell {

FormWindow::FormWindow(Form& form) : form_(form) {
    installAccessibility();
    const FormTable& t = form.table();
    setObjectName(QStringLiteral("form"));
    setWindowTitle(form.caption());
    const QSize client(wholePixels(t.clientWidth), wholePixels(t.clientHeight));
    if (t.border == FormBorder::FixedDialog) {
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        setWindowFlags(flags);
        setFixedSize(client);
    } else {
        resize(client);
    }
    if (!t.desktopPlaced)
        setGeometry(QRect(QPoint(wholePixels(t.left), wholePixels(t.top)), client));
    QPalette pal = classicPalette(); // the same light look on every desktop theme
    pal.setColor(QPalette::Window, toQColor(colour::ButtonFace, pal));
    setPalette(pal);
    setAutoFillBackground(true);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    content_->setGeometry(QRect(QPoint(0, 0), client));

    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &FormWindow::flushFrame);
    buildContainer(nullptr, content_);
    for (auto& c : form_.controls())
        c->setObserver(this);
    applyFocusOrder();
    nameForAssistiveTechnology();
    bindEnterAndEsc();
    form_.setFocusKeeper(this);
    form_.setAnnouncer(this);
}

FormWindow::~FormWindow() {
    detach();
}

void FormWindow::detach() {
    if (detached_)
        return;
    detached_ = true;
    frameTimer_.stop();
    pending_.clear();
    pendingOrder_.clear();
    pendingFocus_ = nullptr;
    form_.setFocusKeeper(nullptr);
    form_.setAnnouncer(nullptr);
    pendingAnnouncement_.reset();
    for (auto& c : form_.controls())
        c->setObserver(nullptr);
}

void FormWindow::buildContainer(const Control* container, QWidget* host) {
    auto* canvas = new Canvas(form_, container, host);
    canvas->setGeometry(
        0, 0, container ? wholePixels(container->width()) : wholePixels(form_.table().clientWidth),
        container ? wholePixels(container->height()) : wholePixels(form_.table().clientHeight));
    canvases_.insert(container, canvas);
    // Widgets are created back to front, so each new one lies above those before it.
    const auto& stack = form_.stack(container);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Control* c = *it;
        if (QWidget* w = createControlWidget(*c, host)) {
            widgets_.insert(c, w);
            if (c->kind() == Kind::Frame)
                buildContainer(c, w);
        }
    }
    restack(container);
}

void FormWindow::restack(const Control* container) {
    const auto& stack = form_.stack(container);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (QWidget* w = widgets_.value(*it))
            w->raise();
    canvases_.value(container)->lower();
}

void FormWindow::applyFocusOrder() {
    QList<QWidget*> order;
    for (const char* name : form_.table().focusOrder)
        if (Control* c = form_.find(QString::fromUtf8(name)))
            if (QWidget* w = widgets_.value(c))
                order << w;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    keepPicturesOutOfTabOrder(order);
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (focusSet_)
        return;
    focusSet_ = true;
    giveFirstFocus();
}

void FormWindow::nameForAssistiveTechnology() {
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it)
        shell::nameForAssistiveTechnology(*it.value(), form_, *it.key());
}

void FormWindow::bindEnterAndEsc() {
    bool hasDefault = false, hasCancel = false;
    for (auto& c : form_.controls())
        if (c->kind() == Kind::CommandButton) {
            hasDefault |= static_cast<CommandButton&>(*c).isDefault;
            hasCancel |= static_cast<CommandButton&>(*c).isCancel;
        }
    // Plain lambdas rather than a captured pointer to member, whose call the sanitizers' vptr
    // check misreads.
    if (hasDefault) {
        bindWindowKey(*this, QKeySequence(Qt::Key_Return), *this, [this] { form_.pressDefault(); });
        bindWindowKey(*this, QKeySequence(Qt::Key_Enter), *this, [this] { form_.pressDefault(); });
    }
    if (hasCancel)
        bindWindowKey(*this, QKeySequence(Qt::Key_Escape), *this, [this] { form_.pressCancel(); });
}

void FormWindow::controlChanged(Control& control, Property property) {
    if (Timer::isTicking() && isVisible())
        deferToFrame(control, property);
    else
        showChange(control, property);
    if (onFormChanged)
        onFormChanged();
}

void FormWindow::deferToFrame(Control& control, Property property) {
    quint32& bits = pending_[&control];
    if (!bits)
        pendingOrder_ << &control;
    bits |= 1u << int(property);
    if (frameTimer_.isActive())
        return;
    const qint64 sinceLast = sinceFrame_.isValid() ? sinceFrame_.elapsed() : FrameMs;
    frameTimer_.start(int(std::max<qint64>(0, FrameMs - sinceLast)));
}

void FormWindow::flushFrame() {
    frameTimer_.stop();
    sinceFrame_.start();
    const QList<Control*> order = std::exchange(pendingOrder_, {});
    const QHash<Control*, quint32> pending = std::exchange(pending_, {});
    for (Control* c : order) {
        const quint32 bits = pending.value(c);
        for (int p = 0; p <= int(Property::ZOrder); ++p)
            if (bits & (1u << p))
                showChange(*c, Property(p));
    }
    applyPendingFocus();
    applyPendingAnnouncement();
}

void FormWindow::showChange(Control& control, Property property) {
    if (isGraphical(control.kind())) {
        if (Canvas* canvas = canvases_.value(control.container())) {
            canvas->refresh(control);
            const bool shownOrRenamed = property == Property::Visible || property == Property::Text;
            if (control.kind() == Kind::Label && shownOrRenamed) // a mark placed, not each tick
                labelChanged(*canvas, static_cast<const Label&>(control), property);
        }
        return;
    }
    if (property == Property::ZOrder) {
        restack(control.container());
        return;
    }
    QWidget* w = widgets_.value(&control);
    if (!w)
        return;
    if (property == Property::Enabled && !control.isEnabled() && w->hasFocus()) {
        disableAfterHandler(*w, control);
        return;
    }
    if (control.kind() == Kind::PictureBox && property == Property::Text)
        shell::nameForAssistiveTechnology(*w, form_, control); // what it shows, in words
    syncControlWidget(*w, control, property, scale_);
}

// A focused widget that its handler disables would pass the focus on to the next Tab stop at
// once, and a screen reader would say that control, before the handler moves the focus where it
// belongs (after Stop, to Continua). It is disabled once the handler has returned; the control
// itself takes no click in between.
void FormWindow::disableAfterHandler(QWidget& widget, Control& control) {
    QMetaObject::invokeMethod(
        &widget,
        [this, &widget, &control] {
            if (!detached_)
                syncControlWidget(widget, control, Property::Enabled, scale_);
        },
        Qt::QueuedConnection);
}

void FormWindow::closeQuietly() {
    closingQuietly_ = true;
    close();
    closingQuietly_ = false;
}

// The programs' language changed: the form's texts in the new one, on the widgets and canvases.
void FormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        form_.retranslate();
        setWindowTitle(form_.caption());
        for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it)
            retranslateControlWidget(*it.value(), *it.key());
        nameForAssistiveTechnology(); // the names a screen reader says, in the new language
        for (QWidget* child : findChildren<QWidget*>())
            child->update();
    }
    QWidget::changeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!closingQuietly_ && !detached_)
        form_.unload(); // the close box unloads the form as its OK button would
}

} // namespace shell
