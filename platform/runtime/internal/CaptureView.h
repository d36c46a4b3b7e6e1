#pragma once

#include <QImage>
#include <QWidget>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QPushButton;

namespace runtime {

// The camera capture screen: a viewfinder with a shutter and a cancel button. Over a parent it covers the
// parent whole; without one it is a window of its own. It answers once, then stays quiet.
class CaptureView : public QWidget {
    Q_OBJECT
public:
    explicit CaptureView(QWidget* parent = nullptr);
    ~CaptureView() override;

    void start();

signals:
    void captured(const QImage& image);
    void cancelled();
    void failed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cancel();
    void fail(const QString& reason);
    // The first answer wins.
    bool answer();

    QMediaCaptureSession* _session = nullptr;
    QCamera* _camera = nullptr;
    QImageCapture* _imageCapture = nullptr;
    QPushButton* _shutter = nullptr;
    bool _answered = false;
};

} // namespace runtime
