/*
 * Builds vector outlines as QPainterPath values and paints them in a shaded cartoon style through
 * a caller's QPainter. Path builders such as mirrored, taper and cloud make shapes, and fill lays
 * down the body with a gradient and outline derived from one base colour. Overlays such as gloss,
 * shadow, stripes and dots then go on top, clipped to a path the caller passes, so they belong
 * after the fill. Painting functions wrap their changes in save and restore, directly or through
 * the helpers they call, so the painter comes back with its pen, brush, clip and transform
 * unchanged.
 */
#include "DrawnKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>
#include <cmath>

namespace drawn {

// The top byte of rgb is ignored; opacity comes from alpha alone.
QColor hex(unsigned rgb, int alpha) {
    QColor c = QColor::fromRgb(QRgb(rgb));
    c.setAlpha(alpha);
    return c;
}

// Interpolates all four channels, alpha included: t of 0 gives a and 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    const auto lerp = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                            float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
}

QColor lift(const QColor& c, qreal t) {
    QColor white = Qt::white;
    // Matching the alpha keeps a translucent colour from turning more opaque as it lightens.
    white.setAlpha(c.alpha());
    return mix(c, white, t);
}

// Scales the HSV value by 1 - t and moves saturation a little toward full, so darkened colours
// don't go grey. With s 0.4, v 0.8 and t 0.5, s becomes 0.505 and v 0.4.
QColor deepen(const QColor& c, qreal t) {
    float h, s, v, a;
    c.getHsvF(&h, &s, &v, &a);
    // Greys have no hue and report it as negative; they stay at zero saturation so that no tint
    // creeps in.
    if (h < 0) return QColor::fromHsvF(-1, 0, float(v * (1 - t)), a);
    return QColor::fromHsvF(h, float(qMin(1.0, s + (1 - s) * t * 0.35)), float(v * (1 - t)), a);
}

// Colours that are already dark take a deeper cut, because half of a small value would barely
// stand out as an outline.
QColor edgeOf(const QColor& c) {
    return deepen(c, c.valueF() < 0.3 ? 0.6 : 0.5);
}

namespace {

// The gradients are laid out in the coordinates of r, so the brush fits a shape drawn under the
// same transform with r as its bounds.
QBrush shadeBrush(const QRectF& r, const QColor& base, Shade shade) {
    switch (shade) {
    case Shade::Down: {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, lift(base, 0.32));
        g.setColorAt(0.45, base);
        g.setColorAt(1, deepen(base, 0.3));
        return g;
    }
    case Shade::Barrel: {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, deepen(base, 0.28));
        g.setColorAt(0.28, lift(base, 0.28));
        g.setColorAt(0.5, base);
        g.setColorAt(1, deepen(base, 0.38));
        return g;
    }
    case Shade::Round: {
        // The highlight sits up and to the left of centre. For a 100 by 100 box at the origin it
        // is at (36, 30) with radius 78, and corners beyond that keep the darkest stop.
        const QPointF spot(r.left() + r.width() * 0.36, r.top() + r.height() * 0.3);
        QRadialGradient g(spot, qMax(r.width(), r.height()) * 0.78);
        g.setColorAt(0, lift(base, 0.45));
        g.setColorAt(0.45, base);
        g.setColorAt(1, deepen(base, 0.35));
        return g;
    }
    case Shade::Flat:
        break;
    }
    return base;
}

} // namespace

