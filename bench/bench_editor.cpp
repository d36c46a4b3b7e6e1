// The card editor: one gesture frame with 50 stickers on the card (touch dispatch, sticker update, redraw);
// a one-finger drag frame at two stage sizes with 1, 10 and 50 stickers, painting the whole view against the
// area that changed (wall and whole-process CPU); and one card render at 1080 × 1920 with 20 turned stickers,
// beside the same 22 pictures drawn straight into a card-sized picture and a memcpy of the same card buffer.
#include "display/Events.h"
#include "display/Image.h"
#include "display/OffscreenRender.h"
#include "display/Sprite.h"
#include "display/Starter.h"
#include "display/internal/StageSurface.h"
#include "runtime/Bitmap.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "services/chooseImage/VOSaveImage.h"
#include "support/ManualClock.h"
#include "support/Pictures.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/Theme.h"
#include "ui/Window.h"
#include "views/components/imageDraggable/DragContainer.h"
#include "views/components/itemsList/EventItemsList.h"
#include "views/components/itemsList/ItemsList.h"
#include "views/viewCreateVorlix/EventViewCreateVorlix.h"
#include "views/viewCreateVorlix/ViewCreateVorlix.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// An editor on a hidden stage (1080 × 1920 unless told) with a placed, settled photo and `stickers` stickers,
// laid out in proportion to the stage.
struct Editor {
    explicit Editor(int stickers, QSize size = {1080, 1920})
        : window(clock, platform, runtime::NativeStage::Options{size, false})
        , starter(window.makeDisplay([] { return std::make_unique<display::Sprite>(); })) {
        // Registered before the view is created, so that the initializer is already in place when
        // the view joins the stage.
        theme.setInitializerForClass<vorlix::ViewCreateVorlix>([](vorlix::ViewCreateVorlix& v) {
            v.logoIcon(display::Texture(bench::gradientPicture(200, 100)));
        });
        starter.start();
        auto view = std::make_unique<vorlix::ViewCreateVorlix>();
        view->setSize(size.width(), size.height());
        // Scales sticker size and positions with the stage: a width of 540 gives 0.5 and stickers
        // of 128 pixels.
        const double s = size.width() / 1080.0;
        // The display tree takes ownership of the view; `editor` is only a pointer into it, valid
        // while the window's display lives.
        editor = static_cast<display::Sprite&>(*starter.root()).addChild(std::move(view));
        // Runs the queued validation now, before the photo is handed over, as no real frame loop
        // does it here.
        starter.stage().validateQueued();
        editor->putLoadedImage(std::make_shared<runtime::Bitmap>(bench::gradientPicture(1200, 1600)));
        // Manual time, so this second passes at once.
        clock.advance(1000);

        const display::Texture sticker(bench::gradientPicture(qRound(256 * s), qRound(256 * s)));
        for (int i = 0; i < stickers; ++i) {
            auto item = std::make_shared<vorlix::VOImageList>();
            item->imageTexture(sticker);
            vorlix::EventItemsList event(vorlix::EventItemsList::SELECTED_IMAGE, item);
            // Adds the sticker the way a choice in the list does, by the list's own event. The new
            // sticker is then the current drag image, which the next lines place.
            editor->itemsList()->dispatchEvent(event);
            vorlix::DragContainer* placed = editor->currentDragImage();
            // Five to a row: i = 7 on a stage 540 wide lands at ((100 + 400) * 0.5, (300 + 150) *
            // 0.5) = (250, 225). Each sticker is turned 18 degrees further than the one before.
            placed->setPosition((100 + (i % 5) * 200) * s, (300 + (i / 5) * 150) * s);
            placed->rotate(i * std::numbers::pi / 10);
        }
        clock.advance(16);
        // Stores the card that a save produces. `card` stays null until the save button has been
        // triggered, so benchmarks that read it must do that first.
        refreshed = editor->on<vorlix::EventViewCreateVorlix>(
            vorlix::EventViewCreateVorlix::REFRESH_IMAGE, [this](vorlix::EventViewCreateVorlix& e) {
                card = e.payload<std::shared_ptr<vorlix::VOSaveImage>>();
            });
    }

    // The order of these members matters: the window is built from the clock and the platform, and
    // the theme and the starter from the window. Destruction runs the other way, so the
    // subscription ends before the window and the card it writes to are gone.
    support::ManualClock clock;
    runtime::Platform platform;
    ui::Window window;
    ui::Theme theme{window};
    display::Starter& starter;
    vorlix::ViewCreateVorlix* editor = nullptr;
    std::shared_ptr<vorlix::VOSaveImage> card; // the last render's
    runtime::Subscription refreshed;
};

