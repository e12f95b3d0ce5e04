// The graph window's bar, keys, menu and pictures.
#include "graphwindow.h"

#include "commandkeys.h"
#include "graphview.h"
#include "menus.h"
#include "screenlayout.h"

#include "shell/access/spokenpunctuation.h"
#include "shell/files/savefile.h"
#include "shell/files/windowpictures.h"
#include "shell/graph/graphpainter.h"
#include "shell/model/application.h"
#include "shell/model/controltable.h"
#include "shell/widgets/fonts.h"
#include "shell/window/formwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace shell {

namespace {

// The bar's text, in points at 100 %: the main window's labels are 14.25.
constexpr float BarPoints = 12;

// Translated at each call rather than kept in a constant, so that followLanguage gets the text in
// the language of that moment.
QString titleAfterName() {
    return QCoreApplication::translate("shell::GraphWindow", " – Grafico");
}
QString copyPictureText() {
    return QCoreApplication::translate("shell::GraphWindow", "Copia immagine");
}
QString savePictureText() {
    return QCoreApplication::translate("shell::GraphWindow", "Salva immagine…");
}

} // namespace

// Order matters here: buildBar reads lesson_, which the initializer list has already set, and the
// bar's handlers reach view_ through refresh, though view_ is made after the bar. That holds
// because addOption sets each control's first value before connecting it, so no handler runs while
// the window is being built.
GraphWindow::GraphWindow(FormWindow& main, Lesson& lesson, std::function<void()> showTable,
                         std::function<void(TeacherCommand)> runCommand)
    : ToolWindow(main), lesson_(lesson), showTable_(std::move(showTable)),
      runCommand_(std::move(runCommand)) {
    setObjectName(QStringLiteral("graphWindow"));
    setTitle(titleAfterName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = buildBar();
    layout->addWidget(bar_);
    view_ = new GraphView(lesson_, this);
    layout->addWidget(view_, 1);
    bindKey(keys::table(), [this] { showTable_(); });
    bindKey(keys::contextMenu(), [this] { openKeyboardContextMenu(*this); });
    // A key is bound just where the main window's form offers its command. The lambda holds its
    // own copy of the command, since it outlives the loop's temporary list.
    for (const auto& [command, key] : {std::pair{TeacherCommand::Ascent, keys::ascent()},
                                       std::pair{TeacherCommand::Step, keys::step()}})
        if (main.form().offers(command))
            bindKey(key, [this, command = command] { runCommand_(command); });
}

// An option's place in the lesson's list is its identity: the same index names its control,
// "option0" for the first, and goes back to the lesson when the control changes.
QWidget* GraphWindow::buildBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("graphBar"));
    auto* row = new QHBoxLayout(bar);
    const std::vector<GraphOption> options = lesson_.graphOptions();
    for (std::size_t i = 0; i < options.size(); ++i)
        addOption(*bar, i, options[i]);
    row->addStretch(1);
    addCommand(*row, "copyPicture", copyPictureText(), keys::copyPicture(),
               [this] { copyPicture(); });
    addCommand(*row, "savePicture", savePictureText(), keys::savePicture(),
               [this] { savePicture(); });
    return bar;
}

// The title, the bar, the graph and the menu in the programs' language of now; the choices, the
// place, the size and the keyboard stay as they were.
void GraphWindow::followLanguage() {
    // The options are asked for again because their captions come with them. They are matched to
    // the controls by index, so the lesson must list them in the same order as when the bar was
    // built.
    setTitle(titleAfterName());
    const std::vector<GraphOption> options = lesson_.graphOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        QWidget* option = bar_->findChild<QWidget*>(QStringLiteral("option%1").arg(i));
        if (auto* box = qobject_cast<QCheckBox*>(option)) {
            box->setText(options[i].caption);
        } else if (auto* list = qobject_cast<QComboBox*>(option)) {
            list->setAccessibleName(options[i].caption);
            // Items are renamed in place, not cleared and added again: the current index stays, so
            // currentIndexChanged does not fire and the lesson's choice is untouched. The loop
            // ends at the shorter of the two lists.
            for (int c = 0; c < list->count() && c < options[i].choices.size(); ++c)
                list->setItemText(c, options[i].choices[c]);
            // The caption's label has no object name; it is found as the one whose buddy is this
            // list.
            for (QLabel* caption : bar_->findChildren<QLabel*>())
                if (caption->buddy() == list)
                    caption->setText(options[i].caption);
        }
    }
    // The names must be those that buildBar gave the two commands.
    renameCommand("copyPicture", copyPictureText(), keys::copyPicture());
    renameCommand("savePicture", savePictureText(), keys::savePicture());
    if (menu_) {
        menu_->deleteLater(); // made again in the new language when next opened
        menu_ = nullptr;
    }
    // A plain refresh would take just the moving parts if the lesson's key were unchanged, leaving
    // the old texts; retake clears the view's key first.
    view_->retake();
}

