#include "common/Utils.h"
#include "display/Quad.h"
#include "display/Starter.h"
#include "support/ManualClock.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <numbers>

using namespace vorlix;

TEST(Utils, ResizeKeepsTheRatioUnrounded) {
    struct Case {
        double w, h, tw, th, ew, eh;
    };
    const Case cases[] = {{300, 200, 100, 100, 100, 100.0 * 2 / 3},
                          {200, 300, 90, 90, 60, 90},
                          {50, 50, 100, 40, 40, 40},
                          {10, 5, 100, 100, 100, 50}};
    for (const Case& c : cases) {
        const auto size = Utils::resize(c.w, c.h, c.tw, c.th);
        EXPECT_DOUBLE_EQ(size.width, c.ew) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(size.height, c.eh) << c.w << "x" << c.h;
    }
}

TEST(Utils, ResizeAcpectRationRoundsHalvesUpIntoTransparentPixels) {
    struct Case {
        int w, h;
        double box;
        QSize expected;
    };
    const Case cases[] = {
        {1000, 750, 500, {500, 375}}, {333, 1000, 500, {167, 500}}, {100, 50, 400, {400, 200}}};
    for (const Case& c : cases) {
        QImage source(c.w, c.h, QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::red);
        const QImage fitted = Utils::resizeAcpectRation(source, c.box, c.box);
        EXPECT_EQ(fitted.size(), c.expected);
        EXPECT_TRUE(fitted.hasAlphaChannel());
        EXPECT_EQ(fitted.pixelColor(fitted.width() / 2, fitted.height() / 2), QColor(Qt::red));
    }
}

TEST(Utils, AngleInRadians) {
    EXPECT_DOUBLE_EQ(Utils::angleInRadians(90), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(Utils::angleInRadians(-90), -std::numbers::pi / 2);
}

TEST(Utils, CopyAsBitmapDataCutsTheCentredRectangleOffTheStage) {
    support::ManualClock clock;
    runtime::NativeStage nativeStage({{200, 100}, false});
    display::Starter starter([] { return std::make_unique<display::Sprite>(); }, nativeStage, clock);
    starter.start();
    auto* root = static_cast<display::Sprite*>(starter.root());
    auto card = root->addChild(std::make_unique<display::Sprite>());
    auto photo = card->addChild(std::make_unique<display::Quad>(375.6, 50, Qt::green));
    photo->setPivot(375.6 / 2, 25);
    photo->setPosition(150, 50); // reaches past the stage's right edge

    EXPECT_TRUE(Utils::copyAsBitmapData(nullptr, photo).isNull());
    const QImage cut = Utils::copyAsBitmapData(card, photo);
    EXPECT_EQ(cut.size(), QSize(375, 50));
    // The cut starts at round(150 − 187.8) = −38: the stage begins at column 38 of the result.
    EXPECT_EQ(cut.pixelColor(37, 25).alpha(), 0);
    EXPECT_EQ(cut.pixelColor(40, 25), QColor(Qt::green));
    EXPECT_EQ(cut.pixelColor(250, 25).alpha(), 0); // past the stage's right edge
}
