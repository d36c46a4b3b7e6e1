#pragma once

#include "common/Constants.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/Starter.h"
#include "model/managerPopup/ManagerPopUp.h"
#include "runtime/Application.h"
#include "runtime/EventDispatcher.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "support/ManualClock.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/PopUpManager.h"
#include "ui/ResourceManager.h"
#include "ui/Theme.h"
#include "ui/Window.h"
#include "views/popups/close/PopupClose.h"
#include "views/popups/info/PopupInfo.h"
#include "views/popups/share/PopupShare.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace popupstest {

inline const QSizeF POPUP_BUTTON{120, 50};
inline const QSizeF SHARE_BUTTON{200, 60};

// A hidden stage on a manual clock, a theme that gives the popups their text format and the buttons
// plain skins, and a popup manager on a bus of its own that records every share choice.
class PopupsFixture : public ::testing::Test {
protected:
    explicit PopupsFixture(QSize screen = {540, 960})
        : window(clock, platform, runtime::NativeStage::Options{screen, false})
        , nativeStage(window.nativeStage())
        , starter(window.makeDisplay([] { return std::make_unique<display::Sprite>(); })) {
        starter.start();
        const ui::TextFormat format({}, 20, Qt::black, false, ui::HorizontalAlign::Center);
        theme.setInitializerForClass<vorlix::PopupInfo>(
            [format](vorlix::PopupInfo& p) { p.textFormat(format); });
        theme.setInitializerForClass<vorlix::PopupClose>(
            [format](vorlix::PopupClose& p) { p.textFormat(format); });
        theme.setInitializerForClass<vorlix::PopupShare>(
            [format](vorlix::PopupShare& p) { p.textFormat(format); });
        skin(vorlix::Constants::BUTTON_POPUP, POPUP_BUTTON);
        skin(vorlix::Constants::BUTTON_SHARE_POPUP, SHARE_BUTTON);

        manager = std::make_unique<vorlix::ManagerPopUp>(window);
        manager->setEventDispatcher(&bus);
        for (const QString& type : {QStringLiteral("SHARE_INSTAGRAM"), QStringLiteral("SHARE_VKONTAKTE"),
                                    QStringLiteral("SHARE_FACEBOOK"), QStringLiteral("SHARE_TWITTER"),
                                    QStringLiteral("SHARE_NATIVE")})
            lifetime += bus.addEventListener(type, [this](runtime::Event& e) { shared << e.type(); });
        runtime::Application::setExitHandler([this](int code) { exits.push_back(code); });
    }
    ~PopupsFixture() override {
        runtime::Application::setExitHandler({});
        lifetime.clear();
        manager.reset();
    }

    void skin(const QString& styleName, QSizeF size) {
        theme.setInitializerForClass<ui::Button>(
            [size](ui::Button& b) {
                b.setDefaultSkin(std::make_unique<display::Quad>(size.width(), size.height()));
            },
            styleName);
    }

    ui::PopUpManager& layer() { return *window.popUps(); }
    bool shown(const display::DisplayObject* popup) { return popup && layer().isPopUp(popup); }

    static std::shared_ptr<vorlix::VOError> message(const QString& text) {
        auto error = std::make_shared<vorlix::VOError>();
        error->message(text);
        return error;
    }
    QString text(const QString& key) {
        return window.resourceManager().getString(vorlix::Constants::RESOURCES_BUNDLE, key);
    }
    static QPointF centreOf(const display::DisplayObject* object) { return object->bounds(nullptr).center(); }

    void touch(display::TouchPhase phase, QPointF at) { starter.touchProcessor().process({{1, phase, at}}); }
    void tap(QPointF at) {
        touch(display::TouchPhase::Began, at);
        touch(display::TouchPhase::Ended, at);
    }
    void tap(const display::DisplayObject* object) { tap(centreOf(object)); }
    void frame() { clock.advance(1000.0 / 60.0); }

    support::ManualClock clock;
    runtime::Platform platform;
    ui::Window window;
    runtime::NativeStage& nativeStage;
    display::Starter& starter;
    ui::Theme theme{window};
    runtime::EventDispatcher bus;
    std::unique_ptr<vorlix::ManagerPopUp> manager;
    QStringList shared;
    std::vector<int> exits;
    runtime::Lifetime lifetime;
};

} // namespace popupstest
