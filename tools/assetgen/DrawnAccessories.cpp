/*
 * Draws wearable stickers, from bow ties and earrings to headphones and cat ears, as vector paths,
 * and publishes them as a list of names paired with painting callbacks. The routines work in fixed
 * coordinates and paint back to front, so the order of calls decides what overlaps what: typically
 * a fill, then pattern and gloss, then the outline, then the next part on top. Routines with
 * colour parameters are wrapped in lambdas that fix the colours; the others are listed as they
 * are. They share nothing but the painter passed in, and pens set directly on it are bracketed by
 * save and restore.
 */
#include "DrawnKit.h"

#include <QPainter>
#include <QtMath>

namespace drawn {
namespace {

// The vertical axis for symmetric pieces. A half drawn at x gets its partner at 256 - x, so a wing
// that starts at 140 has its twin starting at 116. Pieces that are narrower use a local centre
// instead.
constexpr qreal kMid = 128;

// ---- Ties ----------------------------------------------------------------------------------------------

struct BowTie {
    // The base colour. The folds, the knot and the edge are derived from it, so a variant needs no
    // further shades.
    QColor cloth;
    QColor dots;  // polka dots when valid
    bool batwing; // straight-edged wings
};

// Builds just the right wing and pairs it about the axis. The wings begin at 116 and 140 while the
// knot spans 108 to 148, so the knot hides 8 units of each inner end and has to be painted last.
void bowTie(QPainter& p, const BowTie& b) {
    QPainterPath wing({140, 52});
    // Both branches run from (140, 52) to (140, 80), so closing the path gives the same 28-unit
    // inner edge under the knot whichever wing shape is chosen.
    if (b.batwing) {
        wing.lineTo(238, 26);
        wing.cubicTo({230, 50}, {230, 84}, {238, 106});
        wing.lineTo(140, 80);
    } else {
        wing.cubicTo({168, 30}, {214, 8}, {236, 22});
        wing.cubicTo({250, 34}, {252, 96}, {236, 110});
        wing.cubicTo({214, 124}, {168, 100}, {140, 80});
    }
    wing.closeSubpath();
    const QPainterPath wings = paired(wing, kMid);
    fill(p, wings, b.cloth);
    // A default-constructed QColor is invalid, which is how a plain tie turns the dots off. The
    // knot further down gets the same spacing, size and origin; change them together to keep the
    // two patterns alike.
    if (b.dots.isValid()) dots(p, wings, b.dots, 24, 5.5, {kMid, 30});
    const QColor fold = deepen(b.cloth, 0.3);
    ink(p,
        paired(group({curve({146, 60}, {170, 50}, {190, 44}, {206, 40}),
                      curve({146, 74}, {170, 82}, {190, 90}, {206, 96})}),
               kMid),
        fold, 2.6, wings);
    gloss(p, wings, QRectF(24, 20, 80, 40), 0.4);
    gloss(p, wings, QRectF(150, 20, 80, 40), 0.3);
    ink(p, wings, edgeOf(b.cloth), kEdge);
    const QPainterPath knot = roundRect(QRectF(108, 40, 40, 52), 12);
    // The shadow goes between the wings and the knot, because it falls on the finished wings and
    // the knot must then cover its inner part.
    shadow(p, wings, knot, {0, 4}, 0.3);
    fill(p, knot, deepen(b.cloth, 0.1), Shade::Barrel);
    if (b.dots.isValid()) dots(p, knot, b.dots, 24, 5.5, {kMid, 30});
    ink(p, group({line({118, 48}, {116, 84}), line({138, 48}, {140, 84})}), fold, 2, knot);
    ink(p, knot, edgeOf(b.cloth), kEdge);
}

// Uses its own axis at 60. The blade widens from 28 units at the top to 68 at y 206, then closes
// to a point at y 250. The knot reaches down to 46 while the blade starts at 42, so the joint
// stays hidden as long as the knot is painted second.
void necktie(QPainter& p, const QColor& cloth, const QColor& stripe) {
    const qreal cx = 60;
    QPainterPath blade({cx - 14, 42});
    blade.lineTo(cx + 14, 42);
    blade.lineTo(cx + 34, 206);
    blade.lineTo(cx, 250);
    blade.lineTo(cx - 34, 206);
    blade.closeSubpath();
    const QPainterPath knot = polygon({{cx - 26, 6}, {cx + 26, 6}, {cx + 15, 46}, {cx - 15, 46}});
    fill(p, blade, cloth, Shade::Barrel);
    stripes(p, blade, stripe, 36, 10, -35);
    ink(p, blade, edgeOf(cloth), kEdge);
    shadow(p, blade, knot, {0, 6}, 0.3);
    fill(p, knot, cloth, Shade::Barrel);
    stripes(p, knot, stripe, 36, 10, -35, 12);
    ink(p, knot, edgeOf(cloth), kEdge);
    // Starts at y 50, just below the knot's lower edge at 46, so it can be drawn after the knot
    // without crossing it.
    ink(p, line({cx, 50}, {cx + 2, 200}), deepen(cloth, 0.25), 2, blade);
    shine(p, blade, line({cx - 12, 60}, {cx - 24, 196}), 5, 0.25);
}

// ---- Jewellery -----------------------------------------------------------------------------------------

void hoops(QPainter& p, const QColor& gold) {
    const QPainterPath hoop = paired(circle({196, 82}, 44), kMid);
    // The same path is stroked twice, 12 wide in the edge colour and then 7 wide in gold, which
    // leaves (12 - 7) / 2 = 2.5 units of dark rim on either side. In the reverse order the gold
    // would vanish.
    ink(p, hoop, edgeOf(gold), 12);
    ink(p, hoop, gold, 7);
    ink(p, paired(curve({164, 60}, {172, 48}, {184, 40}, {196, 40}), kMid), lift(gold, 0.6), 2.4);
    // The stud's lowest point, 30 + 8 = 38, touches the hoop's highest, 82 - 44 = 38, so the two
    // must be moved together.
    fillPair(p, circle({196, 30}, 8), kMid, gold, Shade::Round, 2.4);
}

// Lays out the right earring around x = 196; pairing puts the other one around 256 - 196 = 60.
void drops(QPainter& p, const QColor& gold, const QColor& gem) {
    const qreal x = 196;
    fillPair(p, circle({x, 16}, 10), kMid, hex(0xfbf6ee), Shade::Round, 2.2);
    // The rod runs from the stud's lower edge, 16 + 10 = 26, to 56, a little past the stone's tip
    // at 52, so no gap shows between them.
    ink(p, paired(line({x, 26}, {x, 56}), kMid), edgeOf(gold), 5);
    ink(p, paired(line({x, 26}, {x, 56}), kMid), gold, 2.6);
    // Half of the stone, from its tip down to its base. It is mirrored first about its own axis x,
    // giving a drop from 168 to 224, and that whole drop is then paired about the middle. The two
    // steps can't be swapped.
    QPainterPath half({x, 52});
    half.cubicTo({x + 12, 72}, {x + 28, 98}, {x + 28, 120});
    half.cubicTo({x + 28, 144}, {x + 12, 156}, {x, 156});
    const QPainterPath stone = paired(mirrored(half, x), kMid);
    fillPair(p, mirrored(half, x), kMid, gem, Shade::Round);
    ink(p,
        paired(
            group({line({x, 62}, {x - 14, 118}), line({x, 62}, {x + 14, 118}), line({x - 14, 118}, {x, 154}),
                   line({x + 14, 118}, {x, 154}), line({x - 26, 118}, {x + 26, 118})}),
            kMid),
        lift(gem, 0.35), 1.6, stone);
    gloss(p, stone, QRectF(x - 22, 80, 20, 30), 0.8);
    // Shifted to the other stone rather than reflected: 256 - 196 - 22 = 38, again 22 units left
    // of the stone's centre. Both highlights therefore sit on the left, as if lit from one side.
    gloss(p, stone, QRectF(2 * kMid - x - 22, 80, 20, 30), 0.8);
    // Painted last, since it covers both the rod's end and the stone's tip.
    fillPair(p, roundRect(QRectF(x - 8, 50, 16, 10), 4), kMid, gold, Shade::Round, 2);
}

void locket(QPainter& p, const QColor& gold) {
    chain(p, curve({18, 6}, {30, 150}, {226, 150}, {238, 6}), gold, 40, 9);
    const QPainterPath pendant = heart({kMid, 140}, 78, 70);
    // The ring gets the dark-then-gold double stroke and comes before the pendant, so that the
    // heart lies over whatever part of it they share.
    ink(p, circle({kMid, 130}, 8), edgeOf(gold), 6);
    ink(p, circle({kMid, 130}, 8), gold, 3);
    fill(p, pendant, gold, Shade::Round);
    ink(p, heart({kMid, 150}, 54, 48), deepen(gold, 0.25), 2);
    fill(p, circle({kMid, 168}, 9), hex(0xe0245e), Shade::Round, 2);
    gloss(p, pendant, QRectF(kMid - 36, 138, 30, 26), 0.8);
}

void pearls(QPainter& p) {
    const QColor pearl = hex(0xf6f0e8);
    const QPainterPath string = curve({16, 8}, {30, 176}, {226, 176}, {240, 8});
    const int count = 25;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first bead at 0 and the last exactly at 1; count must
        // stay above 1. On a curve, Qt maps this fraction to the curve's parameter and not to its
        // length, so the beads aren't spaced by equal distances.
        const qreal t = qreal(i) / (count - 1);
        // Grows from 6 at both ends to 12 in the middle: bead 12 has t = 0.5 and a sine of 1.
        const qreal r = 6 + 6 * qSin(M_PI * t);
        const QPointF at = string.pointAtPercent(t);
        const QPainterPath bead = circle(at, r);
        fill(p, bead, pearl, Shade::Round, 2);
        gloss(p, bead, QRectF(at - QPointF(r * 0.8, r * 0.8), QSizeF(r * 0.9, r * 0.9)), 0.95);
    }
    const QPointF low = string.pointAtPercent(0.5);
    // Its top lies 26 - 15 = 11 units below the string's middle, just inside the middle bead's
    // radius of 12. The link drawn next ends at 14, beneath the drop.
    const QPainterPath drop = circle(low + QPointF(0, 26), 15);
    ink(p, line(low, low + QPointF(0, 14)), hex(0xd9c9a8), 3);
    fill(p, drop, pearl, Shade::Round, 2.2);
    gloss(p, drop, QRectF(low + QPointF(-12, 14), QSizeF(14, 14)), 0.95);
}

void medal(QPainter& p) {
    const QColor gold = hex(0xf2b631), blue = hex(0x2d5fd0), red = hex(0xd8283a);
    const qreal cx = 80;
    const QPainterPath left = polygon({{cx - 58, 4}, {cx - 12, 4}, {cx + 22, 142}, {cx - 10, 152}});
    const QPainterPath right = reflected(left, cx);
    // The straps cross below the neck, and the left one is painted second so that it lies on top.
    for (const QPainterPath& strap : {right, left}) {
        fill(p, strap, blue, Shade::Down, 0);
        // The slope is chosen from the strap's position: the left strap spans 22 to 102, centre
        // 62, which is below 80 and gives -76; its reflection has centre 98 and gives 76. The
        // stripes thus follow each strap.
        stripes(p, strap, hex(0xffffff), 46, 7, strap.boundingRect().center().x() < cx ? -76 : 76, 10);
        stripes(p, strap, red, 46, 7, strap.boundingRect().center().x() < cx ? -76 : 76, 26);
        ink(p, strap, edgeOf(blue), kEdge);
    }
    // Reaches down to 144 while the disc begins at 194 - 56 = 138, so the disc covers its last 6
    // units.
    const QPainterPath loop = roundRect(QRectF(cx - 12, 124, 24, 20), 6);
    fill(p, loop, gold, Shade::Round, 2.4);
    const QPointF c(cx, 194);
    const QPainterPath disc = circle(c, 56);
    fill(p, disc, gold, Shade::Round);
    ink(p, circle(c, 44), deepen(gold, 0.25), 2.6);
    const QPainterPath emblem = star(c, 32, 14, 5);
    fill(p, emblem, lift(gold, 0.2), Shade::Round, 2.4);
    gloss(p, disc, QRectF(c - QPointF(48, 48), QSizeF(44, 40)), 0.6);
}

void pipe(QPainter& p, const QColor& wood) {
    const QColor black = hex(0x1f1f24), silver = hex(0xd4d8de);
    const QPainterPath mouthpiece = taper({92, 108}, {64, 98}, {38, 86}, {12, 74}, 16, 10);
    fill(p, mouthpiece, black, Shade::Down);
    shine(p, mouthpiece, curve({84, 100}, {64, 92}, {40, 82}, {18, 72}), 2.5, 0.4);
    const QPainterPath shank = taper({180, 112}, {146, 124}, {116, 120}, {88, 108}, 30, 18);
    fill(p, shank, wood, Shade::Down);
    // Turned about its own centre, (89, 108), to follow the stem. It covers the stretch from 88 to
    // 92 where shank and mouthpiece overlap, so it must come after both.
    fill(p, turned(roundRect(QRectF(84, 96, 10, 24), 3), {89, 108}, 22), silver, Shade::Barrel, 2.2);
    QPainterPath bowl({166, 36});
    bowl.lineTo(238, 36);
    bowl.cubicTo({242, 86}, {230, 138}, {200, 144});
    bowl.cubicTo({170, 148}, {160, 112}, {164, 60});
    bowl.closeSubpath();
    fill(p, bowl, wood, Shade::Barrel);
    ink(p,
        group({curve({178, 50}, {172, 80}, {180, 110}, {196, 134}),
               curve({196, 46}, {192, 80}, {200, 110}, {214, 130}),
               curve({216, 46}, {214, 70}, {222, 96}, {226, 110})}),
        deepen(wood, 0.25), 2, bowl);
    gloss(p, bowl, QRectF(170, 44, 30, 70), 0.45);
    // Spans 166 to 238, exactly the bowl's straight top edge, and hides it. The dark opening is
    // centred one unit lower, leaving 4 units of rim at the back and 2 at the front.
    const QPainterPath top = ellipse({202, 36}, 36, 9);
    fill(p, top, wood, Shade::Flat);
    fill(p, ellipse({202, 37}, 28, 6), hex(0x2a1a10), Shade::Flat, 0);
}

// ---- Clothes -------------------------------------------------------------------------------------------

void scarf(QPainter& p, const QColor& wool, const QColor& stripe) {
    const qreal cx = 110;
    const QPainterPath wrap = ring(cx, 28, 96, 92, 90, 34);
    const QPainterPath back = polygon({{cx - 2, 104}, {cx + 44, 98}, {cx + 56, 226}, {cx + 12, 234}});
    const QPainterPath front = polygon({{cx - 50, 100}, {cx - 6, 108}, {cx - 14, 240}, {cx - 58, 232}});
    const QColor rib = deepen(wool, 0.2);
    // Finishes one length of cloth in a single go. The ribs are laid at the stripe angle plus 90,
    // so both patterns turn with the piece, and the outline goes on last.
    const auto knit = [&](const QPainterPath& piece, qreal angle) {
        fill(p, piece, wool, Shade::Barrel, 0);
        stripes(p, piece, stripe, 40, 16, angle, 8);
        stripes(p, piece, QColor(0, 0, 0, 28), 8, 2.2, angle + 90);
        ink(p, piece, edgeOf(wool), kEdge);
    };
    knit(back, -5);
    QPainterPath fringe;
    // Gives six strands per tail, at 0.1, 0.26 and so on up to 0.9. The limit is 0.91 so that
    // rounding in the running sum can't drop the last one.
    for (qreal t = 0.1; t <= 0.91; t += 0.16) {
        // Interpolates along the tail's hem. The corner points repeat those of the back and front
        // polygons and must change with them.
        const QPointF a = QPointF(cx + 12, 234) + (QPointF(cx + 56, 226) - QPointF(cx + 12, 234)) * t;
        fringe.moveTo(a);
        fringe.lineTo(a + QPointF(1, 14));
        const QPointF b = QPointF(cx - 58, 232) + (QPointF(cx - 14, 240) - QPointF(cx - 58, 232)) * t;
        fringe.moveTo(b);
        fringe.lineTo(b + QPointF(-1, 14));
    }
    // Both fringes are stroked together after the back tail and before the front one, so the front
    // tail covers the upper ends of its own strands.
    ink(p, fringe, edgeOf(stripe), 6);
    ink(p, fringe, stripe, 3.4);
    knit(wrap, 90);
    ink(p, curve({cx - 90, 60}, {cx - 40, 92}, {cx + 40, 92}, {cx + 90, 60}), rib, 2.4, wrap);
    knit(front, 4);
    gloss(p, wrap, QRectF(cx - 90, 30, 80, 40), 0.3);
}

void bandana(QPainter& p, const QColor& cloth) {
    // One half, from the top centre round to the bottom tip; mirroring turns it into the full
    // cloth.
    QPainterPath half({kMid, 34});
    half.cubicTo({180, 32}, {220, 28}, {244, 24});
    half.cubicTo({224, 80}, {176, 150}, {kMid, 196});
    const QPainterPath kerchief = mirrored(half, kMid);
    fill(p, kerchief, cloth);
    QPainterPath border({kMid, 46});
    border.cubicTo({176, 44}, {212, 40}, {226, 38});
    border.cubicTo({208, 84}, {170, 140}, {kMid, 180});
    QPen dash(QColor(255, 255, 255, 210), 3, Qt::DashLine, Qt::RoundCap);
    p.save();
    p.setPen(dash);
    p.drawPath(paired(border, kMid));
    p.restore();
    QPainterPath paisley;
    // The positions are symmetric about the axis, but the motif itself is not reflected, so the
    // drops lean the same way throughout.
    for (QPointF at : {QPointF(kMid, 80), QPointF(kMid - 44, 64), QPointF(kMid + 44, 64), QPointF(kMid, 130),
                       QPointF(kMid - 24, 104), QPointF(kMid + 24, 104)}) {
        QPainterPath drop(at + QPointF(0, -10));
        drop.cubicTo(at + QPointF(12, -8), at + QPointF(10, 10), at);
        drop.cubicTo(at + QPointF(-8, -2), at + QPointF(-8, -10), at + QPointF(0, -10));
        paisley.addPath(drop);
        paisley.addEllipse(at + QPointF(-14, 10), 2.6, 2.6);
        paisley.addEllipse(at + QPointF(14, 10), 2.6, 2.6);
    }
    fill(p, paisley, QColor(255, 255, 255, 220), Shade::Flat, 0);
    gloss(p, kerchief, QRectF(30, 26, 100, 50), 0.3);
    // The rolled band is painted after the cloth to cover its upper edge.
    const QPainterPath roll = ring(kMid, 18, 122, 34, 118, 14);
    fill(p, roll, cloth, Shade::Barrel);
    ink(p, curve({20, 30}, {70, 40}, {180, 40}, {236, 30}), deepen(cloth, 0.3), 2, roll);
}

// ---- Face ----------------------------------------------------------------------------------------------

void lips(QPainter& p, const QColor& color) {
    QPainterPath upper({kMid, 46});
    upper.cubicTo({136, 32}, {150, 22}, {166, 28});
    upper.cubicTo({188, 36}, {214, 56}, {242, 64});
    upper.cubicTo({210, 64}, {170, 60}, {kMid, 68});
    QPainterPath lower({kMid, 72});
    lower.cubicTo({170, 64}, {210, 66}, {242, 66});
    lower.cubicTo({222, 100}, {182, 122}, {kMid, 122});
    const QPainterPath top = mirrored(upper, kMid), bottom = mirrored(lower, kMid);
    fill(p, bottom, color);
    // The upper lip is a shade darker and painted second. At the centre it ends at 68 and the
    // lower lip starts at 72; the mouth line runs between them at 70.
    fill(p, top, deepen(color, 0.08));
    ink(p, paired(curve({30, 66}, {80, 66}, {100, 70}, {kMid, 70}), kMid), edgeOf(color), 2);
    gloss(p, bottom, QRectF(84, 84, 90, 26), 0.75);
    gloss(p, top, QRectF(138, 30, 40, 14), 0.55);
    shine(p, bottom, curve({104, 92}, {116, 88}, {140, 88}, {152, 92}), 4, 0.6);
}

void clownNose(QPainter& p) {
    const QPainterPath ball = circle({70, 70}, 62);
    fill(p, ball, hex(0xe8202f), Shade::Round);
    gloss(p, ball, QRectF(18, 16, 60, 50), 0.7);
    fill(p, ellipse({46, 40}, 12, 8), QColor(255, 255, 255, 230), Shade::Flat, 0);
}

void eyePatch(QPainter& p) {
    const QColor black = hex(0x202026);
    const QPainterPath strap = band(curve({6, 24}, {80, 40}, {190, 80}, {250, 128}), 8);
    fill(p, strap, black, Shade::Flat, 2);
    QPainterPath patch({132, 70});
    patch.cubicTo({150, 52}, {206, 50}, {220, 74});
    patch.cubicTo({234, 100}, {208, 150}, {178, 152});
    patch.cubicTo({146, 154}, {120, 110}, {132, 70});
    patch.closeSubpath();
    fill(p, patch, black, Shade::Down);
    QPen stitch(QColor(255, 255, 255, 90), 2, Qt::DashLine, Qt::RoundCap);
    p.save();
    p.setPen(stitch);
    p.setBrush(Qt::NoBrush);
    // Qt applies the last call first: the patch's middle (176, 102) moves to the origin, is scaled
    // there, and moves back. The corner (220, 74) lands on (212.08, 79.6), so the stitching stays
    // inside the outline.
    p.drawPath(QTransform().translate(176, 102).scale(0.82, 0.8).translate(-176, -102).map(patch));
    p.restore();
    gloss(p, patch, QRectF(140, 60, 50, 36), 0.3);
}

// ---- Head pieces ---------------------------------------------------------------------------------------

void headphones(QPainter& p, const QColor& accent) {
    const QColor dark = hex(0x2a2b33);
    const QPainterPath arch = band(curve({36, 130}, {26, 4}, {230, 4}, {220, 130}), 18, false);
    fill(p, arch, dark, Shade::Down);
    fill(p, band(curve({48, 70}, {70, 30}, {186, 30}, {208, 70}), 10, false), accent, Shade::Flat, 2);
    // The cups are stacked from the cushion through the shell to the outer cap, each partly
    // covering the one before, so the order matters.
    fillPair(p, ellipse({222, 168}, 24, 52), kMid, dark, Shade::Barrel);
    const QPainterPath shell = roundRect(QRectF(206, 124, 40, 90), 20);
    fillPair(p, shell, kMid, accent, Shade::Barrel);
    fillPair(p, ellipse({236, 168}, 18, 44), kMid, deepen(accent, 0.15), Shade::Round, 2.4);
    gloss(p, paired(shell, kMid), QRectF(6, 130, 20, 40), 0.6);
    gloss(p, paired(shell, kMid), QRectF(212, 130, 20, 40), 0.6);
}

void flowerCrown(QPainter& p) {
    const QColor leaf = hex(0x3fae49), vine = hex(0x4b7d2b);
    const QPointF c(kMid, 56);
    // Converts an angle to a point on an ellipse around c. The sine is negated because y grows
    // downward: 90 gives the back of the ring, (128, 16) for radii 110 and 40, and 270 the front,
    // (128, 96).
    const auto onRing = [&](qreal deg, qreal rx, qreal ry) {
        const qreal a = qDegreesToRadians(deg);
        return c + QPointF(rx * qCos(a), -ry * qSin(a));
    };
    QPainterPath backVine;
    backVine.addEllipse(c, 110, 40);
    ink(p, backVine, vine, 5);
    const auto leafAt = [&](QPointF at, qreal angle, qreal size) {
        QPainterPath l(at);
        l.cubicTo(at + QPointF(size * 0.4, -size * 0.5), at + QPointF(size, -size * 0.3),
                  at + QPointF(size * 1.3, 0));
        l.cubicTo(at + QPointF(size, size * 0.35), at + QPointF(size * 0.4, size * 0.4), at);
        const QPainterPath shape = turned(l, at, angle);
        fill(p, shape, leaf, Shade::Down, 2);
        ink(p, turned(line(at, at + QPointF(size * 1.1, 0)), at, angle), deepen(leaf, 0.3), 1.4);
    };
    // Leaves along the back. Those past 90 are turned to point left, and the others, 90 included,
    // to point right.
    for (int deg = 30; deg <= 150; deg += 30)
        leafAt(onRing(deg, 110, 40), deg > 90 ? 200 : -20, 16);
    for (int deg = 195; deg <= 345; deg += 25)
        leafAt(onRing(deg, 110, 40), deg + 60, 22);
    struct Bloom {
        qreal deg, r;
        unsigned petals, heart;
    };
    const Bloom blooms[] = {{200, 18, 0xffffff, 0xf7c948}, {222, 22, 0xff7eb3, 0xfff1a8},
                            {246, 20, 0xffd23f, 0xe86a1c}, {270, 26, 0xff5c8a, 0xfff1a8},
                            {294, 20, 0xffd23f, 0xe86a1c}, {318, 22, 0xff7eb3, 0xfff1a8},
                            {340, 18, 0xffffff, 0xf7c948}};
    // Goes from 200 to 340 degrees, left to right, with neighbours overlapping the earlier bloom.
    for (const Bloom& b : blooms) {
        const QPointF at = onRing(b.deg, 110, 40);
        QPainterPath petals;
        // The petals overlap. Winding fill with simplified() merges them into one silhouette; with
        // the default odd-even rule the overlaps could turn into holes.
        petals.setFillRule(Qt::WindingFill);
        for (int i = 0; i < 5; ++i)
            petals.addPath(
                turned(ellipse(at + QPointF(0, -b.r * 0.55), b.r * 0.42, b.r * 0.6), at, i * 72 + b.deg));
        fill(p, petals.simplified(), hex(b.petals), Shade::Round, 2.4);
        fill(p, circle(at, b.r * 0.3), hex(b.heart), Shade::Round, 2);
    }
}

void catEars(QPainter& p) {
    const QColor black = hex(0x26262e), pink = hex(0xff8fb8);
    const QPainterPath arch = band(curve({18, 150}, {30, 30}, {226, 30}, {238, 150}), 14, false);
    QPainterPath ear({146, 62});
    ear.cubicTo({160, 36}, {182, 14}, {206, 4});
    ear.cubicTo({212, 30}, {212, 62}, {204, 90});
    ear.closeSubpath();
    QPainterPath inner({160, 62});
    inner.cubicTo({170, 44}, {184, 30}, {198, 22});
    inner.cubicTo({202, 40}, {202, 60}, {198, 76});
    inner.closeSubpath();
    // The ears go first so that the headband covers their bases.
    fill(p, paired(ear, kMid), black);
    fill(p, paired(inner, kMid), pink, Shade::Down, 2);
    fill(p, arch, black, Shade::Down);
    gloss(p, arch, QRectF(30, 40, 80, 40), 0.35);
}

} // namespace

