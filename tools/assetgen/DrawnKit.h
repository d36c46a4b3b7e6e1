#pragma once
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;

// Shared pieces of the drawn sticker art: the sticker table entry, colours, fills and shapes.
namespace drawn {

// One sticker, painted in units of about 1/256 of its longer side, roughly within (0, 0)..(256, 256);
// drawnSticker() fits what it paints to the pixels asked for.
struct Entry {
    const char* name;
    std::function<void(QPainter&)> paint;
};

std::vector<Entry> hats();
std::vector<Entry> hairstyles();
std::vector<Entry> mustaches();
std::vector<Entry> glasses();
std::vector<Entry> accessories();

// Colours.
QColor hex(unsigned rgb, int alpha = 255);
QColor mix(const QColor& a, const QColor& b, qreal t);
QColor lift(const QColor& c, qreal t);   // toward white by t
QColor deepen(const QColor& c, qreal t); // toward black by t, hue kept
QColor edgeOf(const QColor& c);          // the darker outline that goes with a fill

// How a fill is lit: light comes from the upper left.
enum class Shade {
    Down,   // light top, dark bottom
    Barrel, // a cylinder standing up: dark sides, light stripe left of centre
    Round,  // a ball: light spot upper left
    Flat,   // one colour
};

constexpr qreal kEdge = 3.2;

// Fills `shape` with `base` lit as `shade`, outlined in edgeOf(base) `edge` units wide (none when 0).
void fill(QPainter& p, const QPainterPath& shape, const QColor& base, Shade shade = Shade::Down,
          qreal edge = kEdge);
// `shape` and its mirror image across x = axis, each filled and lit on its own.
void fillPair(QPainter& p, const QPainterPath& shape, qreal axis, const QColor& base,
              Shade shade = Shade::Down, qreal edge = kEdge);
// A soft white highlight filling the ellipse `spot`, kept inside `clip`.
void gloss(QPainter& p, const QPainterPath& clip, const QRectF& spot, qreal alpha = 0.6);
// A crisp highlight stroke along `line`, kept inside `clip`.
void shine(QPainter& p, const QPainterPath& clip, const QPainterPath& line, qreal width, qreal alpha = 0.6);
// The shadow `caster` throws onto `onto`, moved by `offset`; paint it before the caster.
void shadow(QPainter& p, const QPainterPath& onto, const QPainterPath& caster, QPointF offset,
            qreal alpha = 0.3);
// Detail lines (seams, strands, stitches) in `color`, kept inside `clip` when one is given.
void ink(QPainter& p, const QPainterPath& lines, const QColor& color, qreal width,
         const QPainterPath& clip = QPainterPath());

// Parallel stripes `width` wide every `period` units, turned by `degrees`, kept inside `clip`.
void stripes(QPainter& p, const QPainterPath& clip, const QColor& color, qreal period, qreal width,
             qreal degrees = 0, qreal phase = 0);
// Dots of radius `r` on a staggered grid `step` apart, kept inside `clip`.
void dots(QPainter& p, const QPainterPath& clip, const QColor& color, qreal step, qreal r,
          QPointF origin = QPointF());

// Hair: `shape` lit from above, `strands` drawn darker inside it and a glossy band along `sheen`.
void hair(QPainter& p, const QPainterPath& shape, const QColor& color, const QPainterPath& strands,
          const QPainterPath& sheen);

// A chain of `links` oval links along `along`, each `size` long.
void chain(QPainter& p, const QPainterPath& along, const QColor& color, int links, qreal size);

// Shapes.
QPainterPath line(QPointF a, QPointF b);
QPainterPath curve(QPointF a, QPointF c1, QPointF c2, QPointF b);
// `half` runs from a point on the vertical line x = axis to another one; closed by its mirror image.
QPainterPath mirrored(const QPainterPath& half, qreal axis);
QPainterPath reflected(const QPainterPath& shape, qreal axis);
// `shape` and its mirror image as two subpaths.
QPainterPath paired(const QPainterPath& shape, qreal axis);
QPainterPath ellipse(QPointF c, qreal rx, qreal ry);
QPainterPath circle(QPointF c, qreal r);
QPainterPath roundRect(const QRectF& r, qreal radius);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal turnDegrees = 0);
// A heart `w` wide and `h` tall with its top notch centred on `top`.
QPainterPath heart(QPointF top, qreal w, qreal h);
// Appends bumps along the ellipse arc from `fromDeg` to `toDeg` (degrees, y down, counter-clockwise on
// screen when toDeg > fromDeg), each bump bulging out by `depth`; starts with a lineTo to the arc start.
void bumpyArc(QPainterPath& path, QPointF c, qreal rx, qreal ry, qreal fromDeg, qreal toDeg, int bumps,
              qreal depth);
// A closed bumpy ellipse: a cloud, a curl, a pompom.
QPainterPath cloud(QPointF c, qreal rx, qreal ry, int bumps, qreal depth, qreal startDeg = 0);
// Appends a quarter ellipse from the current point to `to`, leaving level when `levelFirst`, else upright.
void quarter(QPainterPath& path, QPointF to, bool levelFirst);
// A band around an upright cylinder or cone seen from a little above: both edges sag by `sag` at the middle.
QPainterPath ring(qreal cx, qreal top, qreal topHalf, qreal bottom, qreal bottomHalf, qreal sag);
// The outline of an upright cylinder or cone seen from a little above: the top edge is the far rim.
QPainterPath drum(qreal cx, qreal top, qreal topHalf, qreal bottom, qreal bottomHalf, qreal sag);
// A tapering stroke along the cubic a, c1, c2, b: `w0` wide at a, `w1` at b (rounded there), `bulge` wider
// at the middle.
QPainterPath taper(QPointF a, QPointF c1, QPointF c2, QPointF b, qreal w0, qreal w1, qreal bulge = 0);
// The parts as subpaths of one path, filled with the winding rule.
QPainterPath group(std::initializer_list<QPainterPath> parts);
// `shape` turned by `degrees` around `pivot`.
QPainterPath turned(const QPainterPath& shape, QPointF pivot, qreal degrees);
// A stroke outline of `line` `width` wide, to fill as a shape.
QPainterPath band(const QPainterPath& line, qreal width, bool roundCaps = true);

} // namespace drawn
