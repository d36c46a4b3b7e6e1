/*
 * Checks that repainting just what a stage marks as changed gives the same pixels as painting the
 * whole view. The fixture fills a stage with random objects; each frame makes some changes, takes
 * the marked area, repaints it over the kept picture and compares that with a fresh full paint.
 * Taking the marks also clears them, so a test first takes and drops those left by its own set-up.
 * The last test checks the area arithmetic alone, without a tree.
 */
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/Stage.h"
#include "display/internal/StageSurface.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <numbers>
#include <random>

using namespace display;
using internal::StageSurface;

namespace {

// A picture with smooth gradients, hard edges and see-through parts, so that sampling differences show.
QImage picture(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Cells of 7 x 5 pixels, with every fourth diagonal see-through: for seed 0, pixel (7,
            // 15) gives 1 + 3 = 4 and so alpha 90.
            const int a = ((x / 7 + y / 5 + seed) % 4 == 0) ? 90 : 255;
            // setPixel stores the value unchanged in this format, so it has to be premultiplied
            // here.
            image.setPixel(x, y,
                           qPremultiply(qRgba((x * 255 / w + seed * 40) % 256, (y * 255 / h) % 256,
                                              (x ^ y ^ seed) & 255, a)));
        }
    return image;
}

// Empty when the pictures are equal; otherwise how many pixels differ, where, and by how much at most.
std::string difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    int count = 0, most = 0;
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q) continue;
            ++count;
            where |= QRect(x, y, 1, 1);
            // Compares byte by byte: red 0x80 against 0x7f counts as 1, though the whole words are
            // 65536 apart.
            for (int shift : {0, 8, 16, 24})
                most = std::max(most, std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)));
        }
    if (count == 0) return {};
    return QString("%1 pixels differ in %2,%3 %4x%5, by up to %6")
        .arg(count)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height())
        .arg(most)
        .toStdString();
}

// A stage drawn into a view larger than itself (the margins show what reaches past the stage), and a
// random tree on it that random changes keep moving.
struct PartialRepaint : ::testing::Test {
    static constexpr QSize viewSize{260, 200};
    // The stage covers x 17 to 236 and y 9 to 188 of the view, which leaves a margin on all four
    // sides.
    static constexpr QPoint origin{17, 9};

