/*
 * Places a web engine view on the stage and turns its page's signals into location, completion and
 * error notices. The constructor connects the page and adds the view as a top child; release
 * undoes both and leaves the view to be deleted by the event loop. Loading and placing use the
 * view without a null test, so they must not be called after release. The window is watched
 * separately, and its pointer tells whether the stage may still be used.
 */
#include "runtime/QtWebView.h"

#include "runtime/EventDispatcher.h"
#include "runtime/NativeStage.h"

#include <QUrlQuery>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace runtime {

namespace {

// Its page goes before the profile that the page uses.
class EngineView : public QWebEngineView {
public:
    explicit EngineView(std::shared_ptr<QWebEngineProfile> profile)
        : _profile(std::move(profile))
        , _page(new QWebEnginePage(_profile.get(), this)) {
        setPage(_page);
    }
    // The page is a child of the view and would otherwise be deleted in the base destructor, after
    // _profile has been released. A profile must outlive its pages, so the page goes first here.
    ~EngineView() override { delete _page; }

private:
    std::shared_ptr<QWebEngineProfile> _profile;
    QPointer<QWebEnginePage> _page;
};

// An address for a debug line: no user info, no query values, no fragment.
QString loggable(const QUrl& url) {
    QString text = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    if (url.hasQuery()) {
        QStringList keys;
        // Keeps the keys and hides the values: "?id=5&x=1#top" is logged as "?id=...&x=...#...".
        for (const auto& [key, value] : QUrlQuery(url).queryItems())
            keys << key + QStringLiteral("=...");
        text += QLatin1Char('?') + keys.join(QLatin1Char('&'));
    }
    if (url.hasFragment()) text += QStringLiteral("#...");
    return text;
}

} // namespace

QtWebView::QtWebView(NativeStage& stage, std::shared_ptr<QWebEngineProfile> profile)
    : _stage(stage)
    , _window(stage.window())
    , _view(new EngineView(std::move(profile))) {
    QWebEnginePage* page = _view->page();
    QObject::connect(page, &QWebEnginePage::urlChanged, &_context, [this](const QUrl& url) {
        // An empty address is left out of the log, yet listeners are still told of it.
        if (!url.isEmpty()) qCDebug(lcRuntime) << "web view at" << loggable(url);
        notifyLocationChange(url);
    });
    // Only success and failure produce a notice; a load that starts or is stopped passes silently.
    QObject::connect(page, &QWebEnginePage::loadingChanged, &_context,
                     [this](const QWebEngineLoadingInfo& info) {
                         if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
                             notifyComplete(info.url());
                         } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
                             qCDebug(lcRuntime) << "web view failed to load" << loggable(info.url())
                                                << info.errorCode() << info.errorString();
                             notifyError(WebViewError{info.url(), info.errorCode(), info.errorString()});
                         }
                     });
    // The handler neither accepts nor defers the error, so the engine rejects the certificate; the
    // lambda only records host and reason.
    QObject::connect(page, &QWebEnginePage::certificateError, &_context,
                     [](const QWebEngineCertificateError& error) {
                         qCWarning(lcRuntime) << "web view refused the certificate of" << error.url().host()
                                              << error.description();
                     });
    stage.addTopNativeChild(_view);
}

QtWebView::~QtWebView() {
    // Virtual calls made from here still reach this class's release; from the base destructor they
    // no longer would.
    dispose();
}

QWidget* QtWebView::widget() const {
    return _view;
}

void QtWebView::doLoad(const QUrl& url) {
    qCDebug(lcRuntime) << "web view loads" << loggable(url);
    _view->load(url);
}

void QtWebView::applyViewPort(const QRectF& stageRect) {
    // Stage pixels become logical ones: at a ratio of 2, a rectangle at 100,50 sized 300x200 is
    // placed at 50,25 sized 150x100. Without a window the ratio is taken as 1.
    const double dpr = _window ? _window->devicePixelRatioF() : 1.0;
    _view->setGeometry(QRectF(stageRect.topLeft() / dpr, stageRect.size() / dpr).toAlignedRect());
}

// Once the window is gone the stage reference is not touched, and the view is shown or hidden
// directly.
void QtWebView::applyVisible(bool visible) {
    // Through the stage, which keeps the wish while the views are aside.
    if (_window)
        _stage.setNativeChildVisible(_view, visible);
    else
        _view->setVisible(visible);
}

void QtWebView::release() {
    // Makes a second call harmless, and also covers a view that was destroyed along with its
    // window.
    if (!_view) return;
    // Comes before stop, so that ending a load sends no notice from a view being released.
    QObject::disconnect(_view->page(), nullptr, &_context, nullptr);
    _view->stop();
    _view->hide();
    // Detached from the window, the view waits for its deferred deletion even if the window is
    // destroyed before that.
    _view->setParent(nullptr);
    // Later: this may run inside one of the view's own signals.
    _view->deleteLater();
    _view = nullptr;
}

} // namespace runtime
