#pragma once

#include "display/Juggler.h"
#include "display/Stage.h"
#include "display/TouchProcessor.h"
#include "runtime/EventDispatcher.h"
#include "runtime/FrameClock.h"
#include "runtime/NativeStage.h"

#include <QRect>

#include <functional>
#include <memory>

class QWidget;

namespace display {

namespace internal {
class GlStageView;
class StageView;
} // namespace internal

// The display framework's instance on the native stage: its stage, its root, its juggler and touch input,
// and the view that draws the tree at each frame while it is started.
class Starter : public runtime::EventDispatcher {
public:
    using RootFactory = std::function<std::unique_ptr<DisplayObject>()>;

    // How the view draws. Automatic: OpenGL where the platform has a GPU that OpenGL is not kept from, raster
    // otherwise. OpenGL: also on a software rasteriser. Raster: never OpenGL. An OpenGL view whose context
    // fails, or (Automatic) runs on a software rasteriser, turns raster.
    enum class Rendering { Automatic, OpenGL, Raster };

    // Whoever keeps the display and the services around it; what its stage's objects reach it by.
    class Owner {
    public:
        virtual ~Owner() = default;
    };

    Starter(RootFactory rootFactory, runtime::NativeStage& nativeStage, runtime::FrameClock& clock,
            Rendering rendering = Rendering::Automatic, Owner* owner = nullptr);
    ~Starter() override;

    // The first start makes the root and puts it on the stage. Stopped, no frame is drawn and no tween moves.
    void start();
    void stop();
    bool isStarted() const { return _started; }

    Stage& stage() { return *_stage; }
    DisplayObject* root() const { return _root.get(); }
    Juggler& juggler() { return _juggler; }
    TouchProcessor& touchProcessor() { return _touchProcessor; }
    runtime::NativeStage& nativeStage() { return _nativeStage; }
    runtime::FrameClock& clock() { return _clock; }
    Owner* owner() const { return _owner; }

    // The screen rectangle the stage is drawn into, in device pixels.
    QRect viewPort() const { return _viewPort; }
    void setViewPort(QRect viewPort);

    void setMultitouchEnabled(bool enabled) { _multitouchEnabled = enabled; }
    bool multitouchEnabled() const { return _multitouchEnabled; }
    // The mouse as one finger; Shift adds a second, mirrored about the stage's centre.
    void setSimulateMultitouch(bool enabled) { _simulateMultitouch = enabled; }
    bool simulateMultitouch() const { return _simulateMultitouch; }

    // Draws the stage now, as a frame would.
    QImage grabFrame();
    // Whether the view draws with OpenGL.
    bool isOpenGL() const { return _glView != nullptr; }

private:
    void advanceFrame(double seconds);
    void makeView(bool openGL);

    RootFactory _rootFactory;
    runtime::NativeStage& _nativeStage;
    runtime::FrameClock& _clock;
    Owner* _owner;
    std::unique_ptr<Stage> _stage;
    WeakRef<DisplayObject> _root;
    Juggler _juggler;
    TouchProcessor _touchProcessor;
    QWidget* _view = nullptr;                   // owned by the native stage
    internal::GlStageView* _glView = nullptr;   // the view, when it draws with OpenGL
    internal::StageView* _rasterView = nullptr; // the view, when it draws on raster
    QRect _viewPort;
    bool _allowSoftwareOpenGL = false;
    bool _started = false;
    bool _multitouchEnabled = true;
    bool _simulateMultitouch = true;
    runtime::Subscription _frame;
};

} // namespace display