    Stage stage{220, 180};
    // The seed repeats a run within one build; another standard library may draw other numbers
    // from it, and an extra draw shifts the later ones.
    std::mt19937 random{2024};
    std::vector<Texture> textures;
    // Weak, because changes destroy objects while these lists still name them.
    std::vector<WeakRef<DisplayObject>> objects;
    std::vector<WeakRef<Sprite>> sprites;

    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    }
    // Gives 0 to count - 1, so count must be at least 1; pick(3) == 0 holds about one time in
    // three.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    void SetUp() override {
        for (int i = 0; i < 5; ++i)
            textures.emplace_back(picture(20 + 17 * i, 15 + 23 * i, i));
        sprites.emplace_back(&stage);
        for (int i = 0; i < 40; ++i)
            addRandomObject();
    }

    void place(DisplayObject& object) {
        // The ranges reach past the edges of the 220 x 180 stage, so some objects are cut off
        // there, and fractional values put edges between pixels.
        object.setPosition(uniform(-30, 240), uniform(-30, 200));
        object.setPivot(uniform(0, 20), uniform(0, 20));
        if (pick(2)) object.setRotation(uniform(-std::numbers::pi, std::numbers::pi));
        if (pick(2)) object.setScaleX(uniform(0.3, 2.5));
        if (pick(2)) object.setScaleY(uniform(0.3, 2.5));
        if (pick(3) == 0) object.setAlpha(uniform(0.2, 1));
    }

    void addRandomObject() {
        std::unique_ptr<DisplayObject> object;
        switch (pick(3)) {
        case 0: {
            auto sprite = std::make_unique<Sprite>();
            if (pick(3) == 0) sprite->setClipRect(QRectF(uniform(-10, 10), uniform(-10, 10), 60, 50));
            sprites.emplace_back(sprite.get());
            object = std::move(sprite);
            break;
        }
        case 1:
            object =
                std::make_unique<Quad>(uniform(1, 60), uniform(1, 60), QColor::fromRgb(random() & 0xffffff));
            break;
        default: {
            auto image = std::make_unique<Image>(textures[size_t(pick(int(textures.size())))]);
            if (pick(4) == 0) image->setTextureSmoothing(TextureSmoothing::None);
            object = std::move(image);
        }
        }
        place(*object);
        Sprite* parent = liveSprite();
        objects.emplace_back(object.get());
        // One more than the number of children, as the new object may also go last; an empty
        // parent gives index 0.
        parent->addChildAt(std::move(object), pick(parent->numChildren() + 1));
    }

    Sprite* liveSprite() {
        std::erase_if(sprites, [](const WeakRef<Sprite>& s) { return !s || !s->stage(); });
        return sprites[size_t(pick(int(sprites.size())))].get();
    }
    DisplayObject* liveObject() {
        // Drops objects that are destroyed or off the stage before picking; with none left the
        // result is null, and changeSomething adds an object instead.
        std::erase_if(objects, [](const WeakRef<DisplayObject>& o) { return !o || !o->stage(); });
        return objects.empty() ? nullptr : objects[size_t(pick(int(objects.size())))].get();
    }

    void changeSomething() {
        DisplayObject* object = liveObject();
        if (!object) return addRandomObject();
        switch (pick(11)) {
        case 0:
            object->setPosition(object->x() + uniform(-40, 40), object->y() + uniform(-40, 40));
            break;
        case 1:
            object->setRotation(object->rotation() + uniform(-1, 1));
            break;
        case 2:
            object->setScale(uniform(0.2, 3));
            break;
        case 3:
            // One time in four the object vanishes entirely, so the place it filled must be
            // repainted without it.
            object->setAlpha(pick(4) == 0 ? 0 : uniform(0.1, 1));
            break;
        case 4:
            object->setVisible(!object->visible());
            break;
        case 5:
            addRandomObject();
            break;
        case 6:
            // Without an owner the object is destroyed, so `object` must not be used after this;
            // its weak references empty themselves.
            object->removeFromParent();
            break;
        case 7:
            if (auto image = dynamic_cast<Image*>(object))
                image->setTexture(textures[size_t(pick(int(textures.size())))]);
            else if (auto quad = dynamic_cast<Quad*>(object))
                quad->setSize(uniform(1, 80), uniform(1, 80));
            break;
        case 8:
            // No + 1 here: the object is a child already, so the last index is numChildren() - 1.
            if (Sprite* parent = object->parent()) parent->setChildIndex(object, pick(parent->numChildren()));
            break;
        case 9:
            object->setPivot(uniform(0, 30), uniform(0, 30));
            break;
        default:
            if (auto sprite = dynamic_cast<Sprite*>(object); sprite)
                sprite->setClipRect(pick(2) ? std::optional<QRectF>() : QRectF(uniform(-20, 0), 0, 70, 80));
            else if (auto quad = dynamic_cast<Quad*>(object))
                quad->setColor(QColor::fromRgb(random() & 0xffffff));
        }
    }

    // The raster view's paint of its whole area.
    QImage fullPaint() {
        QImage image(viewSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        const QRegion all(QRect(QPoint(), viewSize));
        StageSurface::paintStage(painter, stage, origin, 1.0, viewSize, &all);
        return image;
    }
    // Repaints what the stage marked, as the raster view does: clipped to the view's area for it (the
    // widget's paint has that clip from its update area). Tells
    // whether that was less than the whole view.
    bool partialPaint(QImage& screen) {
        const Stage::Redraw redraw = stage.takeRedraw();
        EXPECT_FALSE(redraw.whole) << "object changes mark areas, not the whole stage";
        const QRegion area = StageSurface::viewArea(redraw.area, origin, 1.0);
        QPainter painter(&screen);
        // Without the clip, see-through objects reaching past the area would be blended a second
        // time over pixels that already show them.
        painter.setClipRegion(area);
        StageSurface::paintStage(painter, stage, origin, 1.0, viewSize, &area);
        // True when some pixel of the view lies outside the area, which includes an empty area.
        return !QRegion(QRect(QPoint(), viewSize)).subtracted(area).isEmpty();
    }
};

} // namespace

