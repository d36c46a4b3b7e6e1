#pragma once

#include "runtime/WebView.h"

#include <QList>

#include <memory>

namespace support {

// Records what is asked of it; the test plays the engine with changeLocation(), failLoad() and
// completeLoad(). Destroying it disposes it, as with the real view.
class FakeWebView : public runtime::WebView {
public:
    // What happened to one view; kept after the view is gone.
    struct Record {
        QList<QUrl> loads;
        QList<QRectF> viewPorts;
        QList<bool> visibility;
        bool disposed = false;
        FakeWebView* view = nullptr; // null once destroyed
    };

    explicit FakeWebView(std::shared_ptr<Record> record = std::make_shared<Record>());
    ~FakeWebView() override;

    const Record& record() const { return *_record; }

    void changeLocation(const QUrl& location) { notifyLocationChange(location); }
    void failLoad(const QUrl& url, int code = -2, const QString& text = QStringLiteral("failed"));
    void completeLoad(const QUrl& url) { notifyComplete(url); }

protected:
    void doLoad(const QUrl& url) override { _record->loads << url; }
    void applyViewPort(const QRectF& stageRect) override { _record->viewPorts << stageRect; }
    void applyVisible(bool visible) override { _record->visibility << visible; }
    void release() override { _record->disposed = true; }

private:
    std::shared_ptr<Record> _record;
};

} // namespace support