void fill(QPainter& p, const QPainterPath& shape, const QColor& base, Shade shade, qreal edge) {
    p.save();
    p.setBrush(shadeBrush(shape.boundingRect(), base, shade));
    // The pen is centred on the outline, so half of edge falls outside the shape. Zero needs
    // NoPen, since a QPen of width 0 still draws a one-pixel line.
    if (edge > 0)
        p.setPen(QPen(edgeOf(base), edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(shape);
    p.restore();
}

// Each copy is shaded from its own bounds, so the light isn't mirrored: a Barrel highlight stays
// left of centre on both. The reflected copy is painted second and covers the first where they
// overlap.
void fillPair(QPainter& p, const QPainterPath& shape, qreal axis, const QColor& base, Shade shade,
              qreal edge) {
    fill(p, shape, base, shade, edge);
    fill(p, reflected(shape, axis), base, shade, edge);
}

void gloss(QPainter& p, const QPainterPath& clip, const QRectF& spot, qreal alpha) {
    p.save();
    // Intersecting keeps a clip the caller has already set in force.
    p.setClipPath(clip, Qt::IntersectClip);
    QRadialGradient g(0.5, 0.5, 0.5);
    // Object mode stretches the unit gradient over the ellipse's bounds, so the glow reaches zero
    // alpha right at its rim, even when spot isn't square.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, QColor(255, 255, 255, int(255 * alpha)));
    g.setColorAt(0.55, QColor(255, 255, 255, int(255 * alpha * 0.45)));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(spot);
    p.restore();
}

void shine(QPainter& p, const QPainterPath& clip, const QPainterPath& line, qreal width, qreal alpha) {
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(
        QPen(QColor(255, 255, 255, int(255 * alpha)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.restore();
}

// Nothing is cut out for the caster itself, so paint the caster afterwards or it will be darkened
// where the offset copy overlaps it.
void shadow(QPainter& p, const QPainterPath& onto, const QPainterPath& caster, QPointF offset, qreal alpha) {
    p.save();
    p.setClipPath(onto, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, int(255 * alpha)));
    p.drawPath(caster.translated(offset));
    p.restore();
}

void ink(QPainter& p, const QPainterPath& lines, const QColor& color, qreal width, const QPainterPath& clip) {
    p.save();
    // An empty clip means no extra clipping; passing it to setClipPath would hide the lines
    // altogether.
    if (!clip.isEmpty()) p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lines);
    p.restore();
}

void stripes(QPainter& p, const QPainterPath& clip, const QColor& color, qreal period, qreal width,
             qreal degrees, qreal phase) {
    const QRectF r = clip.boundingRect();
    // The full diagonal is twice the distance from centre to corner, so the stripes cover the box
    // at any angle. A 30 by 40 box gives a reach of 50, with corners 25 away.
    const qreal reach = qHypot(r.width(), r.height());
    p.save();
    // The clip has to be set before the translate and rotate, or it would turn with the stripes.
    p.setClipPath(clip, Qt::IntersectClip);
    p.translate(r.center());
    p.rotate(degrees);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Phase wraps at one period, so a shift of a whole period changes nothing. The period must be
    // positive for y to advance to the end.
    for (qreal y = -reach + std::fmod(phase, period); y < reach; y += period)
        p.drawRect(QRectF(-reach, y, 2 * reach, width));
    p.restore();
}

void dots(QPainter& p, const QPainterPath& clip, const QColor& color, qreal step, qreal r, QPointF origin) {
    // The one-step margin lets dots centred just outside the clip show their edges, and covers the
    // half-step shift of odd rows.
    const QRectF box = clip.boundingRect().adjusted(-step, -step, step, step);
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    int row = 0;
    // Starts on the last grid line at or above the box, so dots stay aligned to origin. With
    // origin 10, top -7 and step 5, ceil(17 / 5) is 4 and the first row is at -10.
    for (qreal y = origin.y() - std::ceil((origin.y() - box.top()) / step) * step; y < box.bottom();
         y += step, ++row)
        for (qreal x = origin.x() - std::ceil((origin.x() - box.left()) / step) * step + (row % 2) * step / 2;
             x < box.right(); x += step)
            p.drawEllipse(QPointF(x, y), r, r);
    p.restore();
}

// Strands and sheen are clipped to the shape, so they may run past its edge. The sheen is drawn
// twice, wide and faint and then narrow and brighter, for a soft-edged highlight.
void hair(QPainter& p, const QPainterPath& shape, const QColor& color, const QPainterPath& strands,
          const QPainterPath& sheen) {
    fill(p, shape, color);
    ink(p, strands, deepen(color, 0.28), 2.4, shape);
    shine(p, shape, sheen, 11, 0.28);
    shine(p, shape, sheen, 3, 0.5);
}

void chain(QPainter& p, const QPainterPath& along, const QColor& color, int links, qreal size) {
    QPainterPath rings;
    for (int i = 0; i < links; ++i) {
        // Spreads links from the start to the end of the path, so 5 links sit at 0, 0.25, 0.5,
        // 0.75 and 1. A lone link goes at the start, which avoids dividing by zero.
        const qreal t = links > 1 ? qreal(i) / (links - 1) : 0;
        QPainterPath link;
        // Even links are circles and odd ones are flattened, as if every other link were seen
        // turned.
        const qreal across = i % 2 ? size * 0.3 : size * 0.5;
        link.addEllipse(QPointF(0, 0), size * 0.5, across);
        QTransform t2;
        t2.translate(along.pointAtPercent(t).x(), along.pointAtPercent(t).y());
        // Path angles run counter-clockwise but the painter's rotation runs clockwise with y down,
        // hence the minus sign.
        t2.rotate(-along.angleAtPercent(t));
        rings.addPath(t2.map(link));
    }
    // The rings are inked together, dark and then light, so no link's dark rim crosses another's
    // light core. At size 10 the widths are 4.2 and 2, leaving a rim of 1.1 on either side.
    ink(p, rings, edgeOf(color), size * 0.42);
    ink(p, rings, color, size * 0.2);
}

QPainterPath line(QPointF a, QPointF b) {
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

QPainterPath curve(QPointF a, QPointF c1, QPointF c2, QPointF b) {
    QPainterPath path(a);
    path.cubicTo(c1, c2, b);
    return path;
}

// Maps x to 2 * axis - x, so with axis 50 a point at 30 lands on 70. This also flips the winding
// direction.
QPainterPath reflected(const QPainterPath& shape, qreal axis) {
    return QTransform(-1, 0, 0, 1, 2 * axis, 0).map(shape);
}

// Expects an open half that starts and ends on the axis. Reversing the reflection lets it carry on
// from where the half stops; an end off the axis is joined to its mirror image by a straight line.
QPainterPath mirrored(const QPainterPath& half, qreal axis) {
    QPainterPath whole = half;
    whole.connectPath(reflected(half, axis).toReversed());
    whole.closeSubpath();
    return whole;
}

QPainterPath paired(const QPainterPath& shape, qreal axis) {
    // the reflection is reversed so that both wind the same way and overlaps stay filled
    QPainterPath both = shape;
    both.addPath(reflected(shape, axis).toReversed());
    // The default odd-even rule would leave a hole where the two copies overlap.
    both.setFillRule(Qt::WindingFill);
    return both;
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath circle(QPointF c, qreal r) {
    return ellipse(c, r, r);
}

QPainterPath roundRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal turnDegrees) {
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        // The -90 points the first tip straight up. Five points give steps of 36 degrees,
        // alternating outer and inner radius.
        const qreal a = qDegreesToRadians(turnDegrees - 90 + 180.0 * i / points);
        const qreal r = i % 2 ? inner : outer;
        poly << c + QPointF(r * qCos(a), r * qSin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// The top argument is the notch, not the highest point: with h 29.6 the lobes rise 5.6 above it
// and the tip falls 24 below.
QPainterPath heart(QPointF top, qreal w, qreal h) {
    // Right half of a classic heart in a 32 x 29.6 frame, notch at (16, 5.6).
    const auto at = [&](qreal x, qreal y) { return top + QPointF((x - 16) / 32 * w, (y - 5.6) / 29.6 * h); };
    QPainterPath half(at(16, 5.6));
    half.cubicTo(at(17.3, 2.7), at(20.2, 0), at(23.6, 0));
    half.cubicTo(at(28.2, 0), at(32, 3.8), at(32, 8.4));
    half.cubicTo(at(32, 17.5), at(22.1, 20.3), at(16, 29.6));
    return mirrored(half, top.x());
}

// Appends to path, joining its current position to the arc's start with a line. Angles are in
// degrees, counter-clockwise from the right, and both radii must be nonzero.
void bumpyArc(QPainterPath& path, QPointF c, qreal rx, qreal ry, qreal fromDeg, qreal toDeg, int bumps,
              qreal depth) {
    const auto at = [&](qreal deg) {
        const qreal a = qDegreesToRadians(deg);
        return c + QPointF(rx * qCos(a), -ry * qSin(a));
    };
    const auto normal = [&](qreal deg) {
        const qreal a = qDegreesToRadians(deg);
        QPointF n(qCos(a) / rx, -qSin(a) / ry);
        return n / qSqrt(QPointF::dotProduct(n, n));
    };
    // A cubic whose two control points are pushed out by k peaks at about 0.75 k above its chord,
    // so depth 6 needs k of 8.
    const qreal k = depth / 0.75;
    path.lineTo(at(fromDeg));
    for (int i = 0; i < bumps; ++i) {
        const qreal a0 = fromDeg + (toDeg - fromDeg) * i / bumps;
        const qreal a1 = fromDeg + (toDeg - fromDeg) * (i + 1) / bumps;
        path.cubicTo(at(a0) + normal(a0) * k, at(a1) + normal(a1) * k, at(a1));
    }
}

QPainterPath cloud(QPointF c, qreal rx, qreal ry, int bumps, qreal depth, qreal startDeg) {
    QPainterPath path;
    const qreal a = qDegreesToRadians(startDeg);
    // Starting on the rim makes the opening lineTo in bumpyArc zero length; without this the
    // outline would gain a spoke from (0, 0).
    path.moveTo(c + QPointF(rx * qCos(a), -ry * qSin(a)));
    bumpyArc(path, c, rx, ry, startDeg, startDeg + 360, bumps, depth);
    path.closeSubpath();
    return path;
}

// Adds a quarter ellipse from the current position, leaving horizontally when levelFirst is set
// and vertically otherwise. The factor k is the usual one for approximating a circular quarter
// with a cubic.
void quarter(QPainterPath& path, QPointF to, bool levelFirst) {
    const QPointF from = path.currentPosition();
    const qreal k = 0.5523;
    if (levelFirst)
        path.cubicTo(QPointF(from.x() + (to.x() - from.x()) * k, from.y()),
                     QPointF(to.x(), to.y() + (from.y() - to.y()) * k), to);
    else
        path.cubicTo(QPointF(from.x(), from.y() + (to.y() - from.y()) * k),
                     QPointF(to.x() + (from.x() - to.x()) * k, to.y()), to);
}

// Both edges dip by sag at the centre, like a band around a round body. Each quarter is level
// where it meets the axis, so the mirrored halves join without a kink.
QPainterPath ring(qreal cx, qreal top, qreal topHalf, qreal bottom, qreal bottomHalf, qreal sag) {
    QPainterPath half(QPointF(cx, top + sag));
    quarter(half, QPointF(cx + topHalf, top), true);
    half.lineTo(cx + bottomHalf, bottom);
    quarter(half, QPointF(cx, bottom + sag), false);
    return mirrored(half, cx);
}

// Differs from ring in that the top edge arches up by sag, so both ends bulge outward.
QPainterPath drum(qreal cx, qreal top, qreal topHalf, qreal bottom, qreal bottomHalf, qreal sag) {
    QPainterPath half(QPointF(cx, top - sag));
    quarter(half, QPointF(cx + topHalf, top), true);
    half.lineTo(cx + bottomHalf, bottom);
    quarter(half, QPointF(cx, bottom + sag), false);
    return mirrored(half, cx);
}

QPainterPath taper(QPointF a, QPointF c1, QPointF c2, QPointF b, qreal w0, qreal w1, qreal bulge) {
    constexpr int steps = 64;
    const auto at = [&](qreal t) {
        const qreal u = 1 - t;
        return a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t);
    };
    // Falls back to a fixed direction where the derivative vanishes, as it does at the start when
    // c1 equals a, instead of dividing by zero.
    const auto slope = [&](qreal t) {
        const qreal u = 1 - t;
        QPointF d = (c1 - a) * (3 * u * u) + (c2 - c1) * (6 * u * t) + (b - c2) * (3 * t * t);
        const qreal len = qHypot(d.x(), d.y());
        return len > 1e-9 ? d / len : QPointF(1, 0);
    };
    QPolygonF left, right;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const QPointF d = slope(t);
        const QPointF n(-d.y(), d.x());
        // Half the width at t, as each side is offset separately. With w0 10, w1 4 and bulge 2,
        // the middle is 7 + 2 = 9 wide, so 4.5 per side.
        const qreal w = (w0 + (w1 - w0) * t + bulge * qSin(M_PI * t)) / 2;
        left << at(t) + n * w;
        right << at(t) - n * w;
    }
    const QPointF d = slope(1);
    const QPointF n(-d.y(), d.x());
    // Rounds off the b end with a half circle from the left side to the right. Steps 0 and 12 are
    // skipped because the side points already sit there; the a end is closed flat.
    for (int i = 1; i < 12; ++i) {
        const qreal a2 = M_PI * i / 12;
        left << b + (n * qCos(a2) + d * qSin(a2)) * (w1 / 2);
    }
    // Walks the right side backwards so the outline runs in one loop without crossing itself at
    // the cap.
    for (auto it = right.crbegin(); it != right.crend(); ++it)
        left << *it;
    QPainterPath path;
    path.addPolygon(left);
    path.closeSubpath();
    return path;
}

// Under the winding rule, overlapping parts merge if they run the same way round; opposite
// directions can cancel into a hole.
QPainterPath group(std::initializer_list<QPainterPath> parts) {
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (const QPainterPath& part : parts)
        all.addPath(part);
    return all;
}

QPainterPath turned(const QPainterPath& shape, QPointF pivot, qreal degrees) {
    QTransform t;
    // QTransform applies the last call first: the pivot moves to the origin, the shape turns, then
    // it moves back.
    t.translate(pivot.x(), pivot.y());
    t.rotate(degrees);
    t.translate(-pivot.x(), -pivot.y());
    return t.map(shape);
}

QPainterPath band(const QPainterPath& line, qreal width, bool roundCaps) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(roundCaps ? Qt::RoundCap : Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Simplifying merges the overlaps a stroke makes at tight bends and crossings, so the result
    // fills solidly under the odd-even rule.
    return stroker.createStroke(line).simplified();
}

} // namespace drawn
