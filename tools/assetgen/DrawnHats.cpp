/*
 * Paints 27 hats with QPainter and returns them from `hats()` as a list of ids paired with paint
 * callbacks. Each callback runs one painter function, with its colours and options filled in where
 * the function takes any. A painter builds its outlines first, usually as a right half reflected
 * about a vertical axis, and then paints them from back to front, so the order of its calls
 * decides what covers what. Shapes meet because they repeat the same coordinates, so moving one
 * point often means moving it in several calls. Nothing is kept between calls: the painters share
 * only constants, small helpers and the QPainter they are given.
 */
#include "DrawnKit.h"

#include <QPainter>

namespace drawn {
namespace {

// The axis that symmetric hats are reflected about. The widest shapes reach about 126 to either
// side of it, from 2 to 254. Hats with a lopsided trimming may use their own `cx` instead, and
// then all their parts must be placed from that `cx`.
constexpr qreal kMid = 128;

// A brim seen from a little above: `depth` is the half height of its ellipse, `curl` lifts the tips,
// `thick` is its front edge.
QPainterPath brim(qreal y, qreal halfWidth, qreal depth, qreal curl, qreal thick, qreal cx = kMid) {
    // The half outline starts and ends on `cx`, which is what lets it join its reflection without
    // a gap. `y` is the centre of the ellipse, not an edge: for `topHat`, y 206, depth 20, curl 16
    // and thick 8 put the back edge at 186, the tips at 190 and the front edge at 234.
    QPainterPath half({cx, y - depth});
    half.cubicTo({cx + halfWidth * 0.62, y - depth}, {cx + halfWidth * 0.96, y - depth * 0.4 - curl * 0.7},
                 {cx + halfWidth, y - curl});
    // `thick` is added only on this lower side, so the front edge gains height while the back
    // stays thin. The control point at 1.02 of the half width lets the line bulge slightly past
    // the tip before it turns under.
    half.cubicTo({cx + halfWidth * 1.02, y - curl + thick + depth * 0.6},
                 {cx + halfWidth * 0.6, y + depth + thick}, {cx, y + depth + thick});
    return mirrored(half, cx);
}

// A rim drawn with a soft highlight and the shadow of what stands on it.
void paintBrim(QPainter& p, const QPainterPath& rim, const QColor& color, const QPainterPath& onTop) {
    // The highlight and the shadow are laid over the filled rim, so this fill has to come first.
    // `onTop` serves only to shape the shadow and isn't painted here: the caller must fill it
    // afterwards, or a shadow is left with nothing standing on it.
    fill(p, rim, color);
    const QRectF r = rim.boundingRect();
    // The highlight is sized from the rim's own bounds, so it follows any brim: it begins 5% in
    // from the left and covers 40% of the width and 70% of the height.
    gloss(p, rim, QRectF(r.left() + r.width() * 0.05, r.top(), r.width() * 0.4, r.height() * 0.7), 0.22);
    shadow(p, rim, onTop, {0, 8});
}

// A tassel hanging from `top`: a knot and a fringe of threads.
void tassel(QPainter& p, QPointF top, const QColor& color) {
    // The fringe begins 8 below `top` while the knot reaches down to 12. That overlap of 4 hides
    // the fringe's upper edge, provided the knot is painted last.
    QPainterPath fringe(top + QPointF(-6, 8));
    fringe.lineTo(top + QPointF(6, 8));
    fringe.lineTo(top + QPointF(13, 46));
    fringe.quadTo(top + QPointF(0, 50), top + QPointF(-13, 46));
    fringe.closeSubpath();
    fill(p, fringe, color, Shade::Barrel, 2.4);
    QPainterPath threads;
    // Five threads, at x -8, -4, 0, 4 and 8. Their upper ends use 0.4 of that offset, so they
    // start within 3.2 of the middle and fan out to the full 8 at the bottom, like the fringe
    // around them.
    for (qreal x = -8; x <= 8; x += 4) {
        threads.moveTo(top + QPointF(x * 0.4, 14));
        threads.lineTo(top + QPointF(x, 46));
    }
    ink(p, threads, edgeOf(color), 1.4, fringe);
    fill(p, roundRect(QRectF(top + QPointF(-8, 0), QSizeF(16, 12)), 5), color, Shade::Round, 2.2);
}

// ---- Top hats and bowler -------------------------------------------------------------------------------

struct TopHat {
    QColor felt, band;
    // A y coordinate, so a smaller value makes a taller hat: with the base fixed at 200, a top of
    // 26 gives a crown 174 high and 64 gives one of 136. It must stay above the band at 160, and a
    // value of 200 would divide by zero where the band width is worked out.
    qreal top;   // crown top
    qreal flare; // extra half width at the top
};

void topHat(QPainter& p, const TopHat& h) {
    const qreal base = 200, half = 60, bandTop = 160;
    const QPainterPath rim = brim(206, 120, 20, 16, 8);
    const QPainterPath crown = drum(kMid, h.top, half + h.flare, base, half, 12);
    // Half width of the crown at the height of the band's top, taken on the straight line from
    // `half` at the base to `half + flare` at the top. For top 26 and flare 4 it is 60 + 4 * 40 /
    // 174, about 60.9; for top 64 and flare 10 it is about 62.9. A fixed width would make the
    // ribbon stick out or fall short as the flare changes.
    const qreal bandHalf = half + h.flare * (bandTop - base) / (h.top - base);
    paintBrim(p, rim, h.felt, crown);
    fill(p, crown, h.felt, Shade::Barrel);
    // The lid repeats the crown's top width and its 12 of curvature, so both edges coincide. It is
    // painted after the crown to cover it, in a lighter tone that sets the top apart from the
    // side.
    fill(p, ellipse({kMid, h.top}, half + h.flare, 12), lift(h.felt, 0.12), Shade::Flat);
    shine(p, crown, line({kMid - 36, h.top + 24}, {kMid - 36, bandTop - 12}), 8, 0.22);
    const QPainterPath ribbon = ring(kMid, bandTop, bandHalf, base, half, 12);
    fill(p, ribbon, h.band, Shade::Barrel);
    shine(p, ribbon, line({kMid - 36, bandTop + 18}, {kMid - 36, base}), 6, 0.25);
}

void bowler(QPainter& p, const QColor& felt, const QColor& band) {
    QPainterPath half({kMid, 40});
    half.cubicTo({kMid + 52, 40}, {kMid + 76, 84}, {kMid + 76, 150});
    half.lineTo(kMid + 75, 168);
    // Closes the half outline on the axis 12 lower than the side, at 180 against 168, which gives
    // the base the same curve as the ribbon below it. The ribbon's lower edge starts at 170, so it
    // reaches just past the crown's own edge.
    quarter(half, {kMid, 180}, false);
    const QPainterPath crown = mirrored(half, kMid);
    // The rim is painted before the crown fill, so the crown hides the back of the brim.
    paintBrim(p, brim(180, 112, 18, 18, 8), felt, crown);
    fill(p, crown, felt, Shade::Barrel);
    gloss(p, crown, QRectF(kMid - 62, 52, 70, 60), 0.35);
    shine(p, crown, curve({kMid - 30, 58}, {kMid - 52, 72}, {kMid - 60, 100}, {kMid - 62, 130}), 6, 0.25);
    const QPainterPath ribbon = ring(kMid, 146, 76, 170, 75, 12);
    fill(p, ribbon, band, Shade::Barrel);
}

// ---- Jester --------------------------------------------------------------------------------------------

void jester(QPainter& p) {
    const QColor red = hex(0xd7263d), gold = hex(0xf5b921), green = hex(0x23a05a), purple = hex(0x6a3fb5);
    struct Horn {
        // The four points of a cubic curve: the horn runs from its root `a` to its tip `b`, pulled
        // by `c1` and `c2`. The tip is also where the bell is centred, so moving `b` moves both.
        QPointF a, c1, c2, b;
        QColor color;
    };
    // Painting order matters here: the gold horn comes last and so lies in front of the red and
    // green ones where they meet.
    const Horn horns[] = {
        {{78, 188}, {56, 96}, {8, 56}, {16, 138}, red},
        {{178, 188}, {200, 96}, {248, 56}, {240, 138}, green},
        {{128, 186}, {128, 90}, {114, 26}, {172, 24}, gold},
    };
    const QPainterPath head = ring(kMid, 176, 94, 216, 92, 12);
    for (const Horn& h : horns) {
        // The horn narrows from 76 at the root to 10 at the tip, which the bell of radius 14 then
        // covers.
        const QPainterPath horn = taper(h.a, h.c1, h.c2, h.b, 76, 10, 4);
        fill(p, horn, h.color, Shade::Round);
        shine(p, horn, curve(h.a + QPointF(-16, -30), h.c1 + QPointF(-12, 0), h.c2 + QPointF(-2, 8), h.b), 5,
              0.3);
    }
    // The bells have a loop of their own so that no horn painted later can cover a bell.
    for (const Horn& h : horns) {
        const QPainterPath bell = circle(h.b, 14);
        fill(p, bell, gold, Shade::Round);
        ink(p, line(h.b + QPointF(-6, 4), h.b + QPointF(6, 4)), edgeOf(gold), 3);
        gloss(p, bell, QRectF(h.b - QPointF(12, 12), QSizeF(12, 12)), 0.8);
    }
    // Built before the horns but painted after them: the horn roots at y 186 and 188 fall inside
    // this band, which hides their broad ends.
    fill(p, head, purple, Shade::Barrel);
    for (int i = -3; i <= 3; ++i) {
        // `sag` follows the curve of the head band, 12 being its drop and 94 its half width. The
        // middle diamond is lowered by the full 12, the outermost ones, 78 from the axis, by 12 *
        // (1 - 0.69), about 3.7. If the band's measures change, these must change too. Writing
        // 26.0 keeps the division in floating point.
        const qreal x = kMid + i * 26, sag = 12 * (1 - (i * 26.0 / 94) * (i * 26.0 / 94));
        const QPainterPath diamond =
            polygon({{x, 181 + sag}, {x + 9, 196 + sag}, {x, 211 + sag}, {x - 9, 196 + sag}});
        // For negative odd `i` the remainder is -1, which still counts as true, so the colours
        // alternate correctly across zero: gold at -3, -1, 1 and 3, pale purple at -2, 0 and 2.
        fill(p, diamond, i % 2 ? gold : lift(purple, 0.5), Shade::Flat, 2);
    }
}

// ---- Cowboy hats ---------------------------------------------------------------------------------------

struct Cowboy {
    QColor felt, band;
    bool badge;
};

void cowboy(QPainter& p, const Cowboy& h) {
    QPainterPath rimHalf({kMid, 146});
    // The brim climbs from 146 at the back to 96 at the tips, 50 higher, and the next two curves
    // bring it down to 194 at the front. This strong roll is why the outline is written out here
    // and not taken from `brim`.
    rimHalf.cubicTo({kMid + 60, 146}, {kMid + 98, 146}, {kMid + 124, 96});
    rimHalf.cubicTo({kMid + 132, 126}, {kMid + 112, 172}, {kMid + 70, 184});
    rimHalf.cubicTo({kMid + 44, 192}, {kMid + 20, 194}, {kMid, 194});
    const QPainterPath rim = mirrored(rimHalf, kMid);

    // The axis point is lower than the shoulders, 58 against 34, so the reflected outline has a
    // dip of 24 in the middle. The crease painted later starts at this same point and must move
    // with it.
    QPainterPath crownHalf({kMid, 58});
    crownHalf.cubicTo({kMid + 10, 42}, {kMid + 30, 32}, {kMid + 50, 34});
    crownHalf.cubicTo({kMid + 68, 36}, {kMid + 72, 70}, {kMid + 74, 158});
    quarter(crownHalf, {kMid, 172}, false);
    const QPainterPath crown = mirrored(crownHalf, kMid);

    paintBrim(p, rim, h.felt, crown);
    // The two creases of the rim go on before the crown, which then covers whatever part of them
    // lies behind it.
    ink(p, curve({kMid - 118, 112}, {kMid - 100, 150}, {kMid - 60, 172}, {kMid, 176}), deepen(h.felt, 0.25),
        2.5, rim);
    ink(p, curve({kMid + 118, 112}, {kMid + 100, 150}, {kMid + 60, 172}, {kMid, 176}), deepen(h.felt, 0.25),
        2.5, rim);
    fill(p, crown, h.felt, Shade::Barrel);
    const QColor crease = deepen(h.felt, 0.35);
    ink(p, curve({kMid, 58}, {kMid + 2, 70}, {kMid - 2, 86}, {kMid, 98}), crease, 3);
    ink(p, paired(curve({kMid - 40, 50}, {kMid - 46, 70}, {kMid - 46, 90}, {kMid - 44, 110}), kMid),
        deepen(h.felt, 0.18), 3);
    shine(p, crown, line({kMid - 30, 64}, {kMid - 32, 132}), 7, 0.2);
    const QPainterPath ribbon = ring(kMid, 138, 73.5, 160, 74, 13);
    fill(p, ribbon, h.band, Shade::Barrel);
    const QColor silver = hex(0xd9dde3);
    for (int i = -2; i <= 2; i += 2) {
        const qreal x = kMid + i * 24;
        // 149 is halfway between the ribbon's edges at 138 and 160, and the added term follows its
        // curve of 13 over a half width of 74. The middle stud lands at 162 and the outer two, 48
        // from the axis, at about 156.5.
        const qreal y = 149 + 13 * (1 - (i * 24.0 / 74) * (i * 24.0 / 74));
        fill(p, circle({x, y}, 6), silver, Shade::Round, 2);
    }
    if (h.badge) {
        const QPainterPath badge = star({kMid, 116}, 26, 12, 5);
        fill(p, badge, hex(0xf2c230), Shade::Round);
        for (int i = 0; i < 5; ++i) {
            // One small ball is placed 27 above the badge centre, just past the star's radius of
            // 26, and turned about that centre in steps of 72 degrees, so that five of them cap
            // the five points.
            const QPainterPath tip = turned(circle({kMid, 116 - 27}, 4.5), {kMid, 116}, i * 72);
            fill(p, tip, hex(0xf2c230), Shade::Round, 2);
        }
        fill(p, circle({kMid, 116}, 7), hex(0xd99a16), Shade::Flat, 1.6);
        gloss(p, badge, QRectF(kMid - 20, 94, 22, 20), 0.7);
    }
}

// ---- Beret and flat cap --------------------------------------------------------------------------------

void beret(QPainter& p, const QColor& wool) {
    const QPointF c(130, 86);
    // The head band is tilted by 5 degrees about `c`, a point inside the puff, to match the lean
    // of the beret. Its upper edge near 132 lies under the puff, which reaches 142 and is painted
    // later.
    const QPainterPath head = turned(ring(kMid, 132, 72, 142, 71, 10), c, -5);
    // The puff leans to one side, so it is traced all the way round and not reflected. The last
    // curve must come back to (18, 104), the starting point.
    QPainterPath puff({18, 104});
    puff.cubicTo({10, 60}, {70, 30}, {136, 30});
    puff.cubicTo({206, 30}, {252, 62}, {246, 100});
    puff.cubicTo({240, 132}, {190, 142}, {130, 142});
    puff.cubicTo({70, 142}, {24, 134}, {18, 104});
    puff.closeSubpath();
    fill(p, head, deepen(wool, 0.2), Shade::Barrel);
    // The shadow falls on the band and needs the band already painted and the puff still to come:
    // put after the puff, it could darken the wool as well.
    shadow(p, head, puff, {0, 6});
    fill(p, puff, wool);
    const QColor fold = deepen(wool, 0.18);
    ink(p, curve({40, 112}, {80, 126}, {170, 130}, {228, 110}), fold, 3, puff);
    ink(p, curve({60, 60}, {90, 80}, {150, 90}, {200, 70}), fold, 2.5, puff);
    gloss(p, puff, QRectF(40, 34, 120, 50), 0.35);
    // Turned about a point near its foot, so the tilt leaves the foot in place on the puff's top
    // edge at y 30. Painted last, it stands in front of the wool.
    const QPainterPath stalk = turned(roundRect(QRectF(130, 16, 10, 20), 4), {135, 30}, 12);
    fill(p, stalk, deepen(wool, 0.1));
}

void flatCap(QPainter& p, const QColor& tweed) {
    QPainterPath half({kMid, 34});
    half.cubicTo({kMid + 70, 34}, {kMid + 120, 56}, {kMid + 118, 106});
    half.cubicTo({kMid + 116, 130}, {kMid + 96, 140}, {kMid + 78, 142});
    quarter(half, {kMid, 150}, false);
    const QPainterPath crown = mirrored(half, kMid);
    QPainterPath peakHalf({kMid, 130});
    peakHalf.cubicTo({kMid + 50, 130}, {kMid + 90, 134}, {kMid + 100, 146});
    peakHalf.cubicTo({kMid + 94, 170}, {kMid + 50, 180}, {kMid, 180});
    const QPainterPath peak = mirrored(peakHalf, kMid);
    fill(p, crown, tweed);
    // Light stripes one way and dark stripes the other, both at under 10% opacity, build the tweed
    // pattern while the wool colour still shows through. They go on before the seams so that the
    // seams stay crisp.
    stripes(p, crown, QColor(255, 255, 255, 22), 7, 2.5, 45);
    stripes(p, crown, QColor(0, 0, 0, 24), 7, 2.5, -45);
    const QColor seam = deepen(tweed, 0.3);
    // `paired` is used where a line or shape stands off the axis and needs a twin, `mirrored`
    // where two halves have to join into one outline.
    ink(p, paired(curve({kMid - 8, 42}, {kMid - 40, 70}, {kMid - 70, 100}, {kMid - 86, 140}), kMid), seam,
        2.5);
    ink(p, curve({kMid - 104, 96}, {kMid - 60, 110}, {kMid + 60, 110}, {kMid + 104, 96}), seam, 2.5);
    gloss(p, crown, QRectF(kMid - 100, 36, 110, 50), 0.3);
    // The offset is negative because the peak is in front and low: its shadow falls upwards on the
    // crown. The peak's fill afterwards covers the rest of it.
    shadow(p, crown, peak, {0, -6}, 0.25);
    fill(p, peak, deepen(tweed, 0.08));
    stripes(p, peak, QColor(0, 0, 0, 24), 7, 2.5, 45);
    ink(p, curve({kMid - 88, 150}, {kMid - 60, 168}, {kMid + 60, 168}, {kMid + 88, 150}), seam, 2, peak);
    fill(p, circle({kMid, 38}, 7), deepen(tweed, 0.15), Shade::Round, 2);
}

// ---- Fedora and trilby ---------------------------------------------------------------------------------

struct Fedora {
    QColor felt, band;
    // Half the brim's width. The crown stays 72 to either side whatever this is, so a value below
    // that would let the crown stick out over the brim.
    qreal brimHalf;
    bool feather;
};

void fedora(QPainter& p, const Fedora& h) {
    const qreal w = h.brimHalf;
    QPainterPath rimHalf({kMid, 134});
    // Only the x values scale with `w`; the heights are fixed. A wide brim of 124 and a narrow one
    // of 104 therefore have the same front depth and differ only in how far they reach.
    rimHalf.cubicTo({kMid + w * 0.6, 134}, {kMid + w * 0.92, 130}, {kMid + w, 122});
    rimHalf.cubicTo({kMid + w * 1.04, 140}, {kMid + w * 0.8, 160}, {kMid + w * 0.5, 170});
    rimHalf.cubicTo({kMid + w * 0.3, 177}, {kMid + w * 0.15, 180}, {kMid, 182});
    const QPainterPath rim = mirrored(rimHalf, kMid);

    QPainterPath crownHalf({kMid, 60});
    crownHalf.cubicTo({kMid + 12, 42}, {kMid + 40, 30}, {kMid + 56, 38});
    crownHalf.cubicTo({kMid + 68, 46}, {kMid + 72, 90}, {kMid + 72, 140});
    quarter(crownHalf, {kMid, 154}, false);
    const QPainterPath crown = mirrored(crownHalf, kMid);

    paintBrim(p, rim, h.felt, crown);
    fill(p, crown, h.felt, Shade::Barrel);
    // the pinch at the front and the dent along the top
    QPainterPath pinch({kMid - 30, 52});
    // The second curve returns to the starting point by a straighter way, so the two enclose a
    // narrow crescent. Only the left one is written out; its twin comes from the reflection when
    // it is filled.
    pinch.cubicTo({kMid - 40, 70}, {kMid - 36, 96}, {kMid - 24, 104});
    pinch.cubicTo({kMid - 26, 88}, {kMid - 26, 66}, {kMid - 30, 52});
    const QColor dent = deepen(h.felt, 0.22);
    fill(p, paired(pinch, kMid), dent, Shade::Flat, 0);
    ink(p, curve({kMid, 60}, {kMid - 2, 70}, {kMid + 2, 80}, {kMid, 88}), deepen(h.felt, 0.4), 3);
    shine(p, crown, line({kMid - 50, 70}, {kMid - 52, 120}), 6, 0.2);
    const QPainterPath ribbon = ring(kMid, 118, 71.5, 142, 72, 12);
    fill(p, ribbon, h.band, Shade::Barrel);
    ink(p, line({kMid + 46, 122}, {kMid + 46, 148}), deepen(h.band, 0.3), 2.5, ribbon);
    if (h.feather) {
        const QPainterPath vane =
            taper({kMid + 52, 140}, {kMid + 58, 110}, {kMid + 76, 84}, {kMid + 100, 70}, 8, 4, 16);
        fill(p, vane, hex(0xc0392b), Shade::Down, 2.5);
        // The quill uses the same four points as the vane, which keeps it running along the
        // feather's middle. Change both sets together.
        ink(p, curve({kMid + 52, 140}, {kMid + 58, 110}, {kMid + 76, 84}, {kMid + 100, 70}), hex(0x7b1d13),
            1.6);
        const QPainterPath spot =
            taper({kMid + 64, 106}, {kMid + 70, 96}, {kMid + 76, 88}, {kMid + 84, 82}, 6, 3, 6);
        fill(p, spot, hex(0xf4d35e), Shade::Flat, 0);
    }
}

// ---- Caps ----------------------------------------------------------------------------------------------

struct Cap {
    QColor crown, peak, front; // `front` differs from `crown` on a two-tone cap
    // Chooses between two builds: dotted sides, a separate front panel and a framed patch when
    // set, or a plain dome with a star when not. `front` is read only when this is set, so on a
    // plain cap its colour has no effect.
    bool mesh;
};

void cap(QPainter& p, const Cap& h) {
    QPainterPath half({kMid, 30});
    half.cubicTo({kMid + 64, 30}, {kMid + 100, 70}, {kMid + 102, 132});
    half.lineTo(kMid + 102, 150);
    quarter(half, {kMid, 160}, false);
    const QPainterPath dome = mirrored(half, kMid);
    QPainterPath peakHalf({kMid, 136});
    peakHalf.cubicTo({kMid + 60, 136}, {kMid + 110, 142}, {kMid + 124, 158});
    peakHalf.cubicTo({kMid + 116, 186}, {kMid + 60, 198}, {kMid, 198});
    const QPainterPath peak = mirrored(peakHalf, kMid);

    fill(p, dome, h.crown, Shade::Barrel);
    // This edge and the first seam further down use the same curve, so the seam sits exactly on
    // the border of the panel.
    QPainterPath frontHalf({kMid, 34});
    frontHalf.cubicTo({kMid + 24, 50}, {kMid + 44, 90}, {kMid + 48, 150});
    frontHalf.lineTo(kMid, 150);
    const QPainterPath frontPanel = mirrored(frontHalf, kMid);
    if (h.mesh) {
        // Cutting the panel out of the dome keeps the mesh dots to the sides, so they don't depend
        // on the panel's paint to hide them.
        QPainterPath sides = dome.subtracted(frontPanel);
        dots(p, sides, deepen(h.crown, 0.35), 7, 1.8, {kMid, 40});
        fill(p, frontPanel, h.front, Shade::Down, 2.5);
    }
    const QColor seam = deepen(h.crown, 0.32);
    ink(p, paired(curve({kMid, 34}, {kMid + 24, 50}, {kMid + 44, 90}, {kMid + 48, 150}), kMid),
        h.mesh ? edgeOf(h.front) : seam, 2.5);
    ink(p, paired(curve({kMid + 8, 34}, {kMid + 60, 46}, {kMid + 86, 90}, {kMid + 92, 150}), kMid), seam, 2);
    gloss(p, dome, QRectF(kMid - 80, 36, 80, 70), 0.35);
    fill(p, circle({kMid, 32}, 8), deepen(h.crown, 0.1), Shade::Round, 2);
    if (!h.mesh) {
        const QPainterPath badge = star({kMid, 98}, 26, 11, 5);
        fill(p, badge, hex(0xffffff), Shade::Flat, 0);
        ink(p, badge, deepen(h.crown, 0.2), 2);
    } else {
        const QPainterPath patch = roundRect(QRectF(kMid - 26, 82, 52, 34), 10);
        fill(p, patch, h.peak, Shade::Down, 2.5);
        // The inner frame is the patch moved in by 5 on each side: 52 by 34 becomes 42 by 24. The
        // corner radius shrinks from 10 to 7 to keep the border looking even.
        ink(p, roundRect(QRectF(kMid - 21, 87, 42, 24), 7), lift(h.peak, 0.6), 1.6);
    }
    // Cast upwards onto the dome, and painted after the badge or patch but before the peak, whose
    // fill then overlaps the dome from 136 down.
    shadow(p, dome, peak, {0, -5}, 0.3);
    fill(p, peak, h.peak);
    ink(p, curve({kMid - 112, 164}, {kMid - 70, 186}, {kMid + 70, 186}, {kMid + 112, 164}),
        deepen(h.peak, 0.3), 2, peak);
    ink(p, curve({kMid - 104, 160}, {kMid - 60, 178}, {kMid + 60, 178}, {kMid + 104, 160}),
        deepen(h.peak, 0.3), 2, peak);
    gloss(p, peak, QRectF(kMid - 90, 138, 100, 24), 0.3);
}

// ---- Knitted and fur hats ------------------------------------------------------------------------------

void beanie(QPainter& p, const QColor& wool, const QColor& stripe) {
    // The whole hat is centred on 110, left of `kMid`, so reflections and offsets here must use
    // `cx`.
    const qreal cx = 110;
    QPainterPath half({cx, 52});
    half.cubicTo({cx + 62, 52}, {cx + 92, 104}, {cx + 92, 160});
    half.lineTo(cx, 160);
    const QPainterPath dome = mirrored(half, cx);
    const QPainterPath cuff = ring(cx, 150, 98, 206, 96, 14);
    fill(p, dome, wool, Shade::Barrel);
    stripes(p, dome, stripe, 36, 15, 0, 22);
    // The edge line follows the stripes so that they can't paint over it.
    ink(p, dome, edgeOf(wool), kEdge);
    shadow(p, dome, cuff, {0, -6}, 0.25);
    fill(p, cuff, wool, Shade::Barrel);
    for (qreal x = -90; x <= 90; x += 10) {
        // Follows the cuff's curve of 14 over a half width of 98: the middle rib drops by 14, the
        // ribs at 90 by about 2.2. The lower ends use 0.98 of x because the cuff narrows from 98
        // to 96.
        const qreal s = 14 * (1 - (x / 98) * (x / 98));
        ink(p, line({cx + x, 156 + s}, {cx + x * 0.98, 202 + s}), deepen(wool, 0.22), 2.2, cuff);
    }
    const QPainterPath pom = cloud({cx, 44}, 32, 30, 16, 4);
    fill(p, pom, stripe, Shade::Round);
    gloss(p, pom, QRectF(cx - 26, 18, 30, 26), 0.6);
}

void ushanka(QPainter& p) {
    const QColor leather = hex(0x5b3b2a), fur = hex(0xc9a074);
    QPainterPath half({kMid, 36});
    half.cubicTo({kMid + 62, 36}, {kMid + 88, 70}, {kMid + 90, 130});
    half.lineTo(kMid, 130);
    const QPainterPath crown = mirrored(half, kMid);
    const QPainterPath flap = cloud({44, 168}, 30, 56, 16, 4, 90);
    const QPainterPath front = cloud({kMid, 126}, 108, 40, 28, 4.5, 90);
    // The ear flaps go first, so that the crown and the fur front painted later cover their upper
    // ends.
    fillPair(p, flap, kMid, fur, Shade::Barrel);
    fill(p, crown, leather, Shade::Barrel);
    ink(p, line({kMid, 40}, {kMid, 100}), deepen(leather, 0.35), 2.5);
    gloss(p, crown, QRectF(kMid - 70, 40, 70, 50), 0.3);
    shadow(p, crown, front, {0, -5});
    fill(p, front, fur);
    QPainterPath tufts;
    for (int i = 0; i < 26; ++i) {
        // Scatters the tufts without a random source, so the hat looks the same on each run. `i *
        // 37 % 11` jumps through 0, 4, 8, 1 and so on, giving y 108, 120.8, 133.6, 111.2 and never
        // more than 140, while x advances evenly from 34 to 219.
        const qreal x = 34 + i * 7.4, y = 108 + (i * 37 % 11) * 3.2;
        tufts.moveTo(x, y);
        tufts.lineTo(x + 4, y + 8);
    }
    ink(p, tufts, deepen(fur, 0.22), 2, front);
    gloss(p, front, QRectF(40, 92, 120, 40), 0.35);
    fill(p, ellipse({kMid, 122}, 14, 16), hex(0xe0b23a), Shade::Round, 2.4);
    fill(p, star({kMid, 122}, 9, 4, 5), hex(0xd8322f), Shade::Flat, 1.4);
}

// ---- Pointed hats --------------------------------------------------------------------------------------

void witchHat(QPainter& p) {
    const QColor felt = hex(0x3e2b5c), band = hex(0x8e44ad), buckle = hex(0xf1c232);
    // The bent tip makes the cone lopsided, so it is traced all round from its lower left corner
    // and back. The last two curves round off the base, dropping from 208 at the sides to 222 in
    // the middle.
    QPainterPath cone({kMid - 58, 208});
    cone.cubicTo({kMid - 44, 150}, {kMid - 16, 76}, {kMid + 16, 44});
    cone.cubicTo({kMid + 40, 22}, {kMid + 84, 16}, {kMid + 110, 42});
    cone.cubicTo({kMid + 76, 34}, {kMid + 42, 50}, {kMid + 34, 90});
    cone.cubicTo({kMid + 42, 140}, {kMid + 54, 180}, {kMid + 58, 208});
    cone.cubicTo({kMid + 58, 216}, {kMid + 30, 222}, {kMid, 222});
    cone.cubicTo({kMid - 30, 222}, {kMid - 58, 216}, {kMid - 58, 208});
    cone.closeSubpath();
    paintBrim(p, brim(218, 124, 20, 8, 8), felt, cone);
    fill(p, cone, felt, Shade::Barrel);
    shine(p, cone, curve({kMid - 30, 190}, {kMid - 20, 140}, {kMid - 4, 90}, {kMid + 20, 56}), 6, 0.2);
    // The ribbon takes its lower corner (58, 208) and its lowest point 222 from the cone, so the
    // two bases coincide. Its upper edge sags too, from 184 at the side to 196 on the axis.
    QPainterPath ribbonHalf({kMid, 196});
    quarter(ribbonHalf, {kMid + 52, 184}, true);
    ribbonHalf.lineTo(kMid + 58, 208);
    quarter(ribbonHalf, {kMid, 222}, false);
    fill(p, mirrored(ribbonHalf, kMid), band, Shade::Barrel);
    const QPainterPath frame = roundRect(QRectF(kMid - 16, 192, 32, 28), 4);
    const QPainterPath hole = roundRect(QRectF(kMid - 8, 199, 16, 14), 2);
    QPainterPath buckleShape = frame;
    // Adding the inner rectangle to the same path cuts a hole under QPainterPath's default
    // odd-even rule, so the ribbon shows through the buckle. Filling the two one after the other
    // would give a solid plate.
    buckleShape.addPath(hole);
    fill(p, buckleShape, buckle, Shade::Round, 2.4);
    for (QPointF at : {QPointF(kMid - 14, 150), QPointF(kMid + 20, 118), QPointF(kMid + 2, 80)})
        fill(p, star(at, 9, 3.8, 5, at.x() / 7), buckle, Shade::Flat, 1.6);
}

struct PartyHat {
    QColor cone, trim, top;
    QColor stripe;       // diagonal stripes when set
    QList<QColor> spots; // polka dots otherwise
};

void partyHat(QPainter& p, const PartyHat& h) {
    const qreal cx = 100;
    QPainterPath half({cx, 40});
    half.lineTo(cx + 74, 210);
    quarter(half, {cx, 226}, false);
    const QPainterPath cone = mirrored(half, cx);
    fill(p, cone, h.cone, Shade::Barrel);
    // An unset QColor is invalid, and that is what selects spots. `spots` may be empty only when a
    // stripe colour is set: otherwise `i % h.spots.size()` would divide by zero.
    if (h.stripe.isValid()) {
        stripes(p, cone, h.stripe, 40, 18, -28);
    } else {
        const QPointF at[] = {{cx - 4, 90},   {cx - 28, 150}, {cx + 26, 132}, {cx + 4, 190},
                              {cx + 50, 196}, {cx - 52, 200}, {cx + 14, 64}};
        // The bound must match the seven positions above. Radii run 9, 11, 13 and repeat, and the
        // colours repeat by the length of `spots`; with three colours, each colour therefore keeps
        // one size.
        for (int i = 0; i < 7; ++i)
            fill(p, circle(at[i], 9 + (i % 3) * 2), h.spots[i % h.spots.size()], Shade::Round, 0);
    }
    // Painted after either pattern, since stripes or spots near the side would otherwise cover the
    // outline.
    ink(p, cone, edgeOf(h.cone), kEdge);
    shine(p, cone, line({cx - 14, 70}, {cx - 44, 190}), 7, 0.25);
    const QPainterPath frill = ring(cx, 206, 78, 222, 78, 16);
    fill(p, frill, h.trim, Shade::Down);
    for (qreal x = -70; x <= 70; x += 10) {
        // Follows the frill's curve of 16 over a half width of 78, so the ticks at 70 drop by only
        // about 3.1 while the middle one drops by 16.
        const qreal s = 16 * (1 - (x / 78) * (x / 78));
        ink(p, line({cx + x, 210 + s}, {cx + x, 220 + s}), deepen(h.trim, 0.3), 2.2, frill);
    }
    // The same test as for the pattern picks the topping, so a striped hat gets a fluffy pom and a
    // spotted one gets a star.
    const QPainterPath pom = h.stripe.isValid() ? cloud({cx, 30}, 26, 24, 14, 4) : star({cx, 30}, 30, 13, 5);
    fill(p, pom, h.top, Shade::Round);
    gloss(p, pom, QRectF(cx - 22, 8, 24, 22), 0.6);
}

// ---- Chef, pirate, viking ------------------------------------------------------------------------------

void chefHat(QPainter& p) {
    const QColor white = hex(0xf6f7fb);
    const qreal cx = 110;
    const QPainterPath bandShape = ring(cx, 162, 72, 232, 68, 12);
    QPainterPath puff({cx - 72, 176});
    // The curves meet at sharp corners, (-76, 92), (-10, 44) and (66, 62) from `cx`, which divide
    // the puff into lobes. The three folds below start at these corners, so the creases seem to
    // grow out of the outline.
    puff.cubicTo({cx - 110, 170}, {cx - 112, 104}, {cx - 76, 92});
    puff.cubicTo({cx - 82, 50}, {cx - 40, 26}, {cx - 10, 44});
    puff.cubicTo({cx + 10, 14}, {cx + 62, 20}, {cx + 66, 62});
    puff.cubicTo({cx + 106, 66}, {cx + 114, 140}, {cx + 72, 176});
    puff.closeSubpath();
    fill(p, puff, white);
    const QColor fold = hex(0xb9bfcc);
    ink(p, curve({cx - 76, 92}, {cx - 62, 102}, {cx - 52, 122}, {cx - 48, 150}), fold, 3, puff);
    ink(p, curve({cx - 10, 44}, {cx - 2, 60}, {cx + 2, 90}, {cx + 2, 140}), fold, 3, puff);
    ink(p, curve({cx + 66, 62}, {cx + 60, 84}, {cx + 52, 110}, {cx + 48, 150}), fold, 3, puff);
    gloss(p, puff, QRectF(cx - 90, 40, 110, 70), 0.7);
    shadow(p, bandShape, puff, {0, 6}, 0.15);
    fill(p, bandShape, white, Shade::Barrel);
    for (qreal x = -60; x <= 60; x += 15) {
        // The pleats follow the band's curve of 12 over a half width of 72, and 0.95 draws their
        // lower ends inwards as the band narrows to 68: the outermost go from 60 to 57.
        const qreal s = 12 * (1 - (x / 72) * (x / 72));
        ink(p, line({cx + x, 168 + s}, {cx + x * 0.95, 230 + s}), fold, 2.5);
    }
}

void pirateHat(QPainter& p) {
    const QColor felt = hex(0x2b2b33), trim = hex(0xe2b13c), bone = hex(0xf7f3e8);
    QPainterPath crownHalf({kMid, 26});
    crownHalf.cubicTo({kMid + 50, 26}, {kMid + 76, 50}, {kMid + 80, 90});
    crownHalf.lineTo(kMid, 90);
    const QPainterPath crown = mirrored(crownHalf, kMid);
    QPainterPath half({kMid, 60});
    half.cubicTo({kMid + 40, 62}, {kMid + 80, 36}, {kMid + 126, 54});
    half.cubicTo({kMid + 116, 96}, {kMid + 84, 132}, {kMid + 40, 154});
    half.cubicTo({kMid + 22, 162}, {kMid + 10, 170}, {kMid, 182});
    const QPainterPath rim = mirrored(half, kMid);
    // The crown is a darker piece behind the turned-up rim. Its flat bottom at 90 lies inside the
    // rim, which is painted over it.
    fill(p, crown, deepen(felt, 0.2), Shade::Barrel);
    shadow(p, crown, rim, {0, -5});
    fill(p, rim, felt);
    QPainterPath edgeHalf({kMid, 66});
    // The rim's upper edge moved down by about 6, so the gold line runs just inside the felt. It
    // needs to change along with the first curve of `half`.
    edgeHalf.cubicTo({kMid + 40, 68}, {kMid + 80, 42}, {kMid + 120, 58});
    ink(p, paired(edgeHalf, kMid), trim, 6);
    gloss(p, rim, QRectF(kMid - 110, 50, 100, 50), 0.25);
    // skull and crossbones
    const QPointF c(kMid, 108);
    // Paints one bone for each direction of tilt. The skull follows later and covers the place
    // where they cross.
    for (int sign : {-1, 1}) {
        const QPainterPath bone1 =
            turned(roundRect(QRectF(c.x() - 40, c.y() + 14, 80, 9), 4.5), {c.x(), c.y() + 18}, sign * 28);
        fill(p, bone1, bone, Shade::Flat, 2.2);
        for (int end : {-1, 1}) {
            // 0.883 and 0.469 are the cosine and sine of the 28 degrees the bone is turned by, so
            // the knobs land 38 along its axis, just short of its half length of 40. With both
            // signs 1 the knob is at about (161.6, 143.8). A new angle needs new factors.
            const QPointF knob = c + QPointF(0, 18) + QPointF(end * 38 * 0.883, end * sign * 38 * 0.469);
            // The circle sits 3 to one side of the knob's centre, and the reflection about
            // `knob.x()` adds one 3 to the other side, giving the bone end its two lobes.
            fill(p, paired(circle(knob + QPointF(sign * end * 3, -5), 5.5), knob.x()), bone, Shade::Flat, 2);
        }
    }
    QPainterPath skull({c.x(), c.y() - 26});
    skull.cubicTo({c.x() + 16, c.y() - 26}, {c.x() + 24, c.y() - 14}, {c.x() + 22, c.y()});
    skull.cubicTo({c.x() + 20, c.y() + 8}, {c.x() + 14, c.y() + 10}, {c.x() + 12, c.y() + 18});
    skull.lineTo(c.x(), c.y() + 20);
    const QPainterPath head = mirrored(skull, c.x());
    fill(p, head, bone, Shade::Flat, 2.2);
    // Eyes and nose are painted in the felt colour, so they read as holes through the bone.
    fill(p, paired(ellipse(c + QPointF(-9, -4), 6, 7), c.x()), felt, Shade::Flat, 0);
    fill(p, polygon({c + QPointF(0, 4), c + QPointF(3, 10), c + QPointF(-3, 10)}), felt, Shade::Flat, 0);
}

void vikingHelmet(QPainter& p) {
    const QColor steel = hex(0x9ea8b3), horn = hex(0xf1e4c3), bronze = hex(0xc08a3e);
    QPainterPath half({kMid, 44});
    half.cubicTo({kMid + 60, 44}, {kMid + 86, 92}, {kMid + 86, 150});
    half.lineTo(kMid + 86, 160);
    quarter(half, {kMid, 172}, false);
    const QPainterPath dome = mirrored(half, kMid);
    const QPainterPath hornR =
        taper({kMid + 64, 112}, {kMid + 116, 108}, {kMid + 126, 60}, {kMid + 108, 12}, 40, 6, 6);
    const QPainterPath horns = paired(hornR, kMid);
    // The horns come first: their roots start 64 from the axis, inside the dome's half width of
    // 86, and the dome painted later hides them.
    fillPair(p, hornR, kMid, horn, Shade::Barrel);
    QPainterPath rings;
    for (qreal t : {0.3, 0.5, 0.7}) {
        // `a` and `b` are points near the two sides of the right horn, moving up as `t` grows. At
        // 0.3 they are (98, 82) and (125.2, 71) measured in x from the axis, and the curve between
        // them bows slightly down so that the ring looks round.
        const QPointF a(kMid + 92 + t * 20, 118 - t * 120), b(kMid + 124 + t * 4, 104 - t * 110);
        rings.moveTo(a);
        rings.quadTo((a + b) / 2 + QPointF(2, 6), b);
    }
    ink(p, paired(rings, kMid), deepen(horn, 0.3), 2.2, horns);
    shine(p, horns,
          paired(curve({kMid + 80, 104}, {kMid + 104, 98}, {kMid + 112, 70}, {kMid + 106, 30}), kMid), 4,
          0.5);
    fill(p, dome, steel, Shade::Barrel);
    gloss(p, dome, QRectF(kMid - 66, 50, 60, 60), 0.55);
    // The strip starts at 40, above the dome's top at 44. Intersecting it with the dome trims the
    // excess so that its top follows the metal.
    const QPainterPath ridge = roundRect(QRectF(kMid - 11, 40, 22, 120), 8).intersected(dome);
    fill(p, ridge, bronze, Shade::Barrel, 2.4);
    const QPainterPath rim = ring(kMid, 136, 86.5, 172, 86, 12);
    fill(p, rim, bronze, Shade::Barrel);
    for (qreal x = -72; x <= 72; x += 24) {
        // Same curve as the rim, 12 over a half width of 86, added to 154, the middle between its
        // edges at 136 and 172. The seven rivets drop by 12 in the middle and about 3.6 at the
        // ends.
        const qreal s = 12 * (1 - (x / 86) * (x / 86));
        fill(p, circle({kMid + x, 154 + s}, 5), lift(bronze, 0.3), Shade::Round, 1.8);
    }
}

// ---- Summer hats ---------------------------------------------------------------------------------------

void sombrero(QPainter& p) {
    const QColor straw = hex(0xe9c46a), red = hex(0xd62828), green = hex(0x2a9d8f);
    QPainterPath rimHalf({kMid, 124});
    rimHalf.cubicTo({kMid + 70, 124}, {kMid + 118, 116}, {kMid + 126, 92});
    rimHalf.cubicTo({kMid + 134, 126}, {kMid + 104, 166}, {kMid, 170});
    const QPainterPath rim = mirrored(rimHalf, kMid);
    QPainterPath crownHalf({kMid, 22});
    crownHalf.cubicTo({kMid + 30, 22}, {kMid + 44, 60}, {kMid + 48, 132});
    quarter(crownHalf, {kMid, 144}, false);
    const QPainterPath crown = mirrored(crownHalf, kMid);
    paintBrim(p, rim, straw, crown);
    QPainterPath trimHalf({kMid, 160});
    trimHalf.cubicTo({kMid + 80, 158}, {kMid + 118, 130}, {kMid + 124, 104});
    // `band` turns the open line into a strip 9 wide that can be filled and outlined like any
    // other shape.
    const QPainterPath trim = band(paired(trimHalf, kMid), 9);
    fill(p, trim, red, Shade::Flat, 2);
    fill(p, crown, straw, Shade::Barrel);
    const QPainterPath deco = ring(kMid, 104, 46, 130, 48, 11);
    fill(p, deco, green, Shade::Barrel, 2.4);
    QPainterPath zig;
    for (int i = 0; i <= 12; ++i) {
        const qreal x = kMid - 48 + i * 8;
        // Lowers the zigzag with the green band, by 11 on the axis and 0 at its ends, 48 away. Odd
        // points take 109 and even ones 125, so point 1 is at about 112.4 and point 6, on the
        // axis, at 136.
        const qreal s = 11 * (1 - ((x - kMid) / 48) * ((x - kMid) / 48));
        // The first point has to be a move: a line added to an empty QPainterPath would start from
        // (0, 0).
        if (i == 0)
            zig.moveTo(x, 117 + s);
        else
            zig.lineTo(x, (i % 2 ? 109 : 125) + s);
    }
    ink(p, zig, hex(0xfff3c4), 3.2, deco);
    ink(p, paired(curve({kMid - 20, 30}, {kMid - 30, 50}, {kMid - 40, 80}, {kMid - 44, 100}), kMid),
        deepen(straw, 0.2), 2, crown);
    for (qreal x : {-110.0, -80.0, 80.0, 110.0}) {
        // Hangs the outer pompoms higher, since the brim rises towards its tips: y is 111 at 110
        // from the axis and 120 at 80. The string ends at y + 13, exactly the top of a ball of
        // radius 7 centred at y + 20.
        const qreal y = 144 - qAbs(x) * 0.3;
        fill(p, circle({kMid + x, y + 20}, 7), x < 0 ? green : red, Shade::Round, 2);
        ink(p, line({kMid + x, y + 4}, {kMid + x, y + 13}), red, 2);
    }
}

void sunHat(QPainter& p) {
    const QColor straw = hex(0xf1d9a0), ribbon = hex(0xef7fa6), petal = hex(0xffffff);
    QPainterPath rimHalf({kMid, 96});
    rimHalf.cubicTo({kMid + 80, 96}, {kMid + 126, 108}, {kMid + 126, 132});
    rimHalf.cubicTo({kMid + 126, 150}, {kMid + 104, 166}, {kMid + 80, 170});
    rimHalf.cubicTo({kMid + 50, 176}, {kMid + 30, 184}, {kMid, 184});
    const QPainterPath rim = mirrored(rimHalf, kMid);
    QPainterPath crownHalf({kMid, 40});
    crownHalf.cubicTo({kMid + 46, 40}, {kMid + 62, 76}, {kMid + 62, 126});
    quarter(crownHalf, {kMid, 140}, false);
    const QPainterPath crown = mirrored(crownHalf, kMid);
    paintBrim(p, rim, straw, crown);
    const QColor weave = deepen(straw, 0.16);
    for (int i = 1; i <= 4; ++i) {
        // Each ring of the weave widens the crown's half width of 62 by another 16%, from about 72
        // to 102, and also sits lower and dips deeper, which makes the brim seem to spread towards
        // the viewer. They precede the crown so that it covers their inner parts.
        const qreal k = 1 + i * 0.16, y = 128 + i * 3, dip = 140 + i * 8;
        ink(p, curve({kMid - 62 * k, y}, {kMid - 50 * k, dip}, {kMid + 50 * k, dip}, {kMid + 62 * k, y}),
            weave, 2, rim);
    }
    fill(p, crown, straw, Shade::Barrel);
    // Five lines, at 56, 68, 80, 92 and 104, stopping short of the ribbon that starts at 108. They
    // are drawn wider than the crown, whose path is passed along to bound them.
    for (qreal y = 56; y < 110; y += 12)
        ink(p, line({kMid - 70, y}, {kMid + 70, y}), weave, 2, crown);
    const QPainterPath tie = ring(kMid, 108, 62, 130, 62, 12);
    fill(p, tie, ribbon, Shade::Barrel);
    const QPointF knot(kMid + 44, 128);
    // Adding two QPainterPaths gives their union, so the ribbon ends are filled as one piece with
    // no line between them at the knot.
    const QPainterPath tails =
        taper(knot, knot + QPointF(10, 20), knot + QPointF(24, 30), knot + QPointF(30, 50), 12, 10) +
        taper(knot, knot + QPointF(2, 20), knot + QPointF(-4, 36), knot + QPointF(2, 54), 12, 10);
    fill(p, tails, ribbon);
    // A petal centred 16 above the knot is turned about it in five steps of 72 degrees. The yellow
    // centre comes last and covers the inner ends.
    for (int i = 0; i < 5; ++i)
        fill(p, turned(ellipse(knot + QPointF(0, -16), 9, 15), knot, i * 72), petal, Shade::Round, 2.2);
    fill(p, circle(knot, 8), hex(0xf7c948), Shade::Round, 2.2);
}

// ---- Crowns and tiara ----------------------------------------------------------------------------------

void kingCrown(QPainter& p) {
    const QColor gold = hex(0xf4b731), ruby = hex(0xe0245e), sapphire = hex(0x2f6fde),
                 emerald = hex(0x1faa6b);
    QPainterPath half({kMid, 36});
    // The outline alternates between valleys and points. Reflection turns the points at 0, 62 and
    // 114 from the axis into five.
    half.quadTo({kMid + 10, 80}, {kMid + 26, 108});
    half.quadTo({kMid + 44, 72}, {kMid + 62, 46});
    half.quadTo({kMid + 72, 84}, {kMid + 84, 112});
    half.quadTo({kMid + 100, 82}, {kMid + 114, 54});
    half.lineTo(kMid + 102, 164);
    quarter(half, {kMid, 178}, false);
    const QPainterPath body = mirrored(half, kMid);
    QPainterPath cushionHalf({kMid, 64});
    cushionHalf.cubicTo({kMid + 50, 64}, {kMid + 100, 84}, {kMid + 104, 130});
    cushionHalf.lineTo(kMid, 130);
    const QPainterPath cushion = mirrored(cushionHalf, kMid);
    // The cushion is painted before the gold so that it shows only between the points. Its flat
    // lower edge at 130 lies behind the body.
    fill(p, cushion, hex(0xb3203c), Shade::Down);
    dots(p, cushion, QColor(255, 255, 255, 60), 16, 1.6, {kMid, 80});
    fill(p, body, gold, Shade::Barrel);
    gloss(p, body, QRectF(kMid - 90, 50, 70, 80), 0.45);
    // 105.5 is the width of the body at this height: its side runs from 114 at y 54 to 102 at y
    // 164, which gives 114 - 12 * 78 / 110 at y 132. The rim therefore lies flush with the sides.
    const QPainterPath rim = ring(kMid, 132, 105.5, 164, 102, 14);
    fill(p, rim, gold, Shade::Barrel);
    const QColor pearl = hex(0xfffaf0);
    fill(p, circle({kMid, 30}, 10), pearl, Shade::Round, 2.2);
    // The pearls are centred 6 above the points of the outline, 40 over 46 and 48 over 54, so they
    // appear to rest on them. The middle one, 30 over 36, is painted on its own because it has no
    // twin.
    for (QPointF tip : {QPointF(kMid + 62, 40), QPointF(kMid + 114, 48)})
        fillPair(p, circle(tip, 10), kMid, pearl, Shade::Round, 2.2);
    // These paths are used again for the highlights at the end. The blue stones are filled from a
    // second copy of the same ellipse, so both copies must be changed together.
    const QPainterPath gems[] = {ellipse({kMid, 154}, 14, 11),
                                 paired(ellipse({kMid - 52, 150}, 11, 9), kMid)};
    fill(p, gems[0], ruby, Shade::Round, 2.4);
    fillPair(p, ellipse({kMid - 52, 150}, 11, 9), kMid, sapphire, Shade::Round, 2.4);
    fill(p, paired(star({kMid - 88, 142}, 7, 3, 4), kMid), emerald, Shade::Flat, 1.6);
    fillPair(p, polygon({{kMid - 26, 100}, {kMid - 18, 112}, {kMid - 26, 124}, {kMid - 34, 112}}), kMid,
             emerald, Shade::Round, 2);
    fill(p, polygon({{kMid, 84}, {kMid + 10, 100}, {kMid, 116}, {kMid - 10, 100}}), ruby, Shade::Round, 2);
    for (const QPainterPath& g : gems)
        gloss(p, g, g.boundingRect().adjusted(2, 1, -8, -6), 0.8);
}

void imperialCrown(QPainter& p) {
    const QColor gold = hex(0xf2b632), velvet = hex(0xb0203a), ermine = hex(0xfbfbf7), pearl = hex(0xfdf6ec);
    const qreal cx = 110;
    QPainterPath half({cx, 66});
    half.cubicTo({cx + 60, 66}, {cx + 88, 112}, {cx + 88, 176});
    half.lineTo(cx, 176);
    const QPainterPath cap = mirrored(half, cx);
    fill(p, cap, velvet, Shade::Barrel);
    gloss(p, cap, QRectF(cx - 70, 70, 60, 50), 0.3);
    QPainterPath arches;
    arches.moveTo(cx, 70);
    arches.lineTo(cx, 176);
    // Kept as a separate curve because the pearls are placed along it later. It runs from the base
    // up to the top, so a larger fraction means a higher pearl.
    const QPainterPath side = curve({cx - 82, 176}, {cx - 80, 110}, {cx - 40, 72}, {cx, 66});
    arches.addPath(paired(side, cx));
    const QPainterPath metal = band(arches, 14);
    fill(p, metal, gold, Shade::Down, 2.4);
    for (qreal t : {0.2, 0.45, 0.7}) {
        // The fraction is measured along the curve's length, which keeps the pearls on the middle
        // of the side arch. The straight middle arch needs only a subtraction: 0.2, 0.45 and 0.7
        // give y 156, 131 and 106.
        const QPointF at = side.pointAtPercent(t);
        fillPair(p, circle(at, 4.5), cx, pearl, Shade::Round, 1.6);
        fill(p, circle({cx, 176 - t * 100}, 4.5), pearl, Shade::Round, 1.6);
    }
    const QPainterPath orb = circle({cx, 50}, 16);
    fill(p, orb, gold, Shade::Round);
    ink(p, curve({cx - 16, 50}, {cx - 8, 56}, {cx + 8, 56}, {cx + 16, 50}), edgeOf(gold), 2.4);
    // Uniting the two bars gives the cross a single outline, with no lines across its middle. Its
    // foot at 36 reaches 2 into the orb, whose top is at 34, so the two touch.
    const QPainterPath cross =
        roundRect(QRectF(cx - 5, 6, 10, 30), 3).united(roundRect(QRectF(cx - 13, 12, 26, 9), 3));
    fill(p, cross, gold, Shade::Down, 2.4);
    gloss(p, orb, QRectF(cx - 13, 37, 14, 12), 0.8);
    const QPainterPath fur = ring(cx, 164, 96, 212, 94, 14);
    fill(p, fur, ermine, Shade::Barrel);
    for (qreal x = -78; x <= 78; x += 26) {
        // Follows the fur's curve of 14 over a half width of 96. The black tails, each placed from
        // `at`, drop by 14 in the middle and by about 4.8 at 78.
        const qreal s = 14 * (1 - (x / 96) * (x / 96));
        const QPointF at(cx + x, 186 + s);
        fill(p, polygon({at + QPointF(0, -7), at + QPointF(4, 5), at + QPointF(-4, 5)}), hex(0x222222),
             Shade::Flat, 0);
    }
    const QPainterPath jewel = ellipse({cx, 144}, 11, 14);
    fill(p, jewel, hex(0x2f6fde), Shade::Round, 2.4);
    gloss(p, jewel, QRectF(cx - 9, 132, 9, 10), 0.9);
}

void tiara(QPainter& p) {
    const QColor silver = hex(0xdfe5ee), pink = hex(0xf06ba8), diamond = hex(0xe8fbff);
    QPainterPath half({kMid, 14});
    half.cubicTo({kMid + 14, 30}, {kMid + 20, 56}, {kMid + 26, 74});
    half.cubicTo({kMid + 34, 58}, {kMid + 44, 50}, {kMid + 54, 46});
    half.cubicTo({kMid + 60, 62}, {kMid + 66, 80}, {kMid + 74, 90});
    half.cubicTo({kMid + 82, 80}, {kMid + 90, 76}, {kMid + 98, 74});
    half.cubicTo({kMid + 102, 90}, {kMid + 108, 102}, {kMid + 120, 112});
    half.lineTo(kMid + 118, 126);
    half.cubicTo({kMid + 90, 134}, {kMid + 40, 140}, {kMid, 140});
    const QPainterPath body = mirrored(half, kMid);
    fill(p, body, silver, Shade::Down);
    QPainterPath scroll;
    scroll.addPath(curve({kMid - 100, 116}, {kMid - 60, 124}, {kMid + 60, 124}, {kMid + 100, 116}));
    scroll.addPath(paired(curve({kMid - 16, 104}, {kMid - 30, 96}, {kMid - 44, 84}, {kMid - 52, 62}), kMid));
    ink(p, scroll, deepen(silver, 0.25), 2.2, body);
    gloss(p, body, QRectF(kMid - 110, 60, 120, 50), 0.5);
    for (QPointF at : {QPointF(kMid - 54, 70), QPointF(kMid - 96, 94)}) {
        fillPair(p, circle(at, 7), kMid, diamond, Shade::Round, 2);
    }
    // Nine steps of 22, of which the middle one is skipped, leaving four stones on either side.
    for (qreal x = -88; x <= 88; x += 22) {
        if (qAbs(x) < 1) continue;
        // The row rises towards the sides like the lower edge of the tiara: y is 130 - 8 * (x /
        // 88)^2, so about 129.5 at 22 from the axis and 122 at 88.
        fill(p, circle({kMid + x, 130 - (x / 88) * (x / 88) * 8}, 4.5), diamond, Shade::Round, 1.6);
    }
    QPainterPath drop({kMid, 46});
    drop.cubicTo({kMid + 8, 60}, {kMid + 18, 74}, {kMid + 18, 88});
    drop.cubicTo({kMid + 18, 100}, {kMid + 10, 108}, {kMid, 108});
    const QPainterPath gem = mirrored(drop, kMid);
    fill(p, gem, pink, Shade::Round, 2.4);
    gloss(p, gem, QRectF(kMid - 14, 64, 14, 22), 0.9);
    fill(p, star({kMid, 22}, 9, 3.5, 4), diamond, Shade::Flat, 1.6);
    // The sparkles are placed singly, without twins, so they break the symmetry. An inner radius
    // of 1.6 against 8 makes their rays thin.
    for (QPointF at : {QPointF(kMid - 70, 64), QPointF(kMid + 40, 56), QPointF(kMid + 96, 104)})
        fill(p, star(at, 8, 1.6, 4), QColor(255, 255, 255, 230), Shade::Flat, 0);
}

// ---- Mortarboard and fez -------------------------------------------------------------------------------

void mortarboard(QPainter& p) {
    const QColor black = hex(0x25262e), gold = hex(0xf2b632);
    const QPainterPath skull = ring(kMid, 92, 72, 160, 66, 18);
    fill(p, skull, black, Shade::Barrel);
    const QPainterPath board = polygon({{kMid, 22}, {kMid + 126, 66}, {kMid, 112}, {kMid - 126, 66}});
    // The thickness of the board, below its two front sides. It reuses the board's three front
    // corners so that no gap opens, and is 8 high at the sides and 9 in the middle. Moving a
    // corner means changing both polygons.
    const QPainterPath edge = polygon(
        {{kMid - 126, 66}, {kMid, 112}, {kMid + 126, 66}, {kMid + 126, 74}, {kMid, 121}, {kMid - 126, 74}});
    fill(p, edge, deepen(black, 0.1), Shade::Flat);
    fill(p, board, lift(black, 0.12), Shade::Down);
    gloss(p, board, QRectF(kMid - 90, 30, 110, 50), 0.25);
    const QPainterPath cord = curve({kMid, 66}, {kMid + 40, 70}, {kMid + 80, 78}, {kMid + 96, 84});
    ink(p, cord, gold, 4);
    // Starts where the first cord ends, at the rim of the board, and drops to the point where the
    // tassel is tied. Both joints rely on repeated coordinates.
    ink(p, curve({kMid + 96, 84}, {kMid + 98, 110}, {kMid + 97, 124}, {kMid + 98, 140}), gold, 4);
    tassel(p, {kMid + 98, 140}, gold);
    // Painted last so that it covers the start of the cord.
    fill(p, circle({kMid, 66}, 7), gold, Shade::Round, 2.2);
}

void fez(QPainter& p) {
    const QColor red = hex(0xc62634), black = hex(0x1f1f24);
    const qreal cx = 96;
    const QPainterPath body = drum(cx, 56, 56, 196, 74, 14);
    fill(p, body, red, Shade::Barrel);
    // Matches the top of the body in centre, half width and curve, so it reads as its lid. The
    // cord is painted after it because it lies across the lid.
    fill(p, ellipse({cx, 56}, 56, 14), lift(red, 0.1), Shade::Flat);
    gloss(p, body, QRectF(cx - 66, 80, 50, 100), 0.3);
    const QPainterPath cord = curve({cx, 56}, {cx + 40, 56}, {cx + 60, 70}, {cx + 66, 110});
    ink(p, cord, black, 4);
    tassel(p, {cx + 66, 110}, black);
    fill(p, ellipse({cx, 56}, 7, 4), black, Shade::Flat, 1.6);
}

} // namespace

std::vector<Entry> hats() {
    // A local that the callbacks outlive, so the lambdas using it capture by value; a reference
    // would dangle once this function returns.
    const QColor black = hex(0x2a2a30);
    return {
        {"hats_01",
         [=](QPainter& p) {
             // The braces fill the struct in the order its fields are declared, so swapping two
             // colours would compile without a complaint.
             topHat(p, {black, hex(0xc0392b), 26, 4});
         }},
        {"hats_02",
         [](QPainter& p) {
             topHat(p, {hex(0x8d8f99), hex(0x2a2a30), 64, 10});
         }},
        {"hats_03", [=](QPainter& p) { bowler(p, black, hex(0x4a2c2a)); }},
        {"hats_04", jester},
        {"hats_05",
         [](QPainter& p) {
             cowboy(p, {hex(0x8b5a2b), hex(0x3b2414), false});
         }},
        {"hats_06",
         [](QPainter& p) {
             cowboy(p, {hex(0xd8b782), hex(0x5b3a1e), true});
         }},
        {"hats_07", [](QPainter& p) { beret(p, hex(0xd1263a)); }},
        {"hats_08", [](QPainter& p) { flatCap(p, hex(0x8a735c)); }},
        {"hats_09",
         [](QPainter& p) {
             fedora(p, {hex(0x6f737d), hex(0x24252b), 124, false});
         }},
        {"hats_10",
         [](QPainter& p) {
             fedora(p, {hex(0xc8a878), hex(0x6b3e26), 104, true});
         }},
        {"hats_11",
         [](QPainter& p) {
             // The order is crown, peak, front, mesh. With mesh off the third colour goes unread.
             cap(p, {hex(0xd62f2f), hex(0xb22222), hex(0xd62f2f), false});
         }},
        {"hats_12",
         [](QPainter& p) {
             cap(p, {hex(0x2d6cdf), hex(0x1f4fa8), hex(0xf7f7f2), true});
         }},
        {"hats_13", [](QPainter& p) { beanie(p, hex(0xd8343f), hex(0xf8f4ee)); }},
        {"hats_14", ushanka},
        {"hats_15", witchHat},
        {"hats_16", sombrero},
        {"hats_17", kingCrown},
        {"hats_18", imperialCrown},
        {"hats_19",
         [](QPainter& p) {
             // The empty list is allowed because the stripe colour is set.
             partyHat(p, {hex(0x3d8bfd), hex(0xf7c948), hex(0xff5d8f), hex(0xffd84d), {}});
         }},
        {"hats_20",
         [](QPainter& p) {
             // The empty QColor stands in the stripe's place and switches to spots, so the list
             // after it must have at least one colour.
             partyHat(p, {hex(0xff6fae),
                          hex(0x7b5cff),
                          hex(0xffd23f),
                          QColor(),
                          {hex(0xffe45e), hex(0x5ce1e6), hex(0xffffff)}});
         }},
        {"hats_21", chefHat},
        {"hats_22", pirateHat},
        {"hats_23", vikingHelmet},
        {"hats_24", sunHat},
        {"hats_25", tiara},
        {"hats_26", mortarboard},
        {"hats_27", fez},
    };
}

} // namespace drawn