// The drawing routines have internal linkage, so this list is how they are reached from outside; a
// new one needs an entry here.
std::vector<Entry> accessories() {
    return {
        {"accessories_01",
         [](QPainter& p) {
             bowTie(p, {hex(0xd7263d), hex(0xffffff, 235), false});
         }},
        {"accessories_02",
         [](QPainter& p) {
             // The invalid colour means no dots, and true selects the straight-edged wings.
             bowTie(p, {hex(0x25252d), QColor(), true});
         }},
        {"accessories_03", [](QPainter& p) { necktie(p, hex(0x2856c8), hex(0xf2c14e)); }},
        {"accessories_04", [](QPainter& p) { hoops(p, hex(0xf0b935)); }},
        {"accessories_05", [](QPainter& p) { drops(p, hex(0xf0b935), hex(0x2e6be6)); }},
        {"accessories_06", [](QPainter& p) { locket(p, hex(0xf0b935)); }},
        {"accessories_07", [](QPainter& p) { pipe(p, hex(0x8a4b23)); }},
        {"accessories_08", pearls},
        {"accessories_09", medal},
        {"accessories_10", [](QPainter& p) { scarf(p, hex(0x1f9e8e), hex(0xf3e9d2)); }},
        {"accessories_11", [](QPainter& p) { lips(p, hex(0xe0284f)); }},
        {"accessories_12", clownNose},
        {"accessories_13", [](QPainter& p) { bandana(p, hex(0xc8102e)); }},
        {"accessories_14", [](QPainter& p) { headphones(p, hex(0xff4757)); }},
        {"accessories_15", flowerCrown},
        {"accessories_16", eyePatch},
        {"accessories_17", catEars},
    };
}

} // namespace drawn