void BM_GestureFrame50Stickers(benchmark::State& state) {
    Editor fixture(50);
    display::TouchProcessor& touches = fixture.starter.touchProcessor();
    const bool twoFingers = state.range(0) == 2, redraw = state.range(1) != 0;
    // The touches begin outside the loop and never end, so the iterations measure moves alone.
    touches.process(
        {{1, display::TouchPhase::Began, {300, 1700}}, {2, display::TouchPhase::Began, {700, 1700}}});
    double step = 0;
    for (auto _ : state) {
        // Runs up to 101 and then restarts at 0, so each frame brings a real change of position.
        step = step > 100 ? 0 : step + 1;
        // The fingers move in opposite directions, which both scales and turns. At step 10 they
        // are at (310, 1690) and (690, 1710): their distance falls from 400 to about 380.5 and
        // their line turns by about 3 degrees.
        if (twoFingers)
            touches.process({{1, display::TouchPhase::Moved, {300 + step, 1700 - step}},
                             {2, display::TouchPhase::Moved, {700 - step, 1700 + step}}});
        else
            touches.process({{1, display::TouchPhase::Moved, {300 + step, 1700 - step}}});
        // Draws the whole tree off screen; the difference between runs with and without it is the
        // cost of drawing.
        if (redraw)
            benchmark::DoNotOptimize(
                display::drawToImage(*fixture.starter.root(), QTransform(), QSize(1080, 1920)).constBits());
    }
    state.SetLabel(std::string(twoFingers ? "two fingers: turn and scale" : "one finger: drag") +
                   (redraw ? ", redraw" : ", no redraw"));
}
// Args: fingers, redraw.
BENCHMARK(BM_GestureFrame50Stickers)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Unit(benchmark::kMicrosecond);

