#pragma once

#include "display/Holder.h"
#include "runtime/NativeStage.h"
#include "runtime/ReachabilityProbe.h"
#include "ui/Drawers.h"
#include "ui/ScreenNavigator.h"
#include "ui/Theme.h"
#include "ui/Window.h"

#include <memory>

namespace vorlix {

class AppContext;
class ScreenLoader;

// The root container: the context, the theme, the screen navigator with the two screens, the busy overlay
// and the network probe. Screens change and the overlay shows only through the four public operations.
class Main : public ui::Drawers {
public:
    static inline const QString VIEW_MAIN = QStringLiteral("VIEW_MAIN");
    static inline const QString VIEW_CREATE_VORLIX = QStringLiteral("VIEW_CREATE_VORLIX");
    // Sent on the display framework's instance once the theme is ready.
    static inline const QString ROOT_READY = QStringLiteral("rootReady");
    static constexpr double TRANSITION_SECONDS = 0.7;

    // The probe's target is a setting; tests pass a loopback address.
    Main(ui::Window& window, QUrl probeTarget);
    ~Main() override;

    void addLoader();
    void removeLoader();
    void openCreateView();
    void openMainView();

    ui::ScreenNavigator* navigator() const { return _navigator; }
    AppContext& context() const { return *_context; }
    // The busy overlay while it is shown; null otherwise.
    const ScreenLoader* screenLoader() const {
        return _screenLoader.isHeld() ? nullptr : _screenLoader.get();
    }

protected:
    void initialize() override;

private:
    void themeReady();
    void fitLoader();
    void transitionComplete();
    void backKey(runtime::KeyboardEvent& event);
    void networkStatus(bool available);

    ui::Window& _window;
    ui::ScreenNavigator* _navigator = nullptr;
    std::unique_ptr<ui::Theme> _theme;
    std::unique_ptr<AppContext> _context;
    display::Holder<ScreenLoader> _screenLoader;
    QUrl _probeTarget;
    std::unique_ptr<runtime::ReachabilityProbe> _monitor;
    runtime::Subscription _themeComplete;
    runtime::Subscription _firstFrame;
    runtime::Lifetime _lifetime;
};

} // namespace vorlix
