#pragma once

#include "display/DisplayObject.h"

#include <QEasingCurve>

#include <functional>
#include <utility>
#include <vector>

namespace display {

// Easing names: "linear", "easeIn", "easeOut", "easeInOut", "easeOutIn", and the same with the suffixes
// "Back", "Elastic" and "Bounce" ("easeOutBack"). An unknown name is linear, with a debug line.
struct Transitions {
    static inline const QString LINEAR = QStringLiteral("linear");
    static inline const QString EASE_IN = QStringLiteral("easeIn");
    static inline const QString EASE_OUT = QStringLiteral("easeOut");
    static inline const QString EASE_IN_OUT = QStringLiteral("easeInOut");
    static QEasingCurve curve(const QString& name);
};

enum class TweenProperty { X, Y, Alpha, Rotation, ScaleX, ScaleY };

// Moves numeric properties of a display object to end values over a time, on the juggler's clock.
// Start values are read at the first advance.
class Tween {
public:
    Tween(DisplayObject* target, double seconds, const QString& transition = Transitions::LINEAR);

    Tween& animate(TweenProperty property, double endValue);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double scale);
    Tween& fadeTo(double alpha);
    Tween& setDelay(double seconds);
    Tween& onComplete(std::function<void()> callback);

    DisplayObject* target() const { return _target.get(); }
    double totalTime() const { return _totalTime; }
    double currentTime() const { return _currentTime; }
    bool isComplete() const;

    // Moves time on; the target gone, the tween is complete at once.
    void advanceTime(double seconds);
    void complete();
    std::function<void()> takeOnComplete() { return std::exchange(_onComplete, nullptr); }

private:
    struct Channel {
        TweenProperty property;
        double start;
        double end;
    };
    void apply(double ratio);

    WeakRef<DisplayObject> _target;
    double _totalTime;
    double _currentTime = 0;
    double _delay = 0;
    bool _started = false;
    QEasingCurve _curve;
    std::vector<Channel> _channels;
    std::function<void()> _onComplete;
};

} // namespace display
