/*
 * Draws hair stickers and publishes them as a list of names paired with painting callbacks. A
 * style usually builds half an outline from the crown round to the hairline, mirrors it, adds a
 * path of strand lines and gives both to the shared hair painter; curly styles spread small arcs
 * over the shape instead. Tails and buns are painted before the hair on the head, and ties and
 * pins after it, so that the joins are hidden. The scattered detail comes from a fixed seed and no
 * state is kept, so a drawing repeats exactly from run to run.
 */
#include "DrawnKit.h"

#include <QPainter>
#include <QtMath>

namespace drawn {
namespace {

// The axis of the head. Outlines are written as kMid plus an offset, and the other side is the
// same offset subtracted.
constexpr qreal kMid = 128;

// Points spread evenly but not in rows over `area`, the same every run.
QList<QPointF> scatter(const QPainterPath& area, qreal step, quint32 seed) {
    // Walks a grid over the bounds of the area and puts at most one point in each cell. The step
    // must be positive, or the loops would not end. An empty area yields no points.
    QList<QPointF> points;
    const QRectF r = area.boundingRect();
    for (qreal y = r.top(); y < r.bottom(); y += step)
        for (qreal x = r.left(); x < r.right(); x += step) {
            // Unsigned arithmetic wraps at 32 bits, so the sequence is well defined and the same
            // for the same seed. It advances for rejected cells too, so the points depend on the
            // bounds, step and seed, while the shape just filters them.
            seed = seed * 1664525u + 1013904223u;
            // Takes two numbers from 0 to 999 out of different bits and scales them to less than
            // one step. With a step of 17, a draw of 500 moves the point by 8.5 from the cell's
            // corner.
            const QPointF at(x + (seed >> 8) % 1000 / 1000.0 * step, y + (seed >> 18) % 1000 / 1000.0 * step);
            if (area.contains(at)) points << at;
        }
    return points;
}

// ---- Round volume --------------------------------------------------------------------------------------

void afro(QPainter& p, const QColor& color) {
    const QPainterPath outer = cloud({kMid, 118}, 116, 106, 24, 7, 90);
    // Cuts the opening for the face, from x 62 to 194 and upward to y 96. Since scatter() tests
    // against this shape, no curl starts inside it.
    const QPainterPath shape = outer.subtracted(ellipse({kMid, 184}, 66, 88));
    fill(p, shape, color);
    QPainterPath curls;
    for (const QPointF& at : scatter(shape, 17, 7)) {
        curls.moveTo(at + QPointF(-5, 2));
        curls.cubicTo(at + QPointF(-5, -6), at + QPointF(5, -6), at + QPointF(5, 2));
    }
    ink(p, curls, deepen(color, 0.35), 2.2, shape);
    QPainterPath lights;
    for (const QPointF& at : scatter(shape, 26, 3)) {
        // Keeps highlights to the upper left, where the gloss lies too. The different step and
        // seed keep them from tracing the dark curls.
        if (at.y() > 120 || at.x() > 170) continue;
        lights.moveTo(at + QPointF(-4, 0));
        lights.quadTo(at + QPointF(0, -5), at + QPointF(4, 0));
    }
    ink(p, lights, lift(color, 0.3), 2, shape);
    gloss(p, shape, QRectF(34, 20, 120, 80), 0.28);
}

void clownWig(QPainter& p) {
    struct Puff {
        QPointF at;
        qreal r;
        unsigned color;
    };
    // The first four describe the left side, from the bottom up, and are paired; the last sits on
    // the axis at the crown and overlaps its neighbours.
    const Puff puffs[] = {
        {{48, 192}, 32, 0x3d7bf7}, {{42, 148}, 34, 0xf0353d},  {{54, 106}, 36, 0xffc93c},
        {{84, 76}, 32, 0xff8a2a},  {{kMid, 58}, 34, 0x2fbf71},
    };
    for (const Puff& puff : puffs) {
        const QPainterPath ball = cloud(puff.at, puff.r, puff.r * 0.95, 11, 4.5, 40);
        // The exact comparison works because the crown entry is written with kMid itself. A centre
        // merely close to it would be paired with a near copy of itself.
        const bool single = puff.at.x() == kMid;
        const QPainterPath both = single ? ball : paired(ball, kMid);
        if (single)
            fill(p, ball, hex(puff.color), Shade::Round);
        else
            fillPair(p, ball, kMid, hex(puff.color), Shade::Round);
        QPainterPath fluff;
        // The colour value doubles as the seed, which gives puffs of different colours different
        // fluff. The points are scattered over both balls at once, so the sides aren't mirror
        // images.
        for (const QPointF& at : scatter(both, 13, puff.color)) {
            fluff.moveTo(at);
            fluff.quadTo(at + QPointF(3, -4), at + QPointF(6, 0));
        }
        ink(p, fluff, deepen(hex(puff.color), 0.25), 1.8, both);
        gloss(p, both, QRectF(puff.at - QPointF(puff.r * 0.8, puff.r * 0.8), QSizeF(puff.r, puff.r)), 0.5);
        // Unlike the fluff, this highlight is reflected: for the puff at 48 with radius 32 the
        // left one covers 22.4 to 54.4 and this one 201.6 to 233.6.
        if (!single)
            gloss(p, both,
                  QRectF(QPointF(2 * kMid - puff.at.x(), puff.at.y()) - QPointF(puff.r * 0.2, puff.r * 0.8),
                         QSizeF(puff.r, puff.r)),
                  0.5);
    }
}

// ---- Cut and straight ----------------------------------------------------------------------------------

struct Straight {
    // Used for the strands and for the swept layer as well, so the two layers of the cut match.
    QColor color;
    qreal length; // where the ends fall
    qreal fringe; // the fringe's lower edge
    bool swept;   // a fringe combed over to one side
};

void straightCut(QPainter& p, const Straight& h) {
    // The outline runs from the crown down the outside to the ends, back up the inside, and along
    // the fringe to the axis. A length of 206 turns the outer edge at 192 and starts the inner one
    // at 184; the length must stay well below the fringe or the edges would cross.
    const qreal end = h.length;
    QPainterPath half({kMid, 20});
    half.cubicTo({kMid + 58, 20}, {kMid + 98, 58}, {kMid + 100, 124});
    half.lineTo(kMid + 104, end - 14);
    half.cubicTo({kMid + 104, end - 2}, {kMid + 96, end + 2}, {kMid + 84, end});
    half.lineTo(kMid + 70, end - 2);
    half.cubicTo({kMid + 62, end - 4}, {kMid + 58, end - 12}, {kMid + 58, end - 22});
    half.cubicTo({kMid + 60, 160}, {kMid + 62, h.fringe + 12}, {kMid + 56, h.fringe - 4});
    half.cubicTo({kMid + 40, h.fringe}, {kMid + 20, h.fringe + 2}, {kMid, h.fringe + 2});
    const QPainterPath shape = mirrored(half, kMid);
    QPainterPath strands;
    // Strand lines are made for both sides by flipping the sign of the offset. The long ones stop
    // 10 units above the ends and the short ones 8 above the fringe, which keeps them inside the
    // shape.
    for (int side : {-1, 1}) {
        for (qreal x : {70.0, 84.0, 96.0}) {
            strands.moveTo(kMid + side * (x - 40), 40);
            strands.cubicTo(kMid + side * x, 70, kMid + side * (x + 4), 120, kMid + side * (x + 6), end - 10);
        }
        for (qreal x = 10; x < 60; x += 14) {
            strands.moveTo(kMid + side * x, 56);
            strands.lineTo(kMid + side * (x + 2), h.fringe - 8);
        }
    }
    hair(p, shape, h.color, strands,
         curve({kMid - 70, 62}, {kMid - 40, 40}, {kMid + 40, 40}, {kMid + 70, 62}));
    // The combed fringe is a second shape over the finished cut, so it gets its own strands and
    // highlight.
    if (!h.swept) return;
    QPainterPath sweep({kMid - 40, 36});
    sweep.cubicTo({kMid + 10, 40}, {kMid + 50, 60}, {kMid + 64, 120});
    sweep.cubicTo({kMid + 66, 136}, {kMid + 62, 146}, {kMid + 56, 150});
    sweep.cubicTo({kMid + 46, 120}, {kMid + 20, h.fringe + 2}, {kMid - 20, h.fringe - 10});
    sweep.cubicTo({kMid - 40, h.fringe - 16}, {kMid - 56, h.fringe - 12}, {kMid - 62, h.fringe - 6});
    sweep.cubicTo({kMid - 62, 60}, {kMid - 54, 40}, {kMid - 40, 36});
    sweep.closeSubpath();
    QPainterPath combed;
    // The fraction slides a line across the sweep: 0.2 ends at (176.4, 144) and 0.7 at (172.4,
    // 129), so the lines fan out without crossing the outline's shape.
    for (qreal k : {0.2, 0.45, 0.7}) {
        combed.moveTo(kMid - 40 + k * 10, 40);
        combed.cubicTo(kMid + k * 20, 50 + k * 20, kMid + 30 + k * 10, 80 + k * 20, kMid + 50 - k * 8,
                       150 - k * 30);
    }
    hair(p, sweep, h.color, combed,
         curve({kMid - 40, 56}, {kMid - 10, 50}, {kMid + 20, 60}, {kMid + 40, 80}));
}

void longWavy(QPainter& p, const QColor& color) {
    // Down the outside in waves to y 254, then up the inside to the hairline at y 52.
    QPainterPath half({kMid, 22});
    half.cubicTo({kMid + 62, 22}, {kMid + 102, 64}, {kMid + 100, 128});
    half.cubicTo({kMid + 98, 160}, {kMid + 118, 176}, {kMid + 112, 206});
    half.cubicTo({kMid + 108, 228}, {kMid + 122, 238}, {kMid + 110, 254});
    half.cubicTo({kMid + 92, 256}, {kMid + 78, 246}, {kMid + 76, 232});
    half.cubicTo({kMid + 72, 214}, {kMid + 82, 200}, {kMid + 72, 180});
    half.cubicTo({kMid + 62, 160}, {kMid + 66, 110}, {kMid + 48, 84});
    half.cubicTo({kMid + 36, 66}, {kMid + 18, 56}, {kMid, 52});
    const QPainterPath shape = mirrored(half, kMid);
    QPainterPath waves;
    for (int side : {-1, 1})
        for (qreal dx : {0.0, 12.0, 24.0}) {
            // Mirrors by side and adds half of dx to the offset. Together with the shrinking
            // factors below, this spreads the three strands from 10 to 46 at the crown but just
            // from 90 to 106.8 at the tips.
            const auto at = [&](qreal x, qreal y) { return QPointF(kMid + side * (x + dx * 0.5), y); };
            waves.moveTo(at(10 + dx, 34 + dx * 0.6));
            waves.cubicTo(at(50 + dx, 40), at(74 + dx * 0.6, 80), at(74 + dx * 0.6, 128));
            waves.cubicTo(at(74 + dx * 0.6, 160), at(94 + dx * 0.4, 176), at(88 + dx * 0.4, 206));
            waves.cubicTo(at(84 + dx * 0.4, 226), at(96 + dx * 0.2, 236), at(90 + dx * 0.2, 250));
        }
    hair(p, shape, color, waves, curve({kMid - 84, 80}, {kMid - 60, 44}, {kMid - 20, 36}, {kMid - 6, 40}));
    // The mirror image of the highlight curve passed to hair(), so that the right side shines as
    // well.
    shine(p, shape, curve({kMid + 84, 80}, {kMid + 60, 44}, {kMid + 20, 36}, {kMid + 6, 40}), 4, 0.4);
}

// ---- Tied up -------------------------------------------------------------------------------------------

// The part of the hair that lies on the head, from the crown to the hairline, with short sides.
QPainterPath cap(qreal top, qreal halfWidth, qreal hairline, qreal sideburn) {
    // Goes from the crown out to the full width, down to the sideburn, and back up inside to the
    // hairline. For cap(64, 80, 116, 176) the side reaches x 208 at y 144, the sideburn ends at
    // (198, 176) and the hairline corner is (162, 116). The sideburn has to lie below the
    // hairline, and halfWidth has to exceed 46.
    QPainterPath half({kMid, top});
    half.cubicTo({kMid + halfWidth * 0.7, top}, {kMid + halfWidth, top + 40}, {kMid + halfWidth, top + 80});
    half.cubicTo({kMid + halfWidth, sideburn - 30}, {kMid + halfWidth - 2, sideburn - 8},
                 {kMid + halfWidth - 10, sideburn});
    half.cubicTo({kMid + halfWidth - 16, sideburn - 24}, {kMid + halfWidth - 16, hairline + 30},
                 {kMid + halfWidth - 46, hairline});
    half.cubicTo({kMid + 20, hairline - 6}, {kMid + 10, hairline - 4}, {kMid, hairline});
    return mirrored(half, kMid);
}

QPainterPath combLines(qreal top, qreal hairline, qreal halfWidth) {
    QPainterPath lines;
    // The lines start bunched at 0.3 of their offset and fan out to 1.05 at the hairline. A half
    // width of 80 gives eight, from -56 to 56, which start between 111.2 and 144.8. The set is
    // symmetric when 2 * (halfWidth - 24) is a multiple of 16, as it is for 80 but not for 70;
    // below 24 it is empty.
    for (qreal x = -halfWidth + 24; x <= halfWidth - 24; x += 16) {
        lines.moveTo(kMid + x * 0.3, top + 6);
        lines.cubicTo(kMid + x * 0.8, top + 20, kMid + x, hairline - 30, kMid + x * 1.05, hairline);
    }
    return lines;
}

// Covers the place where tail and head meet, so it is drawn after both.
void tie(QPainter& p, QPointF at, qreal r, const QColor& color) {
    const QPainterPath knot = circle(at, r);
    fill(p, knot, color, Shade::Round, 2.6);
    gloss(p, knot, QRectF(at - QPointF(r * 0.8, r * 0.8), QSizeF(r, r)), 0.8);
}

// Paints the tails, then the head over their roots, then the ties over the joins.
void pigtails(QPainter& p, const QColor& color) {
    const QPainterPath tails = paired(
        taper({kMid + 64, 90}, {kMid + 118, 74}, {kMid + 130, 150}, {kMid + 100, 206}, 30, 8, 36), kMid);
    QPainterPath tailStrands;
    tailStrands.addPath(
        paired(curve({kMid + 70, 92}, {kMid + 104, 86}, {kMid + 120, 140}, {kMid + 106, 196}), kMid));
    tailStrands.addPath(
        paired(curve({kMid + 72, 100}, {kMid + 96, 100}, {kMid + 110, 150}, {kMid + 98, 190}), kMid));
    hair(p, tails, color, tailStrands,
         paired(curve({kMid + 80, 84}, {kMid + 100, 84}, {kMid + 114, 110}, {kMid + 116, 130}), kMid));
    // After the crown and the side, the curves alternate between low and high points to cut a
    // scalloped fringe, ending on the axis at y 96.
    QPainterPath half({kMid, 36});
    half.cubicTo({kMid + 52, 36}, {kMid + 78, 72}, {kMid + 78, 124});
    half.cubicTo({kMid + 78, 140}, {kMid + 74, 150}, {kMid + 70, 156});
    half.cubicTo({kMid + 64, 140}, {kMid + 60, 116}, {kMid + 52, 100});
    half.quadTo({kMid + 46, 104}, {kMid + 40, 114});
    half.quadTo({kMid + 34, 100}, {kMid + 26, 98});
    half.quadTo({kMid + 18, 104}, {kMid + 12, 114});
    half.quadTo({kMid + 6, 100}, {kMid, 96});
    const QPainterPath head = mirrored(half, kMid);
    hair(p, head, color, paired(combLines(40, 100, 70), kMid),
         curve({kMid - 56, 62}, {kMid - 30, 44}, {kMid + 30, 44}, {kMid + 56, 62}));
    // The parting, from just under the crown to the fringe. It wavers by a few units so that it
    // doesn't look ruled.
    ink(p, curve({kMid, 38}, {kMid + 2, 60}, {kMid - 2, 80}, {kMid, 96}), deepen(color, 0.35), 2.6);
    for (int side : {-1, 1})
        tie(p, {kMid + side * 66, 92}, 12, hex(0x3fc1e8));
}

// The knot goes first: it reaches down to 50 + 40 = 90 while the cap starts at 64, so the cap
// covers its lower part.
void bun(QPainter& p, const QColor& color) {
    const QPainterPath head = cap(64, 80, 116, 176);
    const QPainterPath knot = circle({kMid, 50}, 40);
    QPainterPath swirl({kMid - 26, 50});
    swirl.cubicTo({kMid - 26, 20}, {kMid + 26, 16}, {kMid + 28, 46});
    swirl.cubicTo({kMid + 30, 70}, {kMid - 10, 76}, {kMid - 12, 52});
    swirl.cubicTo({kMid - 12, 36}, {kMid + 12, 34}, {kMid + 12, 50});
    hair(p, knot, color, swirl, curve({kMid - 28, 30}, {kMid - 20, 20}, {kMid - 4, 14}, {kMid + 8, 14}));
    hair(p, head, color, combLines(64, 116, 80),
         curve({kMid - 60, 92}, {kMid - 36, 72}, {kMid + 36, 72}, {kMid + 60, 92}));
    for (qreal turn : {-24.0, 30.0}) {
        // Both pins turn about the knot's centre. They reach 56 units to the right of it but 34 to
        // the left, so the long ends stick out.
        const QPainterPath pin = turned(roundRect(QRectF(kMid - 34, 46.5, 90, 7), 3.5), {kMid, 50}, turn);
        fill(p, pin, hex(0xc0392b), Shade::Down, 2.2);
    }
    // The beads sit on the pins' long ends, with the turned positions written out: 56 units at -24
    // degrees is about (51, -23) from (128, 50), and at 30 degrees about (48, 28). A change of
    // angle or length has to be carried over here.
    for (QPointF end : {QPointF(kMid + 51, 27), QPointF(kMid + 48, 78)})
        fill(p, circle(end, 6), hex(0xf4b400), Shade::Round, 2);
}

void ponytail(QPainter& p, const QColor& color) {
    // The tail is painted before the cap, which covers its root.
    const QPainterPath tail =
        taper({kMid + 52, 46}, {kMid + 116, 18}, {kMid + 120, 130}, {kMid + 86, 222}, 40, 10, 20);
    hair(p, tail, color,
         group({curve({kMid + 60, 46}, {kMid + 106, 34}, {kMid + 110, 130}, {kMid + 86, 212}),
                curve({kMid + 62, 56}, {kMid + 92, 56}, {kMid + 96, 130}, {kMid + 82, 196})}),
         curve({kMid + 76, 40}, {kMid + 100, 36}, {kMid + 114, 60}, {kMid + 118, 90}));
    const QPainterPath head = cap(36, 78, 98, 170);
    hair(p, head, color, combLines(36, 98, 78),
         curve({kMid - 60, 64}, {kMid - 30, 44}, {kMid + 30, 44}, {kMid + 60, 64}));
    // Turned about its own centre, (183, 47), close to where the tail begins at (180, 46), and
    // painted last to hide the join.
    const QPainterPath knot = turned(roundRect(QRectF(kMid + 44, 34, 22, 26), 8), {kMid + 55, 47}, 30);
    fill(p, knot, hex(0xf4b400), Shade::Round, 2.4);
}

void braids(QPainter& p, const QColor& color) {
    const QColor ribbon = hex(0x4f7df0);
    for (int side : {-1, 1}) {
        const qreal x0 = kMid + side * 88;
        // Ten locks lean alternately left and right, starting at y 136 and ending at 230.5. They
        // are 16 units thick but 10.5 apart, so each overlaps the one above and the plait looks
        // woven.
        for (int i = 0; i < 10; ++i) {
            const int lean = i % 2 ? 1 : -1;
            const QPointF at(x0 + lean * 6 + side * i * 0.6, 136 + i * 10.5);
            const QPainterPath lock = turned(ellipse(at, 13 - i * 0.3, 8), at, lean * 38);
            fill(p, lock, color, Shade::Round, 2.6);
            shine(p, lock,
                  curve(at + QPointF(-6, -2), at + QPointF(-2, -5), at + QPointF(2, -5), at + QPointF(6, -3)),
                  2, 0.5);
        }
        const QPointF end(x0 + side * 6, 238);
        fill(p,
             taper(end + QPointF(0, -6), end + QPointF(side * 2, 0), end + QPointF(side * 3, 4),
                   end + QPointF(side * 4, 10), 14, 6),
             color, Shade::Down, 2.4);
        // The ribbon follows the tuft and the last lock because it covers the place where they
        // meet.
        fill(p, ring(end.x(), end.y() - 12, 9, end.y() - 4, 8, 2), ribbon, Shade::Barrel, 2.2);
    }
    // The head comes after the plaits: it reaches down to y 150 and covers their upper ends.
    QPainterPath half({kMid, 22});
    half.cubicTo({kMid + 60, 22}, {kMid + 94, 62}, {kMid + 94, 120});
    half.lineTo(kMid + 90, 150);
    half.lineTo(kMid + 70, 150);
    half.cubicTo({kMid + 66, 110}, {kMid + 46, 70}, {kMid, 50});
    const QPainterPath head = mirrored(half, kMid);
    QPainterPath lines;
    for (qreal x : {24.0, 48.0, 70.0}) {
        lines.moveTo(kMid + 4, 30);
        lines.cubicTo(kMid + x, 36, kMid + x + 20, 90, kMid + x + 14, 148);
    }
    hair(p, head, color, paired(lines, kMid),
         curve({kMid - 70, 70}, {kMid - 50, 40}, {kMid - 20, 34}, {kMid - 6, 36}));
}

// ---- Styled --------------------------------------------------------------------------------------------

void mohawk(QPainter& p, const QColor& color) {
    const QPointF root(kMid, 214);
    // Places points by angle and distance from a root below the crest. The sine is negated as y
    // grows downward, so 90 points straight up and angles shrink from left to right.
    const auto at = [&](qreal deg, qreal r) {
        const qreal a = qDegreesToRadians(deg);
        return root + QPointF(r * qCos(a), -r * qSin(a));
    };
    const int spikes = 6;
    const qreal from = 150, to = 30, base = 76, valley = 112, sweep = 7;
    QPainterPath crest(at(from, base));
    QPainterPath strands;
    for (int i = 0; i < spikes; ++i) {
        const qreal step = (to - from) / spikes;
        // The step is (30 - 150) / 6 = -20. The first spike goes from 150 to 130 with its middle
        // at 140, and the sweep moves its tip on to 133, so the spikes lean to the right.
        const qreal v0 = from + step * i, v1 = v0 + step, tip = v0 + step / 2 - sweep;
        // Highest in the middle of the crest: about 174 for the first and last spikes and about
        // 203 for the two central ones.
        const qreal reach = 164 + 40 * qSin(M_PI * (i + 0.5) / spikes);
        // Between spikes the outline dips to the valley radius, but at both ends of the crest it
        // goes down to the base, where the closing arc runs.
        const qreal r0 = i == 0 ? base : valley, r1 = i == spikes - 1 ? base : valley;
        crest.quadTo(at(v0 + step * 0.2, (r0 + reach) / 2 + 16), at(tip, reach));
        crest.quadTo(at(v1 - step * 0.3, (r1 + reach) / 2), at(v1, r1));
        strands.moveTo(at(tip + step * 0.1, base + 10));
        strands.quadTo(at(tip + step * 0.12, (base + reach) / 2), at(tip + 1, reach - 14));
    }
    // Returns along the base from 30 to 150 degrees. Qt counts angles counter-clockwise like at(),
    // and the outline already stands at the arc's start, so no stray line is added.
    crest.arcTo(QRectF(root - QPointF(base, base), QSizeF(2 * base, 2 * base)), to, from - to);
    crest.closeSubpath();
    fill(p, crest, color);
    p.save();
    // Confines the tip colour, a ring from radius 156 outward, to the crest. The clip would cut
    // later strokes if restore() didn't remove it.
    p.setClipPath(crest);
    fill(p, circle(root, 300).subtracted(circle(root, 156)), hex(0xffd23f, 210), Shade::Flat, 0);
    p.restore();
    ink(p, strands, deepen(color, 0.25), 2.6, crest);
    shine(p, crest, curve(at(146, 96), at(120, 104), at(70, 104), at(40, 96)), 5, 0.35);
    gloss(p, crest, QRectF(50, 30, 100, 80), 0.35);
    // Drawn last so that the tip colour can't cover the inner half of the outline.
    ink(p, crest, edgeOf(color), kEdge);
}

void quiff(QPainter& p, const QColor& color) {
    const QPainterPath head = cap(60, 80, 110, 200);
    QPainterPath roll({52, 112});
    roll.cubicTo({30, 60}, {80, 8}, {150, 14});
    roll.cubicTo({214, 20}, {236, 64}, {214, 94});
    roll.cubicTo({200, 112}, {172, 106}, {162, 90});
    roll.cubicTo({148, 68}, {110, 72}, {96, 112});
    roll.closeSubpath();
    // An empty path stands where other styles pass a curve near the crown; the roll painted next
    // covers much of that area and brings its own curve.
    hair(p, head, color, combLines(60, 110, 80), QPainterPath());
    QPainterPath flow;
    // Three lines follow the roll from its root over the top to its end. The fraction moves them
    // from the outer edge inward.
    for (qreal k : {0.25, 0.5, 0.75}) {
        flow.moveTo(60 + k * 30, 110);
        flow.cubicTo(44 + k * 40, 60 + k * 10, 90 + k * 20, 22 + k * 20, 150, 20 + k * 34);
        flow.cubicTo(196 + k * -10, 24 + k * 30, 212 - k * 20, 60 + k * 6, 204 - k * 30, 86 + k * 4);
    }
    hair(p, roll, color, flow, curve({70, 74}, {84, 44}, {120, 28}, {160, 30}));
    gloss(p, roll, QRectF(60, 20, 110, 60), 0.35);
}

void spiky(QPainter& p, const QColor& color) {
    const QPointF c(kMid, 132);
    QPainterPath half({kMid, 8});
    const int teeth = 4;
    for (int i = 1; i <= teeth * 2; ++i) {
        const bool tip = i % 2 == 0;
        // tips lean outward and alternate long and short
        const qreal a = qDegreesToRadians(90 - 100.0 * i / (teeth * 2) - (tip ? 5 : 0));
        // Valleys lie at radius 94. The tips come out at 130, 116, 118 and 104, at 60, 35, 10 and
        // -15 degrees: they shorten toward the side, with 8 added to the first and third.
        const qreal r = tip ? 128 - i * 3 + (i % 4 == 2 ? 8 : 0) : 94;
        half.lineTo(c + QPointF(r * qCos(a) * 0.92, -r * qSin(a)));
    }
    // From here the outline goes down to the sideburn and zigzags back along the fringe to the
    // axis.
    half.lineTo(kMid + 84, 188);
    half.lineTo(kMid + 72, 150);
    half.lineTo(kMid + 70, 112);
    half.lineTo(kMid + 58, 122);
    half.lineTo(kMid + 50, 98);
    half.lineTo(kMid + 34, 124);
    half.lineTo(kMid + 24, 100);
    half.lineTo(kMid + 10, 128);
    half.lineTo(kMid, 104);
    const QPainterPath shape = mirrored(half, kMid);
    QPainterPath strands;
    for (int i = 1; i < teeth * 2; i += 2) {
        const qreal a = qDegreesToRadians(90 - 100.0 * (i + 1) / (teeth * 2) - 5);
        // Repeats the tip formula for i + 1 and takes off 12, so a strand ends short of its spike.
        // Change both formulas together.
        const qreal r = 128 - (i + 1) * 3 + ((i + 1) % 4 == 2 ? 8 : 0) - 12;
        const QPointF tip = c + QPointF(r * qCos(a) * 0.92, -r * qSin(a));
        strands.addPath(
            paired(curve(c + (tip - c) * 0.35, c + (tip - c) * 0.55, c + (tip - c) * 0.75, tip), kMid));
    }
    strands.addPath(
        paired(curve({kMid + 28, 60}, {kMid + 30, 80}, {kMid + 30, 100}, {kMid + 34, 118}), kMid));
    hair(p, shape, color, strands, curve({kMid - 70, 74}, {kMid - 40, 50}, {kMid + 40, 50}, {kMid + 70, 74}));
}

void ringlets(QPainter& p, const QColor& color) {
    for (int side : {-1, 1})
        for (int col = 0; col < 2; ++col)
            for (int i = 4; i >= 0; --i) {
                // The curls move inward and shrink on the way down: in the inner column from
                // offset 82, y 112 and radius 19 to offset 76, y 216 and radius 13. Counting down
                // from 4 paints the lower ones first, so the upper ones overlap them.
                const QPointF at(kMid + side * (82 + col * 22 - i * 1.5), 112 + col * 12 + i * 26);
                const qreal r = 19 - i * 1.5;
                const QPainterPath curl = circle(at, r);
                // The outer column is drawn after the inner one and a little darker, which sets
                // the two apart.
                fill(p, curl, col ? deepen(color, 0.12) : color, Shade::Round);
                QPainterPath spiral(at + QPointF(r * 0.55, 0));
                spiral.cubicTo(at + QPointF(r * 0.55, -r * 0.6), at + QPointF(-r * 0.6, -r * 0.6),
                               at + QPointF(-r * 0.5, r * 0.1));
                spiral.cubicTo(at + QPointF(-r * 0.4, r * 0.5), at + QPointF(r * 0.2, r * 0.4),
                               at + QPointF(r * 0.15, 0));
                ink(p, spiral, deepen(color, 0.35), 2.2, curl);
            }
    QPainterPath half({kMid, 26});
    // Extends the outline in place along the crown and side; the second call brings it back along
    // the hairline. Both must run in this order before mirroring.
    bumpyArc(half, {kMid, 112}, 92, 86, 90, 6, 5, 8);
    half.lineTo(kMid + 70, 124);
    bumpyArc(half, {kMid, 96}, 70, 10, -10, -90, 4, 6);
    // Painted after the hanging curls so that it covers their upper ends.
    const QPainterPath head = mirrored(half, kMid);
    QPainterPath curls;
    for (const QPointF& at : scatter(head, 22, 11)) {
        curls.moveTo(at + QPointF(-6, 3));
        curls.cubicTo(at + QPointF(-6, -6), at + QPointF(6, -6), at + QPointF(6, 3));
    }
    hair(p, head, color, curls, curve({kMid - 60, 62}, {kMid - 30, 40}, {kMid + 30, 40}, {kMid + 60, 62}));
}

} // namespace

// The style routines have internal linkage, so this list is how they are reached from outside. The
// lambdas fix the colour, and clownWig carries its own.
std::vector<Entry> hairstyles() {
    return {
        {"hairstyles_01", [](QPainter& p) { afro(p, hex(0x3b2417)); }},
        {"hairstyles_02",
         [](QPainter& p) {
             // The values are colour, length, fringe edge and sweep: a bob ending at 206 with the
             // combed layer on top.
             straightCut(p, {hex(0x1f1d27), 206, 100, true});
         }},
        {"hairstyles_03", [](QPainter& p) { longWavy(p, hex(0xe6bd62)); }},
        {"hairstyles_04", [](QPainter& p) { pigtails(p, hex(0xd9692c)); }},
        {"hairstyles_05", [](QPainter& p) { mohawk(p, hex(0xe23d8e)); }},
        {"hairstyles_06", [](QPainter& p) { ringlets(p, hex(0xa8452a)); }},
        {"hairstyles_07", [](QPainter& p) { bun(p, hex(0x9a9aa3)); }},
        {"hairstyles_08", [](QPainter& p) { quiff(p, hex(0x23222b)); }},
        {"hairstyles_09", [](QPainter& p) { spiky(p, hex(0xf2c53d)); }},
        {"hairstyles_10",
         [](QPainter& p) {
             // The same cut, longer at 252 and with a straight fringe at 104, so the combed layer
             // is skipped.
             straightCut(p, {hex(0x5a3420), 252, 104, false});
         }},
        {"hairstyles_11", [](QPainter& p) { ponytail(p, hex(0x8b4a2b)); }},
        {"hairstyles_12", [](QPainter& p) { braids(p, hex(0xe3b860)); }},
        {"hairstyles_13", clownWig},
    };
}

} // namespace drawn
