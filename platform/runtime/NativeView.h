#pragma once

#include <QImage>
#include <QRectF>

#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace runtime {

class NativeStage;

// A display object of the native layer above the display: a picture, or a drawing that the owner repaints.
// Its geometry is in stage (device) pixels. Pointer input passes through it.
class NativeView {
public:
    using Painter = std::function<void(QPainter& painter, QSizeF size)>;

    NativeView();
    ~NativeView();
    NativeView(const NativeView&) = delete;
    NativeView& operator=(const NativeView&) = delete;

    void setImage(QImage image, bool smoothing = true);
    void setPainter(Painter painter);
    void update();

    QRectF geometry() const { return _geometry; }
    void setGeometry(QRectF stageRect);
    double width() const { return _geometry.width(); }
    double height() const { return _geometry.height(); }

    // On top of the native layer, or off it.
    void addTo(NativeStage& stage);
    void removeFromStage();
    bool isOnStage() const;

private:
    class Widget;
    std::unique_ptr<Widget> _widget;
    QRectF _geometry;
    NativeStage* _stage = nullptr;
};

} // namespace runtime