TEST_F(PartialRepaint, GivesTheFullPaintsPixelsAfterRandomChanges) {
    QImage screen = fullPaint();
    stage.takeRedraw();
    int partial = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const int changes = 1 + pick(3);
        for (int i = 0; i < changes; ++i)
            changeSomething();
        if (partialPaint(screen)) ++partial;
        // Stops at the first bad frame, since the screen is carried over and later frames would
        // inherit the error.
        ASSERT_EQ(difference(screen, fullPaint()), "") << "frame " << frame;
    }
    // Marking the whole view each time would pass the comparison too, so this asks for real
    // partial paints.
    EXPECT_GT(partial, 100) << "most frames repaint part of the view";
}

TEST_F(PartialRepaint, UnchangedTreeMarksNothingAndStageChangesMarkAll) {
    stage.takeRedraw();
    for (const auto& ref : objects)
        if (DisplayObject* object = ref.get()) object->setPosition(object->x(), object->y());
    EXPECT_FALSE(stage.takeRedraw().any()) << "setting a value it already has changes nothing";

    // Changes under a hidden container draw nothing; showing it draws its area.
    auto* hidden = stage.addChild(std::make_unique<Sprite>());
    hidden->setVisible(false);
    stage.takeRedraw();
    auto* quad = hidden->addChild(std::make_unique<Quad>(10, 10));
    quad->setPosition(50, 60);
    EXPECT_FALSE(stage.takeRedraw().any());
    hidden->setVisible(true);
    const Stage::Redraw shown = stage.takeRedraw();
    // The container sits at 0,0, so the quad's own position is its place on the stage; the point
    // checked next shows that not everything was marked.
    EXPECT_TRUE(shown.area.contains(QRect(50, 60, 10, 10)));
    EXPECT_FALSE(shown.area.contains(QPoint(100, 120)));

    stage.setColor(Qt::red);
    EXPECT_TRUE(stage.takeRedraw().whole);
    stage.setStageSize(100, 100);
    EXPECT_TRUE(stage.takeRedraw().whole);
}

TEST(PartialRepaintArea, WholeTilesOfTheViewRoundedOutAtAnyScale) {
    const QRegion stageArea = QRegion(10, 100, 5, 30) + QRegion(600, 150, 5, 5);
    for (const auto& [origin, dpr] :
         {std::pair{QPoint(3, 4), 1.0}, {QPoint(0, 1), 2.0}, {QPoint(7, 0), 1.5}}) {
        const QRegion area = StageSurface::viewArea(stageArea, origin, dpr);
        for (const QRect& rect : stageArea) {
            // Shifts by the origin in device pixels first, then divides: at dpr 2 and origin (0,
            // 1), y 100 becomes 50.5.
            const QRectF view(QPointF(rect.translated(origin).topLeft()) / dpr, QSizeF(rect.size()) / dpr);
            EXPECT_TRUE(area.contains(view.toAlignedRect())) << dpr;
        }
        const QRect bounds = area.boundingRect();
        // The two rectangles span y 100 to 155, hence 55; rounding out to tiles adds less than 64
        // at either end.
        EXPECT_LT(bounds.height(), 55 / dpr + 2 * 64) << "at most a tile more at each end";
        EXPECT_FALSE(area.contains(QPoint(200, 0))) << "the space between the two stays out";
        // Neither remainder is negative here, so the sum is 0 just when both are.
        for (const QRect& rect : area)
            EXPECT_EQ(rect.left() % 128 + rect.top() % 64, 0) << "on the grid";
    }
    // The span 1.5 to 4.5 touches pixels 1 to 4, and two more on each side give -1 to 6, a width
    // of 8; in y, pixel 2 alone grows to 0 to 4.
    EXPECT_EQ(Stage::pixelsTouched(QRectF(1.5, 2.25, 3, 0.5)), QRect(-1, 0, 8, 5));
    EXPECT_TRUE(Stage::pixelsTouched(QRectF(1, 1, 0, 5)).isEmpty());
    // The edges lie far outside the range of int, and the result must still not come out empty.
    EXPECT_FALSE(Stage::pixelsTouched(QRectF(-1e300, 0, 2e300, 4)).isEmpty());
}
