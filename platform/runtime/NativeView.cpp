/*
 * Paints an image and an optional drawing callback in a transparent widget that is put among the
 * stage's native children. The setters store their input in the widget and request a repaint;
 * paintEvent later draws from what is stored, the image first and the callback over it. Geometry
 * is kept in device pixels and converted with the stage's pixel ratio, so addTo applies it again
 * once that ratio is known.
 */
#include "runtime/NativeView.h"

#include "runtime/NativeStage.h"

#include <QPainter>
#include <QWidget>

namespace runtime {

class NativeView::Widget : public QWidget {
public:
    Widget() {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    QImage image;
    bool smoothing = true;
    Painter painter;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
        // Cancels Qt's own scaling so that image and callback work in device pixels: at a ratio of
        // 2, a widget 270 wide is painted as 540 wide.
        const double dpr = devicePixelRatioF();
        p.scale(1 / dpr, 1 / dpr);
        const QSizeF size(width() * dpr, height() * dpr);
        if (!image.isNull()) p.drawImage(QRectF(QPointF(0, 0), size), image);
        if (painter) painter(p, size);
    }
};

NativeView::NativeView()
    : _widget(std::make_unique<Widget>()) {}

NativeView::~NativeView() {
    removeFromStage();
}

void NativeView::setImage(QImage image, bool smoothing) {
    _widget->image = std::move(image);
    _widget->smoothing = smoothing;
    _widget->update();
}

void NativeView::setPainter(Painter painter) {
    _widget->painter = std::move(painter);
    _widget->update();
}

void NativeView::update() {
    _widget->update();
}

void NativeView::setGeometry(QRectF stageRect) {
    _geometry = stageRect;
    const double dpr = _stage ? _stage->devicePixelRatio() : 1.0;
    // Rounds outward to whole logical pixels so that no edge is cut off: at a ratio of 2, a span
    // from 5 to 16 becomes 2.5 to 8, and the widget covers 2 to 8.
    _widget->setGeometry(QRectF(stageRect.topLeft() / dpr, stageRect.size() / dpr).toAlignedRect());
}

void NativeView::addTo(NativeStage& stage) {
    _stage = &stage;
    stage.addNativeChild(_widget.get(), false);
    setGeometry(_geometry);
}

void NativeView::removeFromStage() {
    // Until the next addTo, setGeometry converts with a ratio of 1; the stored stage rectangle is
    // kept for that call.
    _stage = nullptr;
    if (!_widget->parentWidget()) return;
    _widget->hide();
    _widget->setParent(nullptr);
}

bool NativeView::isOnStage() const {
    return _widget->parentWidget() != nullptr;
}

} // namespace runtime
