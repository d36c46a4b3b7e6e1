#pragma once

// What the share services' tests stand on: a hidden 540 × 960 window with a started display on a manual
// clock, a theme that gives the red close button a plain skin, a loopback HTTPS server with an HTTP client
// that trusts its CA, fake web views, and a bus that records what a service sends.
#include "EventAbstract.h"
#include "common/Constants.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/Stage.h"
#include "display/Starter.h"
#include "model/loading/EventActorLoader.h"
#include "model/vo/VOError.h"
#include "net/HttpClient.h"
#include "runtime/Assets.h"
#include "runtime/EventDispatcher.h"
#include "support/FakePlatform.h"
#include "support/FakeWebViewFactory.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualClock.h"
#include "support/WaitFor.h"
#include "ui/Button.h"
#include "ui/PopUpManager.h"
#include "ui/ResourceManager.h"
#include "ui/Theme.h"
#include "ui/Window.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace sharetest {

inline const QString STARTED = QStringLiteral("LOADING_STARTED");
inline const QString FINISHED = QStringLiteral("LOADING_FINISHED");

// A JSON reply from the loopback server.
inline support::LoopbackHttpServer::Reply json(QByteArray body, int status = 200) {
    return support::LoopbackHttpServer::Reply::text(status, std::move(body), "application/json");
}

// Records "LOADING_STARTED", "LOADING_FINISHED" and "ERROR:<text>" in the order sent.
class ShareBus : public runtime::EventDispatcher {
public:
    ShareBus() {
        for (const QString& type : {STARTED, FINISHED})
            _listeners += addEventListener(type, [this](runtime::Event& event) { heard << event.type(); });
        _listeners += addEventListener(vorlix::EventAbstract::ERROR, [this](runtime::Event& event) {
            const auto* typed = dynamic_cast<vorlix::EventAbstract*>(&event);
            const auto error = typed ? typed->payload<std::shared_ptr<vorlix::VOError>>() : nullptr;
            heard << QStringLiteral("ERROR:") + (error ? error->message() : QStringLiteral("<no VOError>"));
        });
    }

    // "ERROR:" and the text of the key in the bundle "default".
    static QString message(const QString& key) {
        return QStringLiteral("ERROR:") +
               ui::ResourceManager(runtime::Assets::resolve(QStringLiteral("/assets/locale")))
                   .getString(vorlix::Constants::RESOURCES_BUNDLE, key);
    }

    QStringList heard;

private:
    runtime::Lifetime _listeners;
};

class ShareFixture : public ::testing::Test {
protected:
    // `closeButton`: the size the theme gives the red close button.
    explicit ShareFixture(QSizeF closeButton = {60, 60})
        : window(clock, platform, runtime::NativeStage::Options{{540, 960}, false})
        , starter(window.makeDisplay([] { return std::make_unique<display::Sprite>(); })) {
        starter.start();
        theme.setInitializerForClass<ui::Button>(
            [closeButton](ui::Button& b) {
                b.setDefaultSkin(std::make_unique<display::Quad>(closeButton.width(), closeButton.height()));
            },
            vorlix::Constants::BUTTON_CLOSE_RED);
    }

    display::Stage& stage() { return starter.stage(); }
    // The stage's child of that type added last, if it is on top of the display's children.
    template <class T> T* topmost(int fromTop = 0) {
        const int index = stage().numChildren() - 1 - fromTop;
        return index >= 0 ? dynamic_cast<T*>(stage().getChildAt(index)) : nullptr;
    }
    // Lets the next answer in: waits for it on the socket, then runs the frame that delivers it.
    void deliver() {
        ASSERT_TRUE(support::waitFor([&] { return http.arrivedCount() > 0; })) << "no answer came";
        clock.advance(16);
    }
    // Runs a frame of `ms`.
    void frame(double ms = 16) { clock.advance(ms); }

    // A card: a transparent left half and an opaque right half.
    static QImage card(int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(QRect(width / 2, 0, width - width / 2, height), QColor(200, 40, 90));
        return image;
    }

    support::ManualClock clock;
    support::FakePlatform platform;
    ui::Window window;
    display::Starter& starter;
    ui::Theme theme{window};
    support::LoopbackHttpServer server{support::LoopbackHttpServer::Transport::Tls};
    net::HttpClient http{clock, {5000, {support::testCaCertificate()}}};
    support::FakeWebViewFactory webViews;
    ShareBus bus;
};

} // namespace sharetest
