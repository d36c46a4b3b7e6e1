/*
 * Checks the display tree without a window: bounds and size, the stage's notices, drawing a
 * subtree offscreen, and looking up atlas regions. addChild takes ownership and returns a plain
 * pointer that the tests go on using while the object stays in the tree; removeChild hands the
 * ownership back.
 */
#include "display/Image.h"
#include "display/OffscreenRender.h"
#include "display/Quad.h"
#include "display/Stage.h"
#include "display/TextureAtlas.h"
#include "support/LogCapture.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <numbers>

using namespace display;

TEST(DisplayTree, BoundsOfATurnedShapeAndSizeSetters) {
    Stage stage(540, 960);
    auto quad = stage.addChild(std::make_unique<Quad>(100, 100));
    quad->setPivot(50, 50);
    quad->setPosition(200, 200);
    quad->setRotation(std::numbers::pi / 4);
    const QRectF b = quad->bounds(&stage);
    // The pivot is the square's middle and lies on its position, so a turn leaves the centre at
    // 200,200 while the box around it grows to 100 × √2, about 141.4.
    EXPECT_NEAR(b.width(), 100 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(b.center().x(), 200, 1e-9);
    quad->setRotation(0);
    // Setting the width changes the scale, not the shape: 300 / 100 = 3.
    quad->setWidth(300);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 3);
    EXPECT_DOUBLE_EQ(quad->width(), 300);
}

TEST(DisplayTree, StageNoticesAndChildOrder) {
    Stage stage(540, 960);
    QStringList notices;
    runtime::Lifetime lifetime;
    lifetime += stage.objectAdded.connect([&](DisplayObject* o) { notices << "+" + o->name(); });
    lifetime += stage.objectRemoved.connect([&](DisplayObject* o) { notices << "-" + o->name(); });
    auto box = std::make_unique<Sprite>();
    box->setName("box");
    box->addChild(std::make_unique<Quad>(1, 1))->setName("child");
    Sprite* raw = stage.addChild(std::move(box));
    auto second = stage.addChild(std::make_unique<Quad>(1, 1));
    stage.setChildIndex(second, 0);
    EXPECT_EQ(stage.getChildAt(1), raw);
    std::unique_ptr<DisplayObject> back = stage.removeChild(raw);
    EXPECT_EQ(back.get(), raw);
    // A parent is announced before its child, on leaving as well. The bare "+" is the unnamed
    // second quad, and moving it to index 0 gives no notice.
    EXPECT_EQ(notices, (QStringList{"+box", "+child", "+", "-box", "-child"}));
    // raw is still valid here because back now owns the box.
    EXPECT_EQ(raw->parent(), nullptr);
}

TEST(OffscreenRender, DrawsTheSubtreeWithItsOwnTransformOnlyAndCutsAtTheEdge) {
    Stage stage(100, 100);
    auto shifted = stage.addChild(std::make_unique<Sprite>());
    shifted->setPosition(1000, 1000); // an ancestor's transform is not applied
    shifted->setAlpha(0.1);           // nor its alpha
    auto subtree = shifted->addChild(std::make_unique<Sprite>());
    subtree->setPosition(80, 10);
    subtree->addChild(std::make_unique<Quad>(40, 20, Qt::red));
    // Lies over the red quad's corner, so red at 85,15 shows that the hidden quad was skipped.
    auto hidden = subtree->addChild(std::make_unique<Quad>(10, 10, Qt::blue));
    hidden->setVisible(false);

    const QImage image = drawToImage(*subtree, QTransform(), QSize(100, 100));
    EXPECT_EQ(image.size(), QSize(100, 100));
    EXPECT_EQ(image.pixelColor(85, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);
    // The red quad covers x 80 to 120 and y 10 to 30; the picture ends at 100, so 99,29 is the
    // last red pixel.
    EXPECT_EQ(image.pixelColor(99, 29).alpha(), 255);
    EXPECT_EQ(image.pixelColor(50, 50).alpha(), 0);
}

TEST(TextureAtlas, RegionsByNameAndBadRegionsSkipped) {
    QImage picture(64, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::green);
    support::LogCapture log;
    TextureAtlas atlas(Texture(picture), R"({"image": "a.png", "regions": {
        "good": {"x": 32, "y": 0, "w": 32, "h": 32},
        "outside": {"x": 60, "y": 0, "w": 32, "h": 32}}})");
    EXPECT_EQ(atlas.getTexture("good").width(), 32);
    // 60 + 32 = 92 goes past the picture's 64 pixels, so the region is left out and its name finds
    // nothing.
    EXPECT_TRUE(atlas.getTexture("outside").isNull());
    EXPECT_TRUE(atlas.getTexture("missing").isNull());
    EXPECT_TRUE(log.contains("outside its picture"));
    EXPECT_TRUE(log.contains("no region"));
    EXPECT_TRUE(Texture::fromFile("/nonexistent/picture.png").isNull());

    Image image(atlas.getTexture("missing"));
    QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
    // Declared after the canvas, the painter is destroyed before the picture it paints on.
    QPainter painter(&canvas);
    image.render(painter, 1); // a texture-less image draws nothing
}
