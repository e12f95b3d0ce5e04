// The public face of a form's window, for programs and for tests that look at its pixels.
#include "formview.h"

#include "formwindow.h"

#include <QApplication>
#include <QPainter>

namespace shell {

FormView::FormView(Form& form) : window_(std::make_unique<FormWindow>(form)) {}

FormView::~FormView() = default;

QWidget* FormView::window() const {
    return window_.get();
}

QWidget* FormView::widget(const QString& name, int index) const {
    window_->flushFrame();
    return window_->widgetOf(window_->form().find(name, index));
}

QImage FormView::grab(qreal devicePixelRatio) const {
    window_->flushFrame();
    const QSize size = window_->size();
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    window_->render(&image);
    return image;
}

} // namespace shell
