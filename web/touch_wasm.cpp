// What the page's touch handling asks of the program: whether a tap goes where the finger
// landed as it is, because a popup (a list's entries, the teacher's menu) or a modal dialog is
// up, and what the open popup offers where, in CSS pixels of the page.
#include <QAbstractItemView>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QWidget>

#include <emscripten.h>

namespace {

QJsonArray placeOn(const QWidget& widget, const QRect& rect) {
    const QPoint corner = widget.mapToGlobal(rect.topLeft());
    return {corner.x(), corner.y(), rect.width(), rect.height()};
}

QJsonArray menuEntries(const QMenu& menu) {
    QJsonArray entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isVisible())
            entries.append(
                QJsonObject{{QStringLiteral("text"), action->text().remove(QLatin1Char('&'))},
                            {QStringLiteral("enabled"), action->isEnabled()},
                            {QStringLiteral("place"), placeOn(menu, menu.actionGeometry(action))}});
    return entries;
}

// A list's open entries: the item view inside its popup.
QJsonArray listEntries(const QWidget& popup) {
    QJsonArray entries;
    const auto* view = popup.findChild<QAbstractItemView*>();
    if (!view || !view->model())
        return entries;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        entries.append(QJsonObject{
            {QStringLiteral("text"), index.data().toString()},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("place"), placeOn(*view->viewport(), view->visualRect(index))}});
    }
    return entries;
}

} // namespace

extern "C" {

// 1 while a popup is open, 2 while a modal dialog is, 3 for both, 0 for neither.
EMSCRIPTEN_KEEPALIVE int demo_page_overlays() {
    return (QApplication::activePopupWidget() ? 1 : 0) |
           (QApplication::activeModalWidget() ? 2 : 0);
}

// The open popup as JSON: its place and its entries with their texts and places; "null" when
// none is open.
EMSCRIPTEN_KEEPALIVE const char* demo_page_popup() {
    static QByteArray json;
    const QWidget* popup = QApplication::activePopupWidget();
    if (!popup) {
        json = "null";
        return json.constData();
    }
    const auto* menu = qobject_cast<const QMenu*>(popup);
    const QJsonObject described{
        {QStringLiteral("place"), placeOn(*popup, popup->rect())},
        {QStringLiteral("entries"), menu ? menuEntries(*menu) : listEntries(*popup)}};
    json = QJsonDocument(described).toJson(QJsonDocument::Compact);
    return json.constData();
}

} // extern "C"
