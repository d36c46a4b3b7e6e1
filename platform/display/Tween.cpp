/*
 * Moves chosen properties of an object from their current values to given ends along an easing
 * curve. Each advance first uses up the delay, then reads the start values once, then turns
 * elapsed time into a ratio that is eased and written to each channel. The object is held weakly,
 * and its disappearance ends the tween. The completion callback is stored here but run by whoever
 * takes it.
 */
#include "display/Tween.h"

#include <QHash>

namespace display {

namespace {

double read(const DisplayObject& o, TweenProperty p) {
    switch (p) {
    case TweenProperty::X:
        return o.x();
    case TweenProperty::Y:
        return o.y();
    case TweenProperty::Alpha:
        return o.alpha();
    case TweenProperty::Rotation:
        return o.rotation();
    case TweenProperty::ScaleX:
        return o.scaleX();
    case TweenProperty::ScaleY:
        return o.scaleY();
    }
    return 0;
}

void write(DisplayObject& o, TweenProperty p, double v) {
    switch (p) {
    case TweenProperty::X:
        return o.setX(v);
    case TweenProperty::Y:
        return o.setY(v);
    case TweenProperty::Alpha:
        return o.setAlpha(v);
    case TweenProperty::Rotation:
        return o.setRotation(v);
    case TweenProperty::ScaleX:
        return o.setScaleX(v);
    case TweenProperty::ScaleY:
        return o.setScaleY(v);
    }
}

// Tolerance in seconds for sums of frame times, which seldom land exactly on the duration.
constexpr double epsilon = 1e-9;

} // namespace

QEasingCurve Transitions::curve(const QString& name) {
    static const QHash<QString, QEasingCurve::Type> curves{
        {"linear", QEasingCurve::Linear},
        {"easeIn", QEasingCurve::InCubic},
        {"easeOut", QEasingCurve::OutCubic},
        {"easeInOut", QEasingCurve::InOutCubic},
        {"easeOutIn", QEasingCurve::OutInCubic},
        {"easeInBack", QEasingCurve::InBack},
        {"easeOutBack", QEasingCurve::OutBack},
        {"easeInOutBack", QEasingCurve::InOutBack},
        {"easeOutInBack", QEasingCurve::OutInBack},
        {"easeInElastic", QEasingCurve::InElastic},
        {"easeOutElastic", QEasingCurve::OutElastic},
        {"easeInOutElastic", QEasingCurve::InOutElastic},
        {"easeOutInElastic", QEasingCurve::OutInElastic},
        {"easeInBounce", QEasingCurve::InBounce},
        {"easeOutBounce", QEasingCurve::OutBounce},
        {"easeInOutBounce", QEasingCurve::InOutBounce},
        {"easeOutInBounce", QEasingCurve::OutInBounce},
    };
    auto it = curves.constFind(name);
    if (it == curves.constEnd()) {
        qCDebug(lcDisplay) << "unknown easing" << name << "- linear instead";
        return QEasingCurve(QEasingCurve::Linear);
    }
    return QEasingCurve(it.value());
}

Tween::Tween(DisplayObject* target, double seconds, const QString& transition)
    : _target(target)
    , _totalTime(std::max(0.0, seconds))
    , _curve(Transitions::curve(transition)) {}

// The start of 0 is a placeholder until the first advance past the delay reads the real value, so
// channels must be added before then.
Tween& Tween::animate(TweenProperty property, double endValue) {
    _channels.push_back({property, 0, endValue});
    return *this;
}

Tween& Tween::moveTo(double x, double y) {
    return animate(TweenProperty::X, x).animate(TweenProperty::Y, y);
}

Tween& Tween::scaleTo(double scale) {
    return animate(TweenProperty::ScaleX, scale).animate(TweenProperty::ScaleY, scale);
}

Tween& Tween::fadeTo(double alpha) {
    return animate(TweenProperty::Alpha, alpha);
}

Tween& Tween::setDelay(double seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

// Counts a vanished target as complete, so that a tween with nothing left to move does not linger.
bool Tween::isComplete() const {
    return !_target || _currentTime >= _totalTime - epsilon;
}

void Tween::advanceTime(double seconds) {
    if (_delay > 0) {
        // The part of the step beyond the delay goes to the movement: with 0.5 s of delay left, a
        // step of 0.7 s moves the tween on by 0.2 s.
        const double used = std::min(_delay, seconds);
        _delay -= used;
        seconds -= used;
        if (_delay > epsilon) return;
        _delay = 0;
    }
    DisplayObject* target = _target.get();
    if (!target) return;
    // Read after the delay and not at construction, so the movement begins from wherever the
    // object is by then.
    if (!_started) {
        _started = true;
        for (Channel& channel : _channels)
            channel.start = read(*target, channel.property);
    }
    _currentTime = std::min(_totalTime, _currentTime + seconds);
    if (_totalTime - _currentTime < epsilon) _currentTime = _totalTime;
    // A tween of zero length goes straight to its end, which also avoids dividing by zero.
    apply(_totalTime > 0 ? _currentTime / _totalTime : 1.0);
}

void Tween::complete() {
    // A tween that has not started leaves its target as it is, though it counts as complete
    // afterwards.
    if (DisplayObject* target = _target.get(); target && _started) apply(1.0);
    _currentTime = _totalTime;
}

void Tween::apply(double ratio) {
    DisplayObject* target = _target.get();
    if (!target) return;
    // The end bypasses the curve so that the factor is exactly 1. Before it, a start of 10, an end
    // of 30 and an eased value of 0.25 give 15; the Back and Elastic curves can pass beyond either
    // end.
    const double eased = ratio >= 1.0 ? 1.0 : _curve.valueForProgress(ratio);
    for (const Channel& channel : _channels)
        write(*target, channel.property, channel.start + (channel.end - channel.start) * eased);
}

} // namespace display
