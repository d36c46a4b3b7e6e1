#pragma once

#include "runtime/CameraCapture.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace runtime {

class CaptureView;

// CameraCapture on QtMultimedia: the default camera's viewfinder over the app window; the photo is
// delivered in memory.
class QtCameraCapture : public CameraCapture {
public:
    // `window` (may be null) is the window the capture screen covers.
    explicit QtCameraCapture(QWidget* window = nullptr);
    ~QtCameraCapture() override;

    bool isSupported() const override;
    // While the capture screen is shown, another call only raises it.
    void launch() override;

    // The capture screen while shown, or null.
    QWidget* view() const;

private:
    void close();

    QPointer<QWidget> _window;
    QPointer<CaptureView> _view;
    QObject _context;
};

} // namespace runtime
