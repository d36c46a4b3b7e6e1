#pragma once

#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/Starter.h"
#include "display/Texture.h"
#include "display/TextureAtlas.h"
#include "display/TouchProcessor.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "support/ManualClock.h"
#include "ui/Control.h"
#include "ui/Scale9Textures.h"
#include "ui/Theme.h"
#include "ui/Window.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace editorparts {

// A picture of one colour.
inline display::Texture solidTexture(int width, int height, QColor color = Qt::red) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return display::Texture(image);
}

// An atlas of regions laid out in a row, each given as name → size.
inline display::TextureAtlas makeAtlas(const std::vector<std::pair<QString, QSize>>& regions) {
    QJsonObject map;
    int x = 0, height = 1;
    for (const auto& [name, size] : regions) {
        map.insert(name, QJsonObject{{"x", x}, {"y", 0}, {"w", size.width()}, {"h", size.height()}});
        x += size.width();
        height = std::max(height, size.height());
    }
    const QJsonObject json{{"image", "atlas.png"}, {"regions", map}};
    return display::TextureAtlas(solidTexture(std::max(1, x), height), QJsonDocument(json).toJson());
}

// A hidden 540 × 960 stage (W = H-ratio of a phone, S = W) with a plain Sprite root, started on a manual
// clock, and a theme that the tests fill.
class EditorPartsFixture : public ::testing::Test {
protected:
    EditorPartsFixture()
        : window(clock, platform, runtime::NativeStage::Options{{540, 960}, false})
        , nativeStage(window.nativeStage())
        , starter(window.makeDisplay([] { return std::make_unique<display::Sprite>(); })) {
        starter.start();
    }

    display::Stage& stage() { return starter.stage(); }
    display::Sprite& root() { return *static_cast<display::Sprite*>(starter.root()); }

    void press(QPointF at, int id = 0) { touch(id, display::TouchPhase::Began, at); }
    void move(QPointF at, int id = 0) { touch(id, display::TouchPhase::Moved, at); }
    void release(QPointF at, int id = 0) { touch(id, display::TouchPhase::Ended, at); }
    void tap(QPointF at, int id = 0) {
        press(at, id);
        release(at, id);
    }
    void touch(int id, display::TouchPhase phase, QPointF at) {
        starter.touchProcessor().process({display::TouchInput{id, phase, at}});
    }
    // The centre of an object on the stage.
    static QPointF centreOf(const display::DisplayObject* object) { return object->bounds(nullptr).center(); }

    // One frame of `ms`: controls validate, tweens move.
    void frame(double ms = 1000.0 / 60.0) { clock.advance(ms); }

    support::ManualClock clock;
    runtime::Platform platform;
    ui::Window window;
    runtime::NativeStage& nativeStage;
    display::Starter& starter;
    ui::Theme theme{window};
};

} // namespace editorparts
