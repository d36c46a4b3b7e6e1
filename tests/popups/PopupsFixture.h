/*
 * Gives popup tests a ready ManagerPopUp on a hidden window, with the outside effects it can cause
 * turned into data a test can read. The constructor sets theme initializers first, then builds the
 * manager and points it at the fixture's own bus. Share events sent on that bus land in a
 * recorder, and exit requests are caught as codes in a list. Tests look at the window's popup
 * layer to see whether a popup is up, and compare labels through the same resource bundle.
 */
#pragma once

#include "common/Constants.h"
#include "display/Quad.h"
#include "model/managerPopup/ManagerPopUp.h"
#include "runtime/Application.h"
#include "runtime/EventDispatcher.h"
#include "support/BusRecorder.h"
#include "support/Harness.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/PopUpManager.h"
#include "ui/ResourceManager.h"
#include "ui/Theme.h"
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
class PopupsFixture : public ::testing::Test, public support::Harness {
protected:
    explicit PopupsFixture(QSize screen = {540, 960})
        : Harness(screen) {
        const ui::TextFormat format({}, 20, Qt::black, false, ui::HorizontalAlign::Center);
        theme.setInitializerForClass<vorlix::PopupInfo>(
            [format](vorlix::PopupInfo& p) { p.textFormat(format); });
        theme.setInitializerForClass<vorlix::PopupClose>(
            [format](vorlix::PopupClose& p) { p.textFormat(format); });
        theme.setInitializerForClass<vorlix::PopupShare>(
            [format](vorlix::PopupShare& p) { p.textFormat(format); });
        // Each popup button style gets a skin of its own fixed size, so layout does not depend on
        // real artwork.
        skin(vorlix::Constants::BUTTON_POPUP, POPUP_BUTTON);
        skin(vorlix::Constants::BUTTON_SHARE_POPUP, SHARE_BUTTON);

        manager = std::make_unique<vorlix::ManagerPopUp>(window);
        manager->setEventDispatcher(&bus);
        shared.listen(bus, {QStringLiteral("SHARE_INSTAGRAM"), QStringLiteral("SHARE_VKONTAKTE"),
                            QStringLiteral("SHARE_FACEBOOK"), QStringLiteral("SHARE_TWITTER"),
                            QStringLiteral("SHARE_NATIVE")});
        // The handler belongs to the application, not to this object, and captures this, so the
        // destructor has to take it away before exits is gone.
        runtime::Application::setExitHandler([this](int code) { exits.push_back(code); });
    }
    ~PopupsFixture() override {
        runtime::Application::setExitHandler({});
        // Destroys the manager while the bus, the theme and the window are still alive.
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
    // A null popup counts as not shown, so a test can pass the result of a failed lookup directly.
    bool shown(const display::DisplayObject* popup) { return popup && layer().isPopUp(popup); }

    static std::shared_ptr<vorlix::VOError> message(const QString& text) {
        auto error = std::make_shared<vorlix::VOError>();
        error->message(text);
        return error;
    }
    QString text(const QString& key) {
        return window.resourceManager().getString(vorlix::Constants::RESOURCES_BUNDLE, key);
    }

    ui::Theme theme{window};
    runtime::EventDispatcher bus;
    // Declared after the bus it dispatches on, because members are destroyed in reverse order.
    std::unique_ptr<vorlix::ManagerPopUp> manager;
    support::BusRecorder shared; // every share choice
    std::vector<int> exits;
};

} // namespace popupstest
