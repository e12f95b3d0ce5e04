// Qt names a combo box by its current text on Linux, reads a line edit one character short to a
// screen reader that builds its line from attribute runs, hides a table's cells scrolled out
// sideways and makes a plain QWidget a nameless "filler"; these interfaces give every window of
// the program, and the form windows' drawn controls, the roles, names and texts they carry.
#include "accessibility.h"

#include "canvasaccessible.h"
#include "comboaccessible.h"
#include "menuitemaccessible.h"
#include "shell/model/numbertext.h"
#include "shell/widgets/canvas.h"
#include "shell/widgets/formhost.h"
#include "shell/widgets/valuebox.h"
#include "spokentext.h"
#include "tableaccessible.h"
#include "textboxaccessible.h"
#include "windowaccessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTableView>
#include <QTextDocument>

namespace shell {

namespace {

QAccessible::Role windowRole(const FormHost& window) {
    return window.form().table().border == FormBorder::FixedDialog ? QAccessible::Dialog
                                                                   : QAccessible::Window;
}

// The drawn controls that are plain widgets: a frame is a group, a picture box a graphic.
class DrawnControlAccessible : public QAccessibleWidget {
public:
    explicit DrawnControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override {
        const FormHost* window = formHostOf(widget());
        const Control* c = window ? window->controlOf(widget()) : nullptr;
        if (!c)
            return QAccessible::Client;
        if (c->kind() == Kind::Frame)
            return QAccessible::Grouping;
        if (c->kind() == Kind::PictureBox)
            return QAccessible::Graphic;
        return QAccessible::Client;
    }
};

// A list box whose lines are one text broken to fit (the about dialog's description): read as
// that text, one paragraph, as a message box's text is.
class ParagraphAccessible : public QAccessibleWidget {
public:
    explicit ParagraphAccessible(QWidget* list)
        : QAccessibleWidget(list, QAccessible::StaticText) {}
    int childCount() const override { return 0; }
    // The list still tells of its lines by number (the current one, the selected ones); each is
    // the paragraph, which has no parts.
    QAccessibleInterface* child(int index) const override {
        return index >= 0 ? const_cast<ParagraphAccessible*>(this) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QAccessibleWidget::text(QAccessible::Name);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// A message box is an alert whose description is its message, the text and the line below it, so
// that a screen reader says the question or the failure with the alert, whichever it reads.
class MessageBoxAccessible : public QAccessibleWidget {
public:
    explicit MessageBoxAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return message();
        return QAccessibleWidget::text(t);
    }

private:
    QString message() const {
        const auto* box = static_cast<const QMessageBox*>(widget());
        QStringList parts;
        for (const QString& part : {box->text(), box->informativeText()})
            if (!part.isEmpty())
                parts << plain(part).remove(QChar(0x200B)).simplified(); // no break marks
        return parts.join(u' ');
    }
    static QString plain(const QString& text) {
        if (!Qt::mightBeRichText(text))
            return text;
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
};

// The lists, boxes and menu entries of every window of the program, the toolkit's dialogs
// included; the rest only in the windows of forms.
QAccessibleInterface* formInterface(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object); action && isNamedWithKey(action))
        return new MenuItemAccessible(action);
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* window = dynamic_cast<FormHost*>(w))
        return new WindowAccessible(w, windowRole(*window));
    if (auto* canvas = dynamic_cast<Canvas*>(w))
        return new CanvasAccessible(canvas);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return new ComboAccessible(combo);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return new TextBoxAccessible(edit);
    if (auto* box = qobject_cast<ValueBox*>(w))
        return new TextBoxAccessible(box);
    if (auto* table = qobject_cast<QTableView*>(w))
        return new TableAccessible(table);
    if (auto* box = qobject_cast<QMessageBox*>(w))
        return new MessageBoxAccessible(box);
    if (w->isWindow() && w->metaObject() == &QWidget::staticMetaObject)
        return new WindowAccessible(w, QAccessible::Window); // a window of the program's own
    if (!formHostOf(w))
        return nullptr;
    if (qobject_cast<QListWidget*>(w))
        return new ParagraphAccessible(w);
    if (w->metaObject() == &QWidget::staticMetaObject)
        return new DrawnControlAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(formInterface);
}

void nameForAssistiveTechnology(QWidget& widget, const Form& form, const Control& control) {
    widget.setAccessibleName(spokenName(form, control));
}

void labelChanged(Canvas& canvas, const Label& label, Property property) {
    if (!QAccessible::isActive())
        return;
    if (auto* iface =
            dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas)))
        iface->labelChanged(label, property);
}

void announceValues(QWidget& window, const Form& form, const QString& note) {
    announce(&window, valuesSentence(form, note, NumberText::system().separator()));
}

void announceSentence(QWidget& window, const QString& sentence) {
    announce(&window, sentence);
}

// Said by the window that has the keyboard: the graph, when its Esc ends the main window's
// presentation.
void announcePresentation(QWidget& window, bool presenting) {
    QWidget* active = QApplication::activeWindow();
    announceWhenActive(
        active ? active : &window,
        presenting
            ? QCoreApplication::translate("shell::Presentation", "Schermo intero attivato")
            : QCoreApplication::translate("shell::Presentation", "Schermo intero disattivato"));
}

} // namespace shell
