#pragma once

#include "runtime/WebView.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace runtime {

class NativeStage;

// WebView on QtWebEngine: a QWebEngineView on top of the stage's native layer, taking pointer input, on the
// profile it is given. Pages open no windows; certificate errors are refused.
class QtWebView : public WebView {
public:
    QtWebView(NativeStage& stage, std::shared_ptr<QWebEngineProfile> profile);
    ~QtWebView() override;

    // The view's widget, or null once disposed.
    QWidget* widget() const;

protected:
    void doLoad(const QUrl& url) override;
    void applyViewPort(const QRectF& stageRect) override;
    void applyVisible(bool visible) override;
    void release() override;

private:
    NativeStage& _stage;
    QPointer<QWidget> _window; // the stage's window, watched: the view may outlive it
    QPointer<QWebEngineView> _view;
    QObject _context;
};

} // namespace runtime