// A switch as a check box, a choice as a list with its caption; each redraws the graph.
void GraphWindow::addOption(QWidget& bar, std::size_t index, const GraphOption& option) {
    // The cast is unchecked: buildBar must have given the bar its QHBoxLayout before the first
    // option is added.
    auto* row = static_cast<QHBoxLayout*>(bar.layout());
    if (option.choices.isEmpty()) {
        auto* box = new QCheckBox(option.caption, &bar);
        box->setObjectName(QStringLiteral("option%1").arg(index));
        // Set before the connection below, so that showing the lesson's value does not write it
        // back.
        box->setChecked(option.value != 0);
        connect(box, &QCheckBox::toggled, this, [this, index](bool on) {
            lesson_.setGraphOption(index, on ? 1 : 0);
            refresh();
        });
        row->addWidget(box);
        return;
    }
    auto* caption = new QLabel(option.caption, &bar);
    auto* list = new QComboBox(&bar);
    list->setObjectName(QStringLiteral("option%1").arg(index));
    list->addItems(option.choices);
    // For a choice the value is the index of the chosen text, set before connecting for the same
    // reason as the check box.
    list->setCurrentIndex(option.value);
    list->setAccessibleName(option.caption);
    list->setContextMenuPolicy(Qt::NoContextMenu); // the Menu key opens the graph's menu
    caption->setBuddy(list);
    connect(list, &QComboBox::currentIndexChanged, this, [this, index](int chosen) {
        lesson_.setGraphOption(index, chosen);
        refresh();
    });
    row->addWidget(caption);
    row->addWidget(list);
}

void GraphWindow::refresh() {
    view_->refresh();
}

// The font comes first, since the bar's size hint depends on it. The view draws at no less than
// SmallestTextShare of its zoom, so dividing by that share gives 0.85 × (ReadableToolZoom / 0.85)
// = ReadableToolZoom as the least drawing scale. The graph's own size follows the unraised scale,
// and a bar wider than the graph widens the window: 500 pixels of bar over 400 of graph give 500.
QSize GraphWindow::sizeAt(double scale) {
    setFont(widgetFont(fonts::arial(BarPoints), std::max(scale, ReadableToolZoom)));
    // The graph's texts no smaller than they read at the back of a room, where the layout makes
    // the window small: its digits 12 pixels tall at the least.
    view_->setZoom(std::max(scale, ReadableToolZoom / SmallestTextShare));
    bar_->adjustSize();
    const QSize graph(int(GraphBaseSize.width() * scale), int(GraphBaseSize.height() * scale));
    return QSize(std::max(graph.width(), bar_->sizeHint().width()),
                 graph.height() + bar_->sizeHint().height());
}

// Taken from the view alone, so the bar is left out, at the scale the graph is drawn with now.
QImage GraphWindow::picture() const {
    return pictureOf(*view_, view_->drawingScale());
}

void GraphWindow::copyPicture() {
    copyToClipboard(picture(), *this);
}

void GraphWindow::savePicture() {
    // The picture is made as an argument, before the dialog opens, so it shows the graph as it
    // stood at the command even if the run goes on meanwhile.
    saveWithDialog(this,
                   {QCoreApplication::translate("shell::GraphWindow", "Salva immagine"),
                    programTitle(mainWindow()) +
                        QCoreApplication::translate("shell::GraphWindow", " - grafico.png"),
                    QCoreApplication::translate("shell::GraphWindow", "Immagine PNG (*.png)"),
                    QStringLiteral("png")},
                   pngBytes(picture()));
}

// Built at first use and kept until followLanguage drops it. Building it also fills commandItems_,
// which belong to this menu.
QMenu& GraphWindow::menu() {
    if (menu_)
        return *menu_;
    menu_ = new QMenu(this);
    addMenuItem(*menu_, QCoreApplication::translate("shell::GraphWindow", "Copia immagine"),
                keys::copyPicture(), [this] { copyPicture(); });
    addMenuItem(*menu_, QCoreApplication::translate("shell::GraphWindow", "Salva immagine…"),
                keys::savePicture(), [this] { savePicture(); });
    menu_->addSeparator();
    addMenuItem(*menu_, QCoreApplication::translate("shell::GraphWindow", "Tabella dei valori"),
                keys::table(), [this] { showTable_(); });
    addMenuItem(*menu_, QCoreApplication::translate("shell::GraphWindow", "Schermo intero"),
                keys::fullScreen(),
                [this] { mainWindow().runZoomCommand(ZoomCommand::TogglePresentation); });
    // What the teacher does to the run while watching its curve: take it up, step it, clear the
    // faded curve of the run before.
    commandItems_ = addRunCommandItems(*menu_, mainWindow().form(), runCommand_);
    menu_->addSeparator();
    addMenuItem(*menu_, QCoreApplication::translate("shell::GraphWindow", "Chiudi"),
                QKeySequence(Qt::Key_Escape), [this] { close(); });
    return *menu_;
}

// The menu is kept between openings, so what can have changed is set each time: which run commands
// are enabled, and the zoom. menu() must come first, because after a change of language
// commandItems_ still refers to the discarded menu until it is built again.
void GraphWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu& m = menu();
    enableRunCommandItems(commandItems_, mainWindow().form());
    zoomMenu(m, zoom());
    m.popup(event->globalPos());
    event->accept();
}

} // namespace shell
