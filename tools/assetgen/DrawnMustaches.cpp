/*
 * Paints the mustaches and beards as vector shapes and hands them out as a table of named paint
 * callbacks. A painter describes the right side and gets the left by reflection, either from a
 * half outline closed by mirrored() or from a tapering stroke doubled by paired(). whiskers()
 * passes the half, its strands and its light on to hair() with one shared axis. Where a beard lies
 * under a mustache, the mustache is painted after it, since paint order alone decides what ends up
 * on top.
 */
#include "DrawnKit.h"

#include <QPainter>

namespace drawn {
namespace {

// Strands of a mirrored piece: each curve given for the right half and drawn on both sides.
QPainterPath strands(std::initializer_list<QPainterPath> right, qreal axis) {
    QPainterPath all;
    for (const QPainterPath& path : right)
        all.addPath(paired(path, axis));
    return all;
}

// A mirrored whisker shape with its strands and a light along its top.
void whiskers(QPainter& p, const QPainterPath& half, qreal axis, const QColor& color,
              std::initializer_list<QPainterPath> flow, const QPainterPath& sheen) {
    // `half` has to start and end on x = axis, because mirrored() closes it there. Moving a
    // drawing sideways means changing the half, the flow, the sheen and the axis together.
    hair(p, mirrored(half, axis), color, strands(flow, axis), paired(sheen, axis));
}

// The lower edge of a brush of hair: `teeth` points from `from` to `to`, the tips `drop` below.
void hairEnds(QPainterPath& path, QPointF to, int teeth, qreal drop) {
    // The edge starts wherever the path stands, so the caller first draws down to the outer
    // corner. The last `b` equals `to`, which lets a half outline end exactly on its axis.
    const QPointF from = path.currentPosition();
    for (int i = 0; i < teeth; ++i) {
        // For the chevron, going from (212, 82) to (128, 74) in 7 teeth is a step of about (-12,
        // -1.1). The first tooth runs from (212, 82) to (200, 80.9) and, with a drop of 8, has its
        // tip at (206, 89.4).
        const QPointF a = from + (to - from) * (i / qreal(teeth)),
                      b = from + (to - from) * ((i + 1) / qreal(teeth));
        const QPointF tip = (a + b) / 2 + QPointF(0, drop);
        // Both control points sit 2 units left of the middle of their side, so on a right half
        // drawn toward the axis the outer side of a tooth is hollow and the inner side swells.
        path.quadTo((a + tip) / 2 + QPointF(-2, 0), tip);
        path.quadTo((tip + b) / 2 + QPointF(-2, 0), b);
    }
}

// ---- Mustaches -----------------------------------------------------------------------------------------

void handlebar(QPainter& p, const QColor& color) {
    QPainterPath half({128, 38});
    half.cubicTo({150, 28}, {180, 36}, {200, 50});
    // The end is a hook: two curves follow its inner side to the tip at (212, 34), then two more
    // come back round the outer side to (204, 74).
    half.cubicTo({212, 56}, {222, 50}, {222, 40});
    half.cubicTo({222, 32}, {216, 30}, {212, 34});
    half.cubicTo({214, 22}, {236, 20}, {240, 36});
    half.cubicTo({244, 54}, {226, 72}, {204, 74});
    half.cubicTo({176, 80}, {148, 76}, {128, 64});
    whiskers(p, half, 128, color,
             {curve({132, 48}, {160, 42}, {190, 50}, {206, 62}),
              curve({134, 58}, {164, 58}, {200, 66}, {226, 56}),
              curve({206, 64}, {230, 62}, {238, 44}, {230, 30})},
             curve({136, 38}, {156, 32}, {178, 36}, {196, 46}));
}

void chevron(QPainter& p, const QColor& color) {
    QPainterPath half({128, 24});
    half.cubicTo({156, 20}, {186, 26}, {204, 40});
    half.cubicTo({214, 50}, {218, 68}, {212, 82});
    hairEnds(half, {128, 74}, 7, 8);
    whiskers(p, half, 128, color,
             {line({140, 30}, {140, 76}), line({158, 28}, {160, 78}), line({176, 32}, {180, 80}),
              line({194, 38}, {198, 82})},
             curve({134, 30}, {156, 26}, {180, 30}, {198, 42}));
}

void pencil(QPainter& p, const QColor& color) {
    QPainterPath half({128, 30});
    half.cubicTo({154, 20}, {194, 20}, {224, 34});
    half.cubicTo({194, 30}, {156, 34}, {128, 42});
    // The shape is 12 units tall at the axis, from 30 to 42, and runs out to a point at (224, 34).
    // It gets a plain fill and a shine, with no strands.
    const QPainterPath shape = mirrored(half, 128);
    fill(p, shape, color);
    shine(p, shape, paired(curve({136, 30}, {158, 24}, {184, 24}, {206, 28}), 128), 2, 0.4);
}

void walrus(QPainter& p, const QColor& color) {
    QPainterPath half({128, 20});
    half.cubicTo({166, 12}, {208, 22}, {222, 56});
    half.cubicTo({232, 84}, {230, 110}, {218, 128});
    // Seven teeth over 90 units are about 12.9 wide each, and the outermost tip reaches y = 141.
    // The strands below stop close to the line where the teeth begin.
    hairEnds(half, {128, 116}, 7, 14);
    whiskers(p, half, 128, color,
             {curve({134, 30}, {140, 60}, {140, 90}, {136, 118}),
              curve({152, 26}, {162, 60}, {162, 96}, {158, 122}),
              curve({174, 26}, {186, 60}, {188, 96}, {182, 124}),
              curve({196, 34}, {210, 60}, {212, 96}, {206, 126})},
             curve({140, 26}, {168, 20}, {196, 28}, {212, 48}));
}

void horseshoe(QPainter& p, const QColor& color) {
    // The axis is x = 110 here, not 128. A drawing need not be centred in its 256 units, as the
    // sticker is cropped to what was painted.
    const qreal cx = 110;
    QPainterPath half({cx, 34});
    half.cubicTo({140, 26}, {166, 34}, {174, 58});
    half.cubicTo({178, 70}, {178, 100}, {180, 150});
    // This curve rounds the foot of the leg. The next one climbs the inner side to y = 80, so the
    // space between the two legs stays empty.
    half.cubicTo({182, 186}, {180, 204}, {166, 206});
    half.cubicTo({152, 208}, {148, 196}, {148, 176});
    half.cubicTo({148, 130}, {150, 92}, {144, 80});
    half.cubicTo({132, 74}, {122, 74}, {cx, 76});
    whiskers(p, half, cx, color,
             {curve({118, 44}, {140, 40}, {158, 46}, {164, 62}), line({162, 70}, {166, 196}),
              curve({120, 60}, {140, 58}, {160, 70}, {172, 90})},
             curve({116, 38}, {140, 32}, {160, 40}, {168, 56}));
}

void imperial(QPainter& p, const QColor& color) {
    QPainterPath half({128, 50});
    half.cubicTo({146, 34}, {176, 42}, {196, 38});
    // One curve arrives at (230, 6) going up and the next leaves it going down, which makes the
    // raised tip a sharp point.
    half.cubicTo({214, 34}, {226, 22}, {230, 6});
    half.cubicTo({240, 24}, {234, 52}, {214, 64});
    half.cubicTo({190, 80}, {154, 80}, {128, 70});
    whiskers(p, half, 128, color,
             {curve({134, 58}, {160, 52}, {196, 52}, {222, 30}),
              curve({136, 66}, {164, 66}, {200, 64}, {226, 44})},
             curve({138, 46}, {160, 40}, {190, 44}, {214, 30}));
}

void dali(QPainter& p, const QColor& color) {
    const QPainterPath side = taper({120, 106}, {176, 130}, {200, 108}, {206, 8}, 26, 2, 6);
    // The stroke starts at x = 120, 8 units past the axis, so it overlaps its mirror image.
    // simplified() merges the two into one outline; without it the edge drawn by fill() would
    // cross the middle.
    const QPainterPath shape = paired(side, 128).simplified();
    fill(p, shape, color);
    shine(p, shape, paired(curve({136, 108}, {170, 114}, {190, 100}, {200, 30}), 128), 2.2, 0.45);
}

void english(QPainter& p, const QColor& color) {
    const QPainterPath side = taper({118, 34}, {160, 22}, {204, 30}, {250, 20}, 34, 3, 8);
    const QPainterPath shape = paired(side, 128).simplified();
    hair(p, shape, color, paired(curve({134, 36}, {170, 32}, {200, 32}, {236, 26}), 128),
         paired(curve({134, 28}, {160, 24}, {190, 24}, {226, 24}), 128));
}

void fuManchu(QPainter& p, const QColor& color) {
    // The second control point and the end have nearly the same x, 198 and 196, so the stroke
    // leaves the lip and then falls almost straight to y = 212.
    const QPainterPath side = taper({120, 40}, {172, 28}, {198, 64}, {196, 212}, 22, 4, 6);
    const QPainterPath shape = paired(side, 128).simplified();
    hair(p, shape, color, paired(curve({136, 40}, {176, 36}, {192, 80}, {192, 190}), 128),
         paired(curve({134, 34}, {160, 30}, {180, 40}, {188, 70}), 128));
}

void spiralTips(QPainter& p, const QColor& color) {
    QPainterPath coil({192, 62});
    coil.cubicTo({220, 76}, {248, 58}, {242, 36});
    coil.cubicTo({236, 16}, {210, 18}, {208, 36});
    coil.cubicTo({206, 50}, {224, 52}, {226, 40});
    // The coil's centre line becomes a shape 10 units wide. It is painted before the body because
    // it starts at (192, 62), inside the body's outline, which then covers that end.
    const QPainterPath coils = paired(band(coil, 10), 128);
    fill(p, coils, color);
    shine(p, coils, paired(curve({222, 22}, {234, 24}, {240, 32}, {240, 42}), 128), 2.5, 0.45);
    QPainterPath half({128, 38});
    half.cubicTo({154, 28}, {184, 36}, {200, 54});
    half.cubicTo({206, 62}, {198, 72}, {184, 72});
    half.cubicTo({160, 76}, {144, 74}, {128, 64});
    whiskers(p, half, 128, color,
             {curve({134, 50}, {160, 46}, {180, 52}, {196, 62}),
              curve({136, 60}, {160, 60}, {176, 64}, {186, 68})},
             curve({136, 38}, {156, 32}, {178, 38}, {192, 48}));
}

// ---- Beards --------------------------------------------------------------------------------------------

// A beard round the jaw with an opening for the mouth, `bumps` > 0 makes it shaggy.
struct Beard {
    QColor color;
    // Counted along the right half, so 14 gives 28 around the whole edge; 0 selects the smooth
    // outline and the long strands.
    int bumps;
};

void beard(QPainter& p, const Beard& b) {
    QPainterPath half({128, 252});
    if (b.bumps > 0) {
        // The arc starts at the bottom, (128, 250), so the joining line from (128, 252) stays on
        // the axis. It ends at 12 degrees, near (236, 122), and the next line goes up to the top
        // of the sideburn.
        bumpyArc(half, {128, 144}, 110, 106, -90, 12, b.bumps, 6);
        half.lineTo(224, 16);
    } else {
        half.cubicTo({180, 252}, {218, 222}, {222, 160});
        half.lineTo(224, 16);
    }
    // From here the outline turns inward and comes down the cheek to (128, 126), which leaves the
    // face above the chin open.
    half.lineTo(204, 22);
    half.cubicTo({204, 80}, {196, 110}, {178, 120});
    half.cubicTo({160, 126}, {146, 126}, {128, 126});
    QPainterPath shape = mirrored(half, 128);
    // Under the odd-even rule, QPainterPath's default, an ellipse inside the outline is a hole;
    // under the winding rule that would depend on its direction.
    shape.addPath(ellipse({128, 162}, 32, 13));
    QPainterPath flow;
    if (b.bumps > 0) {
        // Small arches, 10 units wide, stand in for strands. The columns start at y = 76, 68 and
        // 60 in turn (80 % 3 = 2, 97 % 3 = 1, 114 % 3 = 0), so the rows do not line up.
        for (qreal x = 80; x <= 210; x += 17)
            for (qreal y = 60 + (int(x) % 3) * 8; y < 250; y += 22) {
                flow.moveTo(x - 5, y + 2);
                flow.cubicTo(x - 5, y - 6, x + 5, y - 6, x + 5, y + 2);
            }
        // The columns run from x = 80 to 199, and their reflections from 176 down to 57, which
        // covers the left side and fills in between the first set.
        flow.addPath(reflected(flow, 128));
    } else {
        flow.addPath(strands({curve({214, 40}, {214, 120}, {206, 180}, {184, 226}),
                              curve({192, 130}, {196, 170}, {180, 210}, {160, 240}),
                              curve({152, 176}, {156, 200}, {150, 224}, {140, 248})},
                             128));
    }
    hair(p, shape, b.color, flow, QPainterPath());
    // This highlight is not mirrored: it sits left of the axis, apart from a sliver, to agree with
    // light from the upper left. It replaces the sheen band, which is passed empty above.
    gloss(p, shape, QRectF(60, 150, 70, 80), 0.25);
    QPainterPath lip({128, 100});
    lip.cubicTo({156, 88}, {190, 96}, {204, 114});
    lip.cubicTo({214, 126}, {210, 142}, {198, 148});
    hairEnds(lip, {128, 140}, 6, 6);
    // On the axis the mustache reaches down to y = 140, over the beard's upper edge at 126 but
    // short of the mouth opening, which starts at 149.
    whiskers(p, lip, 128, b.color, {curve({136, 104}, {160, 100}, {186, 108}, {200, 124})},
             curve({136, 100}, {160, 92}, {184, 98}, {198, 110}));
}

void circleBeard(QPainter& p, const QColor& color) {
    const qreal cx = 100;
    QPainterPath half({cx, 20});
    half.cubicTo({130, 14}, {158, 24}, {164, 44});
    half.cubicTo({170, 70}, {166, 110}, {150, 146});
    half.cubicTo({138, 172}, {120, 188}, {cx, 190});
    QPainterPath shape = mirrored(half, cx);
    // The opening spans y = 72 to 100. The mustache painted last ends at y = 60 on the axis, so 12
    // units of beard show between them.
    shape.addPath(ellipse({cx, 86}, 36, 14));
    hair(p, shape, color,
         strands({curve({150, 70}, {154, 100}, {146, 130}, {130, 160}),
                  curve({126, 110}, {130, 130}, {124, 150}, {112, 176})},
                 cx),
         QPainterPath());
    gloss(p, shape, QRectF(50, 96, 50, 70), 0.3);
    QPainterPath lip({cx, 22});
    lip.cubicTo({130, 14}, {158, 24}, {166, 46});
    lip.cubicTo({158, 60}, {130, 64}, {cx, 60});
    whiskers(p, lip, cx, color, {curve({108, 44}, {130, 40}, {148, 44}, {160, 52})},
             curve({108, 26}, {130, 20}, {148, 26}, {158, 38}));
}

void vanDyke(QPainter& p, const QColor& color) {
    QPainterPath lip({128, 40});
    lip.cubicTo({150, 30}, {176, 34}, {196, 40});
    lip.cubicTo({210, 44}, {222, 36}, {228, 24});
    lip.cubicTo({232, 40}, {220, 58}, {198, 62});
    lip.cubicTo({170, 66}, {148, 64}, {128, 58});
    whiskers(p, lip, 128, color, {curve({134, 50}, {160, 46}, {190, 52}, {220, 40})},
             curve({136, 40}, {156, 34}, {180, 38}, {200, 44}));
    // The tuft is a separate piece: on the axis the mustache ends at y = 58 and the tuft starts at
    // 132, with nothing painted between, so the order of the two does not matter.
    QPainterPath tuft({128, 132});
    tuft.cubicTo({146, 128}, {162, 134}, {164, 150});
    tuft.cubicTo({166, 180}, {146, 210}, {128, 238});
    whiskers(p, tuft, 128, color, {curve({140, 138}, {150, 160}, {146, 190}, {132, 224})},
             curve({132, 136}, {144, 134}, {154, 140}, {158, 150}));
}

void wizardBeard(QPainter& p, const QColor& color) {
    const qreal cx = 110;
    QPainterPath half({cx, 44});
    half.cubicTo({150, 40}, {180, 40}, {196, 56});
    // Each curve from here on bulges out and meets the next in a notch, at (194, 124), (180, 186)
    // and (150, 228), which gives the edge its locks.
    half.cubicTo({210, 80}, {200, 110}, {194, 124});
    half.cubicTo({206, 146}, {196, 176}, {180, 186});
    half.cubicTo({186, 206}, {170, 226}, {150, 228});
    half.cubicTo({146, 244}, {128, 252}, {cx, 256});
    const QPainterPath shape = mirrored(half, cx);
    hair(p, shape, color,
         strands({curve({180, 70}, {186, 110}, {176, 150}, {164, 190}),
                  curve({150, 110}, {160, 150}, {156, 190}, {140, 230}),
                  curve({126, 110}, {132, 150}, {130, 200}, {118, 246})},
                 cx),
         QPainterPath());
    gloss(p, shape, QRectF(36, 100, 70, 90), 0.4);
    // Painted last, the mustache covers the beard's top edge and droops to (186, 104) at the
    // sides, while its middle ends at y = 72.
    QPainterPath lip({cx, 40});
    lip.cubicTo({140, 26}, {176, 30}, {196, 52});
    lip.cubicTo({206, 66}, {202, 92}, {186, 104});
    lip.cubicTo({176, 84}, {150, 70}, {cx, 72});
    whiskers(p, lip, cx, color, {curve({118, 54}, {150, 48}, {176, 60}, {190, 90})},
             curve({118, 40}, {146, 32}, {172, 38}, {188, 56}));
}

void muttonChops(QPainter& p, const QColor& color) {
    QPainterPath half({128, 92});
    half.cubicTo({150, 84}, {174, 86}, {190, 94});
    // The lip band, 30 units tall at the axis, and the sideburn are one outline: this curve climbs
    // the sideburn's inner edge, and the later ones come down outside and return under the lip,
    // leaving the chin bare.
    half.cubicTo({196, 70}, {200, 40}, {202, 8});
    half.lineTo(232, 8);
    half.cubicTo({240, 60}, {244, 130}, {224, 172});
    half.cubicTo({212, 194}, {188, 196}, {182, 172});
    half.cubicTo({178, 150}, {170, 130}, {150, 124});
    half.cubicTo({140, 122}, {134, 122}, {128, 122});
    whiskers(p, half, 128, color,
             {curve({216, 14}, {220, 60}, {222, 120}, {206, 180}),
              curve({136, 106}, {160, 100}, {186, 110}, {200, 150})},
             curve({210, 20}, {212, 60}, {210, 100}, {200, 130}));
}

} // namespace

// Nothing is painted here; each callback runs when it is given a painter. The names are the lookup
// keys for drawnSticker(), so they have to stay unique.
std::vector<Entry> mustaches() {
    return {
        {"mustache_01", [](QPainter& p) { handlebar(p, hex(0x4a2c1a)); }},
        {"mustache_02", [](QPainter& p) { chevron(p, hex(0x2a2420)); }},
        {"mustache_03", [](QPainter& p) { pencil(p, hex(0x1f1a17)); }},
        {"mustache_04", [](QPainter& p) { walrus(p, hex(0xa6a39f)); }},
        {"mustache_05", [](QPainter& p) { horseshoe(p, hex(0x6b4423)); }},
        {"mustache_06", [](QPainter& p) { imperial(p, hex(0xc8622a)); }},
        {"mustache_07", [](QPainter& p) { dali(p, hex(0x1c1a1a)); }},
        {"mustache_08", [](QPainter& p) { english(p, hex(0xd8b25a)); }},
        {"mustache_09", [](QPainter& p) { fuManchu(p, hex(0x24201e)); }},
        {"mustache_10", [](QPainter& p) { spiralTips(p, hex(0x5b3a29)); }},
        {"mustache_11",
         [](QPainter& p) {
             beard(p, {hex(0x6b4226), 0});
         }},
        {"mustache_12", [](QPainter& p) { circleBeard(p, hex(0x2d2622)); }},
        {"mustache_13", [](QPainter& p) { vanDyke(p, hex(0xb5532a)); }},
        {"mustache_14", [](QPainter& p) { wizardBeard(p, hex(0xe9ebf0)); }},
        {"mustache_15", [](QPainter& p) { muttonChops(p, hex(0x7a4b2a)); }},
        {"mustache_16",
         [](QPainter& p) {
             beard(p, {hex(0xc4622d), 14});
         }},
    };
}

} // namespace drawn