// One finger drags the top sticker; the frame paints the stage into a view-sized picture: the whole of it
// (Arg 2: 0), or only the tiles that changed, as the raster view does (1). "rows": the area painted, in rows.
void BM_DragFrame(benchmark::State& state) {
    const int stickers = static_cast<int>(state.range(0));
    const QSize size = state.range(1) == 540 ? QSize(540, 960) : QSize(1080, 1920);
    const bool partial = state.range(2) != 0;
    Editor fixture(stickers, size);
    display::Stage& stage = fixture.starter.stage();
    QImage screen(size, QImage::Format_ARGB32_Premultiplied);
    const QRegion whole(QRect(QPoint(), size));
    {
        // Partial frames repaint only what changed, so the picture has to hold a complete stage
        // first. The inner scope ends this painter, as a picture can have only one active painter
        // at a time.
        QPainter painter(&screen);
        display::internal::StageSurface::paintStage(painter, stage, {}, 1.0, size, &whole);
    }
    // Takes the changes left over from the set-up, which would otherwise be painted in the first
    // measured frame.
    stage.takeRedraw();
    const vorlix::DragContainer* top = fixture.editor->currentDragImage();
    // The sticker's position is in its parent's coordinates and touches are in the stage's, so the
    // parent does the conversion.
    const QPointF start = top->parent()->localToGlobal(QPointF(top->x(), top->y()));
    display::TouchProcessor& touches = fixture.starter.touchProcessor();
    touches.process({{1, display::TouchPhase::Began, start}});
    double step = 0;
    double rows = 0;
    for (auto _ : state) {
        step = step > 60 ? 0 : step + 1;
        touches.process({{1, display::TouchPhase::Moved, start + QPointF(step, -step)}});
        // Taken after the move has been processed, so it holds what this frame changed.
        const display::Stage::Redraw redraw = stage.takeRedraw();
        QPainter painter(&screen);
        if (partial) {
            // When the stage asks for a whole redraw, the area is not consulted and the full view
            // is painted.
            const QRegion area =
                redraw.whole ? whole : display::internal::StageSurface::viewArea(redraw.area, {}, 1.0);
            // Turns the rectangles into full-width rows: one of 200 x 108 on a view 1080 wide
            // counts as 21600 / 1080 = 20.
            for (const QRect& r : area)
                rows += r.width() * r.height() / double(size.width());
            // Keeps drawing inside the changed tiles; the pixels outside are still right from
            // earlier frames.
            painter.setClipRegion(area);
            display::internal::StageSurface::paintStage(painter, stage, {}, 1.0, size, &area);
        } else {
            rows += size.height();
            display::internal::StageSurface::paintStage(painter, stage, {}, 1.0, size, nullptr);
        }
        // Finishes the painting before the pixels are read and before the next iteration opens its
        // own painter.
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.counters["rows"] = rows / static_cast<double>(state.iterations());
    state.SetLabel(QStringLiteral("%1 x %2, %3 stickers, %4")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(stickers)
                       .arg(partial ? "partial" : "full")
                       .toStdString());
}
// Args: stickers, stage width, partial.
BENCHMARK(BM_DragFrame)
    ->ArgsProduct({{1, 10, 50}, {540, 1080}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void BM_CardRender20TurnedStickers(benchmark::State& state) {
    Editor fixture(20);
    ui::Button* save = fixture.editor->buttonSave();
    for (auto _ : state) {
        // The save runs within this call: the fixture's listener has stored the new card by the
        // time the next line reads it.
        save->dispatchEventWith(display::Events::TRIGGERED);
        benchmark::DoNotOptimize(fixture.card->image().constBits());
    }
    const QImage card = fixture.card->image();
    state.SetLabel(QStringLiteral("card %1 x %2").arg(card.width()).arg(card.height()).toStdString());
}
BENCHMARK(BM_CardRender20TurnedStickers)->Unit(benchmark::kMillisecond);

// For scale: the floor of the card render. The card's pictures (photo, stickers, watermark) drawn one after
// the other with their stage transforms into a cleared card-sized picture, without the display tree.
void BM_CardDirectDraw20TurnedStickers(benchmark::State& state) {
    Editor fixture(20);
    fixture.editor->buttonSave()->dispatchEventWith(display::Events::TRIGGERED);
    const display::Image* photo = fixture.editor->displayImage();
    const QRectF b = photo->bounds(photo->parent());
    // The photo's position is taken as its centre. Adding 0.5 before floor rounds to the nearest
    // pixel with halves going up, so x = 540 and a width of 1081 give -0.5, rounded to 0. The size
    // is cut to whole pixels instead.
    const QRect card(static_cast<int>(std::floor(photo->x() - b.width() / 2 + 0.5)),
                     static_cast<int>(std::floor(photo->y() - b.height() / 2 + 0.5)),
                     static_cast<int>(b.width()), static_cast<int>(b.height()));
    struct Picture {
        const display::Image* image;
        QTransform transform;
        double alpha;
    };
    std::vector<Picture> pictures;
    // The lambda gets itself as `self` in order to recurse. Parents come before children and
    // children in index order, which is the drawing order, so overlaps come out the same. Alpha
    // multiplies on the way down: 0.8, 0.5 and an image at 0.5 give 0.2. Hidden children are left
    // out with everything below them.
    const auto collect = [&](const display::DisplayObject& object, double alpha, auto& self) -> void {
        if (auto* image = dynamic_cast<const display::Image*>(&object))
            pictures.push_back({image, image->transformationTo(nullptr), alpha * image->alpha()});
        if (auto* sprite = dynamic_cast<const display::Sprite*>(&object))
            for (int i = 0; i < sprite->numChildren(); ++i)
                if (const display::DisplayObject* child = sprite->getChildAt(i); child->visible())
                    self(*child, alpha * object.alpha(), self);
    };
    // The watermark has to be visible while the pictures are collected, or the walk would pass
    // over it; it is hidden again straight after.
    fixture.editor->watermarkIcon()->setVisible(true);
    collect(*fixture.editor->baseDrawContainer()->parent(), 1, collect);
    fixture.editor->watermarkIcon()->setVisible(false);
    for (auto _ : state) {
        QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Picture& p : pictures) {
            // Qt applies the left transform first, so a picture goes to stage coordinates and then
            // moves by the card's corner. With the card at (40, 100), stage point (140, 300) lands
            // at (100, 200).
            painter.setTransform(p.transform * QTransform::fromTranslate(-card.x(), -card.y()));
            painter.setOpacity(p.alpha);
            p.image->texture().draw(painter, p.image->localBounds(),
                                    p.image->textureSmoothing() != display::TextureSmoothing::None);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(QStringLiteral("%1 pictures, card %2 x %3")
                       .arg(pictures.size())
                       .arg(card.width())
                       .arg(card.height())
                       .toStdString());
}
BENCHMARK(BM_CardDirectDraw20TurnedStickers)->Unit(benchmark::kMillisecond);

// For scale: a memcpy of the card's buffer (Arg 0) and of the stage-sized buffer the render draws (Arg 1).
void BM_MemcpyCardBuffer(benchmark::State& state) {
    Editor fixture(0);
    // Without this save there would be no card to take the size and format from.
    fixture.editor->buttonSave()->dispatchEventWith(display::Events::TRIGGERED);
    const QImage card = fixture.card->image();
    // The stage-sized picture is never filled, because a memcpy costs by its length and not by its
    // contents.
    const QImage source = state.range(0) == 0 ? card : QImage(1080, 1920, card.format());
    // The same size and format as the source, so both buffers have equal length and the copy stays
    // within the target.
    QImage target(source.size(), source.format());
    for (auto _ : state) {
        std::memcpy(target.bits(), source.constBits(), static_cast<size_t>(source.sizeInBytes()));
        benchmark::ClobberMemory();
    }
    state.SetLabel(QStringLiteral("%1 x %2").arg(source.width()).arg(source.height()).toStdString());
}
BENCHMARK(BM_MemcpyCardBuffer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
