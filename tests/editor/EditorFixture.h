#pragma once

#include "common/Constants.h"
#include "controller/CommandGetImageFullFieldRequest.h"
#include "controller/CommandRefreshImage.h"
#include "display/Quad.h"
#include "model/IModel.h"
#include "model/Model.h"
#include "mvc/Context.h"
#include "services/chooseImage/VOChooseImage.h"
#include "services/chooseImage/VOSaveImage.h"
#include "support/BusRecorder.h"
#include "support/Harness.h"
#include "support/SolidImage.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/Theme.h"
#include "views/components/imageDraggable/DragContainer.h"
#include "views/components/itemsList/EventItemsList.h"
#include "views/components/itemsList/ItemsList.h"
#include "views/components/topPanel/TopPanel.h"
#include "views/viewCreateVorlix/EventMediatorViewCreateVorlix.h"
#include "views/viewCreateVorlix/MediatorViewCreateVorlix.h"
#include "views/viewCreateVorlix/ViewCreateVorlix.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace editortest {

// The editor alone on a hidden 720 × 1210 stage and a manual clock, with its mediator wired to a small
// context whose model holds the photo. The tool bar's buttons have 40-pixel skins, so the tool bar is
// trunc(40 + 1.5 × 14) = 61 high and the photo area 692 × 1000 (pad 14, header 121, bar bottom 182).
class EditorFixture : public ::testing::Test, public support::Harness {
protected:
    static constexpr int W = 720, H = 1210;
    static constexpr int PAD = 14, BAR_BOTTOM = 182, AREA_W = 692, AREA_H = 1000;
    static inline const QColor STICKER_COLOR{255, 0, 0};
    static inline const QColor LOGO_COLOR{0, 255, 0};
    static inline const QColor CLOSE_COLOR{255, 0, 255};

    EditorFixture()
        : Harness({W, H}) {
        styleControls();
        context.startup();
        context.injector().mapSingletonOf<vorlix::IModel, vorlix::Model>();
        context.commandMap().mapEvent<vorlix::CommandGetImageFullFieldRequest>(EMV::GET_IMAGE);
        context.commandMap().mapEvent<vorlix::CommandRefreshImage>(EMV::REFRESH_IMAGE);
        context.mediatorMap().mapView<vorlix::ViewCreateVorlix, vorlix::MediatorViewCreateVorlix>();
        context.mediatorMap().setStage(&stage());
        model = context.injector().getInstance<vorlix::IModel>();
        recorder.listen<EMV>(context.eventDispatcher(),
                             {EMV::GET_IMAGE, EMV::REFRESH_IMAGE, EMV::SAVE_IMAGE, EMV::SHARE, EMV::BACK},
                             [this](EMV& e) {
                                 cards.push_back(e.payload<std::shared_ptr<vorlix::VOSaveImage>>());
                                 return e.type();
                             });

        auto view = std::make_unique<vorlix::ViewCreateVorlix>();
        view->setSize(W, H);
        editor = add(std::move(view));
    }

    using EMV = vorlix::EventMediatorViewCreateVorlix;

    // The theme's pictures, skins that show on a render, and empty sticker atlases.
    void styleControls() {
        theme.setInitializerForClass<vorlix::ViewCreateVorlix>([](vorlix::ViewCreateVorlix& v) {
            v.backgroundHeader(
                {display::Texture(support::solidImage({30, 30}, Qt::darkGray)), QRect(10, 10, 10, 10)});
            v.logoIcon(display::Texture(support::solidImage({100, 50}, LOGO_COLOR)));
            v.backgroundScreen(
                {display::Texture(support::solidImage({30, 30}, Qt::gray)), QRect(10, 10, 10, 10)});
            v.backImage(display::Texture(support::solidImage({10, 30}, Qt::white)));
        });
        const auto skin = [](double side, QColor color) {
            return [side, color](ui::Button& b) {
                b.setDefaultSkin(std::make_unique<display::Quad>(side, side, color));
            };
        };
        for (const QString& style : {vorlix::Constants::BUTTON_SHARE, vorlix::Constants::BUTTON_ROTATE_LEFT,
                                     vorlix::Constants::BUTTON_ROTATE_RIGHT, vorlix::Constants::BUTTON_CLOSE})
            theme.setInitializerForClass<ui::Button>(skin(40, Qt::black), style);
        theme.setInitializerForClass<ui::Button>(skin(20, CLOSE_COLOR), vorlix::Constants::BUTTON_CLOSE_RED);
        theme.setInitializerForClass<ui::Button>(skin(40, Qt::black), vorlix::Constants::BUTTON_SAVE);
        theme.setInitializerForClass<ui::Button>(skin(30, Qt::black), vorlix::Constants::BUTTON_COLLAPSE);
        theme.setInitializerForClass<vorlix::ItemsList>([](vorlix::ItemsList& list) {
            list.collapseOpen(display::Texture(support::solidImage({10, 30}, Qt::white)));
            list.collapseClose(display::Texture(support::solidImage({10, 30}, Qt::white)));
            list.icons(display::TextureAtlas());
            list.icons2(display::TextureAtlas());
        });
    }

    // Puts a photo of that size into the model and lets the editor ask for it.
    std::shared_ptr<runtime::Bitmap> placePhoto(QSize size, QColor color = Qt::blue) {
        auto bitmap = std::make_shared<runtime::Bitmap>(support::solidImage(size, color));
        auto record = std::make_shared<vorlix::VOChooseImage>();
        record->image(bitmap);
        model->originalBitmap(record);
        editor->activateScreen();
        return bitmap;
    }
    // A placed photo with its entry animation over.
    void placeSettledPhoto(QSize size = {500, 500}, QColor color = Qt::blue) {
        placePhoto(size, color);
        frame(1000);
        frame(300);
        frame(300);
    }

    // A new sticker from the drawer, as a tap on one of its cells sends it.
    vorlix::DragContainer* addSticker(QSize pictureSize = {200, 100}) {
        auto item = std::make_shared<vorlix::VOImageList>();
        item->name(QStringLiteral("test_sticker"));
        item->imageTexture(display::Texture(support::solidImage(pictureSize, STICKER_COLOR)));
        vorlix::EventItemsList event(vorlix::EventItemsList::SELECTED_IMAGE, item);
        editor->itemsList()->dispatchEvent(event);
        return editor->currentDragImage();
    }

    display::Sprite& layer() { return *editor->baseDrawContainer(); }
    // The card: the photo, the sticker layer and the watermark.
    display::Sprite& card() { return *layer().parent(); }
    vorlix::DragContainer* stickerAt(int index) {
        return dynamic_cast<vorlix::DragContainer*>(layer().getChildAt(index));
    }

    ui::Theme theme{window};
    mvc::Context context{nullptr, false};
    vorlix::IModel* model = nullptr;
    vorlix::ViewCreateVorlix* editor = nullptr;
    support::BusRecorder recorder;
    std::vector<std::shared_ptr<vorlix::VOSaveImage>> cards; // the card of each request heard; null for none
};

} // namespace editortest
