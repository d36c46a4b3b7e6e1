/*
 * Draws a ring of white dots whose bright head steps round the circle. While the spinner is on a
 * stage, each frame tick advances _angle and asks for a repaint, and paint turns that angle into a
 * leading dot and fades the others by their distance behind it. The frame subscription lives from
 * addTo to removeFromStage, so the angle moves only between those calls.
 */
#include "views/components/preloader/PreloaderCircle.h"

#include "runtime/FrameClock.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace vorlix {

namespace {
constexpr int dots = 10;
constexpr double turnsPerSecond = 1.0;
} // namespace

PreloaderCircle::PreloaderCircle(runtime::FrameClock& clock)
    : _clock(clock) {
    setPainter([this](QPainter& painter, QSizeF size) { paint(painter, size); });
}

void PreloaderCircle::addTo(runtime::NativeStage& stage) {
    NativeView::addTo(stage);
    _frames = _clock.onEnterFrame([this](double seconds) {
        _angle = std::fmod(_angle + seconds * turnsPerSecond * 2 * std::numbers::pi, 2 * std::numbers::pi);
        update();
    });
}

void PreloaderCircle::removeFromStage() {
    _frames.reset();
    NativeView::removeFromStage();
}

void PreloaderCircle::paint(QPainter& painter, QSizeF size) const {
    const double side = std::min(size.width(), size.height());
    const double dot = side * 0.11;
    // The inset of one dot keeps the ring inside the view: a side of 100 gives dots of radius 11
    // on a circle of radius 39, which reach exactly 50.
    const double radius = side / 2 - dot;
    const QPointF centre(size.width() / 2, size.height() / 2);
    painter.setPen(Qt::NoPen);
    // A tail of fading dots behind the leading one.
    const int lead = static_cast<int>(_angle / (2 * std::numbers::pi) * dots) % dots;
    for (int i = 0; i < dots; ++i) {
        const double a = 2 * std::numbers::pi * i / dots - std::numbers::pi / 2;
        // Adding dots keeps the remainder non-negative: with lead 2 and i 5, the dot is (2 - 5 +
        // 10) % 10 = 7 behind.
        const int behind = (lead - i + dots) % dots;
        painter.setBrush(QColor(255, 255, 255, 255 - behind * 22));
        const double r = dot * (1.0 - behind * 0.05);
        painter.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * radius, r, r);
    }
}

} // namespace vorlix
