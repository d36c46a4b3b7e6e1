/*
 * Draws eyewear stickers, from wire frames to goggles, and publishes them as a list of names
 * paired with painting callbacks. Most designs describe the right lens alone and hand it to a
 * small set of shared steps: one tints the glass, one strokes the frame, one does both for the
 * reflected pair, and one adds the arms. Bridges, rivets, tape and highlights follow on top, so
 * the order of calls decides what stays visible. Nothing is kept between drawings, and direct
 * changes to the painter are undone by save and restore.
 */
#include "DrawnKit.h"

#include <QLinearGradient>
#include <QPainter>

namespace drawn {
namespace {

// The axis through the nose. A point at x on the right has its partner at 256 - x, so a bridge
// ending at 139 on one side begins at 117 on the other.
constexpr qreal kMid = 128;

// Glass: `tint` darkening downward, with two slanted reflections.
void lens(QPainter& p, const QPainterPath& shape, const QColor& tint) {
    // The gradient spans the bounds of the whole path, so two lenses passed as one path are shaded
    // over the same height.
    const QRectF r = shape.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, tint);
    QColor low = lift(tint, 0.35);
    // The glass gets more transparent downward but keeps an alpha of at least 40: a tint of 225
    // drops to 165, while one of 80 would drop to 20 and is held at 40.
    low.setAlpha(qMax(40, tint.alpha() - 60));
    g.setColorAt(1, low);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
    p.restore();
    // Both calls share the spacing and the slant and differ in thickness and opacity. Change the
    // shared values in both to keep the reflections parallel.
    stripes(p, shape, QColor(255, 255, 255, 90), 56, 14, -35, 6);
    stripes(p, shape, QColor(255, 255, 255, 60), 56, 5, -35, 28);
}

// A frame drawn along `outline`: `width` wide in `color`, edged darker on both sides.
void rim(QPainter& p, const QPainterPath& outline, const QColor& color, qreal width) {
    // The stroke reaches beyond the outline, so the bounds are widened. This also matters for a
    // level line, whose bounds have no height: a bridge at y 26 with width 4 gets a gradient from
    // 22 to 30 instead of one with coinciding ends.
    const QRectF r = outline.boundingRect().adjusted(-width, -width, width, width);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, lift(color, 0.3));
    g.setColorAt(0.5, color);
    g.setColorAt(1, deepen(color, 0.25));
    p.save();
    p.setBrush(Qt::NoBrush);
    // The wider dark stroke comes first and the coloured one covers its middle, leaving 0.8 of
    // kEdge visible on either side.
    p.setPen(QPen(edgeOf(color), width + 2 * kEdge * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.setPen(QPen(QBrush(g), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.restore();
}

// Both lenses and their frames: `right` is the lens right of the nose.
void pair(QPainter& p, const QPainterPath& right, const QColor& tint, const QColor& frame, qreal width) {
    // Glass first, then the frame, which covers the edge of the tint. Width is centred on the
    // outline, so half of it lies over the glass.
    const QPainterPath both = paired(right, kMid);
    lens(p, both, tint);
    rim(p, both, frame, width);
}

// Short temple arms at the outer top corners of the frame.
void temples(QPainter& p, QPointF rightHinge, const QColor& frame, qreal width) {
    // The arm runs 14 units outward and 2 up: a hinge at (230, 32) gives an end at (244, 30),
    // mirrored to (12, 30). Call it before the frame if the frame is to cover the inner end.
    rim(p, paired(line(rightHinge, rightHinge + QPointF(14, -2)), kMid), frame, width);
}

// ---- Metal frames --------------------------------------------------------------------------------------

void aviators(QPainter& p) {
    const QColor gold = hex(0xe0b04a);
    QPainterPath right({144, 28});
    right.cubicTo({172, 22}, {214, 20}, {228, 32});
    right.cubicTo({242, 46}, {232, 82}, {206, 96});
    right.cubicTo({186, 106}, {160, 98}, {150, 82});
    right.cubicTo({142, 68}, {138, 42}, {144, 28});
    temples(p, {230, 32}, gold, 4);
    pair(p, right, hex(0x2f4b3a, 225), gold, 4.5);
    // The upper bar joins the points where the two outlines start, x 112 and 144; the curved
    // bridge sits below it.
    rim(p, line({112, 26}, {144, 26}), gold, 4);
    rim(p, curve({117, 44}, {122, 36}, {134, 36}, {139, 44}), gold, 4);
}

void roundWire(QPainter& p) {
    const QColor gold = hex(0xc9a24a);
    temples(p, {226, 48}, gold, 4);
    pair(p, circle({182, 56}, 44), hex(0xbfe6ff, 80), gold, 5);
    // The lenses' inner edges lie at 118 and 138, so ends at 117 and 139 reach one unit past them
    // and leave no gap.
    rim(p, curve({117, 52}, {122, 40}, {134, 40}, {139, 52}), gold, 4.5);
}

void browline(QPainter& p) {
    const QColor shell = hex(0x7a3f1d), silver = hex(0xc7ccd3);
    QPainterPath right({140, 30});
    right.lineTo(228, 30);
    right.cubicTo({232, 60}, {220, 92}, {186, 92});
    right.cubicTo({154, 92}, {140, 70}, {140, 30});
    // The thin metal frame is complete before the brows are laid over its upper part.
    pair(p, right, hex(0xd6efff, 70), silver, 3);
    QPainterPath brow({136, 22});
    brow.cubicTo({170, 16}, {214, 16}, {234, 24});
    brow.cubicTo({238, 34}, {232, 42}, {226, 44});
    brow.cubicTo({204, 36}, {170, 36}, {144, 44});
    brow.cubicTo({138, 40}, {134, 32}, {136, 22});
    brow.closeSubpath();
    const QPainterPath brows = paired(brow, kMid);
    fill(p, brows, shell);
    // Two layers of dots with different spacing, 11 and 13, don't fall into step, which gives a
    // mottled look instead of a regular grid.
    dots(p, brows, hex(0x3a1a0a, 150), 11, 3, {150, 24});
    dots(p, brows, hex(0xd08a3c, 150), 13, 2.4, {160, 30});
    gloss(p, brows, QRectF(40, 16, 60, 14), 0.5);
    gloss(p, brows, QRectF(150, 16, 60, 14), 0.5);
    rim(p, curve({118, 40}, {122, 32}, {134, 32}, {138, 40}), silver, 4);
}

void monocle(QPainter& p) {
    const QColor gold = hex(0xe3b448);
    // A single lens with its own centre, so nothing here is paired about the nose. The chain is
    // drawn first and passes behind the frame and the small ring.
    const QPointF c(90, 86);
    chain(p, curve(c + QPointF(52, 30), {170, 200}, {110, 210}, {150, 248}), gold, 22, 10);
    lens(p, circle(c, 66), hex(0xcfeaff, 90));
    rim(p, circle(c, 66), gold, 9);
    ink(p, circle(c, 66), lift(gold, 0.5), 2);
    // The offset (50, 44) is about 66.6 long, so the ring sits on the frame's outline of radius
    // 66.
    fill(p, circle(c + QPointF(50, 44), 7), gold, Shade::Round, 2.4);
}

void steampunk(QPainter& p) {
    const QColor brass = hex(0xc58b3a), leather = hex(0x5a3522), amber = hex(0xe08a1e, 215);
    const QPainterPath straps = paired(roundRect(QRectF(224, 46, 28, 26), 6), kMid);
    fill(p, straps, leather, Shade::Down);
    const QPainterPath cup = circle({180, 60}, 48);
    fillPair(p, cup, kMid, brass, Shade::Round);
    // Eight steps of 45 degrees go once round the cup. The rivets sit 42 units from its centre, on
    // the brass between the glass at 34 and the cup's edge at 48.
    for (int i = 0; i < 8; ++i) {
        const QPainterPath rivet = turned(circle({180, 60 - 42}, 3.4), {180, 60}, i * 45);
        fillPair(p, rivet, kMid, lift(brass, 0.3), Shade::Round, 1.6);
    }
    const QPainterPath glass = paired(circle({180, 60}, 34), kMid);
    lens(p, glass, amber);
    rim(p, glass, deepen(brass, 0.2), 4);
    ink(p, paired(circle({180, 60}, 26), kMid), QColor(255, 255, 255, 50), 2, glass);
    fill(p, roundRect(QRectF(112, 48, 32, 16), 6), brass, Shade::Down);
}

// ---- Plastic frames ------------------------------------------------------------------------------------

void catEye(QPainter& p) {
    const QColor red = hex(0xd81f4c);
    QPainterPath right({142, 36});
    right.cubicTo({170, 30}, {214, 24}, {246, 10});
    right.cubicTo({240, 40}, {232, 84}, {196, 90});
    right.cubicTo({164, 94}, {142, 76}, {142, 36});
    pair(p, right, hex(0xffc6d9, 110), red, 10);
    rim(p, curve({118, 46}, {122, 36}, {134, 36}, {138, 46}), red, 8);
    // Small stones near the outer tip, placed after the frame so that they lie on it; fillPair
    // adds the ones on the other side.
    for (QPointF at : {QPointF(236, 20), QPointF(226, 26), QPointF(232, 34)})
        fillPair(p, circle(at, 3), kMid, hex(0xffffff), Shade::Round, 1.2);
}

void nerd(QPainter& p) {
    const QColor black = hex(0x222228), tape = hex(0xf4f1e6);
    const QPainterPath right = roundRect(QRectF(146, 24, 82, 66), 14);
    temples(p, {230, 34}, black, 9);
    pair(p, right, hex(0xd8f0ff, 80), black, 12);
    rim(p, line({120, 40}, {136, 40}), black, 12);
    // Covers the bridge, which reaches from y 34 to 46 with its width of 12, and so must follow
    // it.
    const QPainterPath wrap = roundRect(QRectF(118, 28, 20, 26), 3);
    fill(p, wrap, tape, Shade::Down, 2.2);
    ink(p, group({line({120, 34}, {136, 32}), line({120, 42}, {136, 40}), line({120, 50}, {136, 48})}),
        hex(0xc9c3b0), 1.6, wrap);
    shine(p, paired(right, kMid), paired(curve({156, 26}, {180, 22}, {210, 22}, {222, 26}), kMid), 3, 0.5);
}

void wayfarer(QPainter& p) {
    const QColor black = hex(0x1e1e24);
    QPainterPath right({140, 26});
    right.lineTo(234, 20);
    right.cubicTo({236, 50}, {228, 80}, {210, 88});
    right.cubicTo({186, 96}, {158, 92}, {150, 82});
    right.cubicTo({142, 70}, {140, 50}, {140, 26});
    temples(p, {234, 22}, black, 9);
    pair(p, right, hex(0x1c2530, 235), black, 10);
    rim(p, curve({118, 36}, {122, 28}, {134, 28}, {138, 36}), black, 9);
    shine(p, paired(right, kMid), paired(line({146, 24}, {228, 18}), kMid), 3, 0.45);
}

void shutterShades(QPainter& p) {
    const QColor neon = hex(0x1ed97a);
    const QPainterPath right = roundRect(QRectF(144, 22, 90, 64), 22);
    const QPainterPath both = paired(right, kMid);
    // Five slats, at 35, 45 and so on to 75, take the place of glass. They come before the frame,
    // which is stroked over them.
    for (qreal y = 35; y <= 75; y += 10)
        rim(p, paired(line({150, y}, {228, y}), kMid), neon, 3);
    rim(p, both, neon, 9);
    rim(p, line({120, 36}, {136, 36}), neon, 9);
    temples(p, {236, 30}, neon, 7);
}

void pixels(QPainter& p) {
    const qreal u = 10;
    // Turns grid cells into coordinates, with ten units per cell and the origin at (18, 14):
    // cell(0, 0, 22) covers x from 18 to 238 and y from 14 to 24.
    const auto cell = [&](int x, int y, int w, int h = 1) {
        return QRectF(18 + x * u, 14 + y * u, w * u, h * u);
    };
    QPainterPath frame;
    frame.setFillRule(Qt::WindingFill);
    frame.addRect(cell(0, 0, 22));
    for (int side : {0, 12}) {
        frame.addRect(cell(side + 1, 1, 9, 2));
        frame.addRect(cell(side + 2, 3, 7));
        frame.addRect(cell(side + 3, 4, 5));
    }
    frame.addRect(cell(10, 1, 2));
    // The rectangles share edges, so they are merged into one silhouette before filling.
    fill(p, frame.simplified(), hex(0x111114), Shade::Flat, 0);
    QPainterPath glints;
    // The second group is a shifted copy and not a reflection, so both glints slant the same way.
    for (int side : {0, 12}) {
        glints.addRect(cell(side + 2, 1, 1));
        glints.addRect(cell(side + 3, 2, 1));
        glints.addRect(cell(side + 4, 1, 1));
    }
    fill(p, glints, hex(0xffffff), Shade::Flat, 0);
}

void hearts(QPainter& p) {
    const QPainterPath right = heart({184, 26}, 96, 86);
    temples(p, {230, 30}, hex(0xff4f9a), 7);
    pair(p, right, hex(0xff3d7f, 170), hex(0xff4f9a), 8);
    rim(p, curve({118, 40}, {122, 30}, {134, 30}, {138, 40}), hex(0xff4f9a), 7);
}

void stars(QPainter& p) {
    const QColor gold = hex(0xf5c02c);
    // The points reach 54 units from the centre, so the right star stays at x 132 or beyond and
    // clear of its twin.
    const QPainterPath right = star({186, 60}, 54, 26, 5, 0);
    pair(p, right, hex(0x6a3df0, 170), gold, 8);
    rim(p, curve({116, 52}, {122, 42}, {134, 42}, {140, 52}), gold, 7);
}

void anaglyph(QPainter& p) {
    const QColor card = hex(0xf5f5f2);
    QPainterPath frame({12, 18});
    frame.lineTo(244, 18);
    frame.lineTo(244, 82);
    frame.cubicTo({244, 92}, {238, 96}, {226, 96});
    frame.lineTo(152, 96);
    frame.cubicTo({140, 96}, {136, 72}, {128, 72});
    frame.cubicTo({120, 72}, {116, 96}, {104, 96});
    frame.lineTo(30, 96);
    frame.cubicTo({18, 96}, {12, 92}, {12, 82});
    frame.closeSubpath();
    fill(p, frame, card, Shade::Down);
    // The lenses mirror each other in position, 28 to 110 and 146 to 228, but differ in colour, so
    // they are tinted one by one instead of through pair().
    const QPainterPath left = roundRect(QRectF(28, 30, 82, 52), 12),
                       right = roundRect(QRectF(146, 30, 82, 52), 12);
    lens(p, left, hex(0xe8283a, 235));
    lens(p, right, hex(0x18c6e8, 235));
    ink(p, group({left, right}), hex(0xb9bbbf), 2.4);
}

void skiGoggles(QPainter& p) {
    const QColor foam = hex(0x2b2b36), strap = hex(0x3366ff);
    // The straps begin at 226, ten units inside the shell's outer edge at 236, and are painted
    // first so that the shell covers their ends.
    const QPainterPath straps = paired(roundRect(QRectF(226, 40, 30, 28), 4), kMid);
    fill(p, straps, strap, Shade::Down);
    stripes(p, straps, hex(0xffffff, 120), 12, 4, 0, 2);
    QPainterPath half({kMid, 12});
    half.cubicTo({190, 8}, {236, 10}, {236, 52});
    half.cubicTo({236, 96}, {200, 100}, {174, 96});
    half.cubicTo({154, 92}, {146, 80}, {kMid, 80});
    const QPainterPath shell = mirrored(half, kMid);
    fill(p, shell, foam, Shade::Down);
    // Follows the shell's outline further in, 10 units at the top and bottom centre and 12 at the
    // side, which leaves the foam visible as a border.
    QPainterPath inner({kMid, 22});
    inner.cubicTo({186, 20}, {224, 22}, {224, 52});
    inner.cubicTo({224, 84}, {196, 88}, {176, 84});
    inner.cubicTo({158, 80}, {150, 70}, {kMid, 70});
    const QPainterPath glass = mirrored(inner, kMid);
    const QRectF r = glass.boundingRect();
    // A diagonal blend of three colours, set up here because lens() makes a vertical one from a
    // single tint.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, hex(0xffd000));
    g.setColorAt(0.45, hex(0xff6a00));
    g.setColorAt(1, hex(0xb0008a));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(glass);
    p.restore();
    stripes(p, glass, QColor(255, 255, 255, 90), 64, 16, -30, 10);
    ink(p, glass, hex(0x111118), 2.4);
    gloss(p, glass, QRectF(40, 20, 90, 30), 0.5);
}

} // namespace

// The routines need nothing but a painter, so they are listed without wrappers. The order is that
// of the names, not of the definitions above.
std::vector<Entry> glasses() {
    return {
        {"glasses_01", aviators}, {"glasses_02", roundWire}, {"glasses_03", catEye},
        {"glasses_04", hearts},   {"glasses_05", stars},     {"glasses_06", anaglyph},
        {"glasses_07", monocle},  {"glasses_08", nerd},      {"glasses_09", shutterShades},
        {"glasses_10", wayfarer}, {"glasses_11", pixels},    {"glasses_12", skiGoggles},
        {"glasses_13", browline}, {"glasses_14", steampunk},
    };
}

} // namespace drawn
