/*
 * Loads the app's pictures and registers the functions that dress its buttons, lists, views and
 * popups. The constructor fills the load queue; the style setters belong to assetsLoaded(),
 * because they look textures and atlases up by name. Skins are painted once, when a style is
 * registered, and captured by value, so the controls of a style share one painting. Sizes are
 * written for a screen 540 units wide and scaled by _unit, which therefore has to be set before
 * any style is made.
 */
#include "theme/VorlixTheme.h"

#include "ui/Window.h"

#include "common/Constants.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "runtime/NativeStage.h"
#include "theme/Palette.h"
#include "theme/SkinPainter.h"
#include "ui/Button.h"
#include "ui/DefaultListItemRenderer.h"
#include "ui/Fonts.h"
#include "ui/Label.h"
#include "ui/List.h"
#include "ui/PopUpManager.h"
#include "ui/TextInput.h"
#include "views/components/itemsList/ItemRendererImageList.h"
#include "views/components/itemsList/ItemsList.h"
#include "views/popups/close/PopupClose.h"
#include "views/popups/info/PopupInfo.h"
#include "views/popups/share/PopupShare.h"
#include "views/viewCreateVorlix/ViewCreateVorlix.h"
#include "views/viewMain/ViewMain.h"

#include <cmath>

namespace vorlix {

namespace {

// Each name is both the file name and the texture key: "share" loads theme/icons/share.png and is
// later read with texture("share"). An icon that a style uses has to be listed here.
const QStringList icons{"share", "rotate_left", "rotate_right", "remove", "close", "gallery", "camera"};

// Fits the icon into a square of the given side, whatever the proportions of its file; a null
// texture is left unsized.
std::unique_ptr<display::Image> iconImage(const display::Texture& texture, double side) {
    auto image = std::make_unique<display::Image>(texture);
    image->setTextureSmoothing(display::TextureSmoothing::Trilinear);
    if (!texture.isNull()) {
        image->setWidth(side);
        image->setHeight(side);
    }
    return image;
}

} // namespace

VorlixTheme::VorlixTheme(ui::Window& window, const QString& assetsBasePath)
    : Theme(window)
    , _base(assetsBasePath) {
    ui::Fonts::load();
    // A screen 1080 pixels wide gives 2, so a button of 54 units is 108 pixels high.
    _unit = window.nativeStage().fullScreenWidth() / 540.0;
    QString base = _base;
    // Accepts the base path with or without its final slash: "assets" and "assets/" both lead to
    // assets/theme/logo.png.
    if (!base.endsWith('/')) base += '/';
    enqueueTexture("logo", base + "theme/logo.png");
    for (const QString& icon : icons)
        enqueueTexture(icon, base + "theme/icons/" + icon + ".png");
    enqueueAtlas("stickers1", base + "theme/stickers1.json");
    enqueueAtlas("stickers2", base + "theme/stickers2.json");
    loadQueue();
}

// Scales the size to whole pixels: 21 at a unit of 1.25 is 26.25 and becomes 26.
ui::TextFormat VorlixTheme::textFormat(double size, QColor color, bool bold) const {
    return ui::TextFormat(ui::Fonts::EMBEDDED_FAMILY, std::round(size * _unit), color, bold,
                          ui::HorizontalAlign::Center);
}

// At 0.9 the backdrop set here leaves a tenth of what lies behind it: the red of a white pixel
// comes to 0.9 * 37 + 0.1 * 255, about 59. A window without a popup manager simply gets no
// backdrop.
void VorlixTheme::assetsLoaded() {
    setButtonStyles();
    setListStyles();
    setViewStyles();
    // Dense enough that the popups' white text reads on any photo: a white one shows through as a dark grey
    // and its edges barely show.
    if (auto* popups = window().popUps()) popups->setBackdrop(Palette::APP_DARK, 0.9);
}

// Paints the three state skins at the given pixel size and registers them under styleName. The
// initializer holds copies of the skins, but reads _unit through this, so the theme must outlive
// its use.
void VorlixTheme::setButtonStyle(const QString& styleName, QSize size, QColor top, QColor bottom,
                                 const ui::TextFormat& label, const QString& icon, double iconShare) {
    // The cap keeps tall buttons from turning into pills: at a unit of 1 a height of 54 would give
    // 22.68 and is held at 22, while a height of 44 gives 18.48.
    const double radius = std::min(size.height() * 0.42, 22 * _unit);
    // A transparent colour makes a ghost button: only its label shows, and a faint glow while pressed.
    const bool ghost = top.alpha() == 0;
    // A ghost goes without the shadow, which would otherwise show as a grey shape behind the bare
    // label.
    const SkinPainter::Style up{top, bottom, Qt::transparent, radius, 0, !ghost};
    SkinPainter::Style down = up;
    down.top = ghost ? QColor(255, 255, 255, 30) : top.darker(118);
    down.bottom = ghost ? QColor(255, 255, 255, 30) : bottom.darker(118);
    SkinPainter::Style disabled = up;
    disabled.top = disabled.bottom = QColor(0x6b, 0x6e, 0x7c);
    // The three skins share size, radius and shadow, so their stretchable middles are the same and
    // a change of state alters only the colours.
    const ui::Scale9Textures upSkin = SkinPainter::rounded(size, up);
    const ui::Scale9Textures downSkin = SkinPainter::rounded(size, down);
    const ui::Scale9Textures disabledSkin = SkinPainter::rounded(size, disabled);
    const display::Texture glyph = icon.isEmpty() ? display::Texture() : texture(icon);
    // Measured from the height, so wide buttons do not get larger icons: 76 units at a share of
    // 0.3 give 22.8.
    const double iconSide = size.height() * iconShare;
    // An icon alone keeps the skin's size: side paddings would widen the square buttons.
    const double padding = icon.isEmpty() ? std::round(14 * _unit) : 0;
    setInitializerForClass<ui::Button>(
        [=, this](ui::Button& button) {
            button.setDefaultSkin(upSkin.makeImage());
            button.setDownSkin(downSkin.makeImage());
            button.setDisabledSkin(disabledSkin.makeImage());
            button.setLabelFormat(label);
            button.setPaddings(0, padding, 0, padding);
            button.setGap(std::round(6 * _unit));
            // Without an icon name, or with an icon whose texture is null, the button keeps its
            // label alone.
            if (!glyph.isNull()) button.setDefaultIcon(iconImage(glyph, iconSide));
        },
        styleName);
}

void VorlixTheme::setButtonStyles() {
    const double u = _unit;
    // Turns design units into whole pixels, each side rounded by itself: 27 by 96 at a unit of 1.5
    // is 40.5 by 144 and becomes 41 by 144.
    const auto px = [u](double w, double h) {
        return QSize(static_cast<int>(std::round(w * u)), static_cast<int>(std::round(h * u)));
    };
    const ui::TextFormat big = textFormat(22, Palette::TEXT, true);
    const ui::TextFormat small = textFormat(18, Palette::TEXT, true);

    setButtonStyle(Constants::BUTTON_CHOOSE_PHOTO, px(210, 76), Palette::CORAL, Palette::CORAL_DARK, big,
                   "gallery", 0.3);
    setButtonStyle(Constants::BUTTON_SNAP_PHOTO, px(210, 76), Palette::TEAL, Palette::TEAL_DARK, big,
                   "camera", 0.3);
    // The transparent colours select the ghost look in setButtonStyle(); with no icon named, the
    // share of 0 has no effect.
    setButtonStyle(Constants::BUTTON_SAVE, px(110, 44), Qt::transparent, Qt::transparent, small, {}, 0);
    setButtonStyle(Constants::BUTTON_SHARE, px(54, 54), Palette::CORAL, Palette::CORAL_DARK, small, "share");
    setButtonStyle(Constants::BUTTON_ROTATE_LEFT, px(54, 54), Palette::APP_LIGHT, Palette::APP, small,
                   "rotate_left");
    setButtonStyle(Constants::BUTTON_ROTATE_RIGHT, px(54, 54), Palette::APP_LIGHT, Palette::APP, small,
                   "rotate_right");
    setButtonStyle(Constants::BUTTON_CLOSE, px(54, 54), Palette::APP_LIGHT, Palette::APP, small, "remove");
    // Light skins, here and on the share popup's buttons, take the dark APP colour for their
    // labels, since white would hardly show on them.
    setButtonStyle(Constants::BUTTON_CATEGORIES, px(150, 54), Palette::SUN, Palette::SUN.darker(112),
                   textFormat(19, Palette::APP, true));
    setButtonStyle(Constants::BUTTON_POPUP, px(150, 60), Palette::CORAL, Palette::CORAL_DARK, big);
    setButtonStyle(Constants::BUTTON_SHARE_POPUP, px(250, 66), QColor(0xf7, 0xf8, 0xfb),
                   QColor(0xe2, 0xe4, 0xec), textFormat(22, Palette::APP, true));
    // A button without a style name, such as the Twitter layer's "Pin", narrow enough to leave room for the
    // close button beside it.
    setButtonStyle(QString(), px(52, 52), Palette::CORAL, Palette::CORAL_DARK, small);

    // Text fields: dark text on white, as tall as a plain button.
    const ui::TextFormat field = textFormat(24, Palette::APP, true);
    const double fieldPadding = std::round(12 * u);
    setInitializerForClass<ui::TextInput>([=](ui::TextInput& input) {
        input.setTextFormat(field);
        input.setBackgroundColor(Qt::white);
        input.setPaddings(fieldPadding, fieldPadding, fieldPadding, fieldPadding);
    });

    // The drawer's handle: a tab docked at the right edge, dimmed while it is disabled.
    const QSize tab = px(27, 96);
    // The last two values leave out the shadow and square the right corners, so the tab sits flush
    // with the edge. The tab is barely wider than its margins: at a unit of 1 they take 26 of the
    // 27 pixels and one column is left to stretch.
    const SkinPainter::Style handle{
        Palette::APP_LIGHT, Palette::APP, Qt::transparent, 12 * u, 0, false, false};
    SkinPainter::Style handleDisabled = handle;
    handleDisabled.top = handleDisabled.bottom = Palette::APP_DARK;
    const ui::Scale9Textures handleUp = SkinPainter::rounded(tab, handle);
    const ui::Scale9Textures handleOff = SkinPainter::rounded(tab, handleDisabled);
    setInitializerForClass<ui::Button>(
        [=, this](ui::Button& button) {
            button.setDefaultSkin(handleUp.makeImage());
            button.setDisabledSkin(handleOff.makeImage());
        },
        Constants::BUTTON_COLLAPSE);

    // A sticker's delete button: a red badge with a white cross.
    const display::Texture badge =
        SkinPainter::badge(static_cast<int>(std::round(64 * u)), Palette::RED, texture("close"), 0.5);
    // Every button gets an Image of its own, because setDefaultSkin() takes it over; the badge
    // texture behind them is painted once.
    setInitializerForClass<ui::Button>(
        [=, this](ui::Button& button) {
            auto skin = std::make_unique<display::Image>(badge);
            skin->setTextureSmoothing(display::TextureSmoothing::Trilinear);
            button.setDefaultSkin(std::move(skin));
        },
        Constants::BUTTON_CLOSE_RED);
}

void VorlixTheme::setListStyles() {
    // Sizes below are cut to whole pixels, not rounded as in px(); the skins are stretched to fit,
    // so a lost fraction does not matter. The panel's border is held at one pixel or more: a unit
    // of 0.75 gives 1, a unit of 2 gives 2.
    const double u = _unit;
    // The category list that the picker opens over the screen.
    const ui::Scale9Textures panel = SkinPainter::rounded(
        QSize(static_cast<int>(120 * u), static_cast<int>(120 * u)),
        {Palette::APP_LIGHT, Palette::APP, QColor(255, 255, 255, 40), 18 * u, std::max(1.0, u), true, true});
    setInitializerForClass<ui::List>([=](ui::List& list) { list.setBackgroundSkin(panel.makeImage()); });
    // Does nothing, so lists with this style name get no panel from here, unlike the plain lists
    // above.
    setInitializerForClass<ui::List>([](ui::List&) {}, Constants::LIST_ITEMS);

    // The style fields left out keep their defaults: no border, no shadow and all four corners
    // round.
    const ui::Scale9Textures selected =
        SkinPainter::rounded(QSize(static_cast<int>(60 * u), static_cast<int>(60 * u)),
                             {Palette::CORAL, Palette::CORAL_DARK, Qt::transparent, 12 * u});
    const ui::TextFormat row = textFormat(21, Palette::TEXT, true);
    setInitializerForClass<ui::DefaultListItemRenderer>([=](ui::DefaultListItemRenderer& cell) {
        cell.setTextFormat(row);
        cell.setPadding(std::round(14 * u));
        // Clear rows on the list's panel: the kit's own light rows would hide the white text.
        cell.setDefaultSkin(std::make_unique<display::Quad>(1, 1, Qt::transparent));
        // The row's only painted skin is the selected one, so the coral shape marks the choice on
        // the panel.
        cell.setSelectedSkin(selected.makeImage());
    });
    const ui::TextFormat plain = textFormat(20, Palette::TEXT);
    setInitializerForClass<ui::Label>([=](ui::Label& label) { label.setTextFormat(plain); });
}

// Hands the skins, textures and formats to the views through their own setters. The lambdas hold
// copies, as the locals are gone by the time a view is made.
void VorlixTheme::setViewStyles() {
    const double u = _unit;
    const display::Texture logo = texture("logo");
    // One colour for both ends and a radius of 0 make a flat bar. Only a one pixel margin stays
    // fixed: at a unit of 1 the 96 by 64 picture has a middle of 94 by 62.
    const ui::Scale9Textures header =
        SkinPainter::rounded(QSize(static_cast<int>(96 * u), static_cast<int>(64 * u)),
                             {Palette::APP_DARK, Palette::APP_DARK, Qt::transparent, 0});
    const ui::TextFormat description = textFormat(21, Palette::TEXT_DIM);
    setInitializerForClass<ViewMain>([=](ViewMain& view) {
        view.backgroundHeader(header);
        // Skipped when the logo's texture is null, so the view then keeps whatever it has without
        // one.
        if (!logo.isNull()) view.logoIcon(logo);
        view.descriptionFormat(description);
    });

    // The card editor: the same header, a darker stage for the photo, the back arrow.
    const ui::Scale9Textures screen =
        SkinPainter::rounded(QSize(static_cast<int>(64 * u), static_cast<int>(64 * u)),
                             {Palette::APP, Palette::APP_DARK, Qt::transparent, 0});
    const display::Texture back =
        SkinPainter::chevron(QSize(static_cast<int>(20 * u), static_cast<int>(26 * u)), true);
    // Shares the header skin and the logo with ViewMain above, so a change to either shows on both
    // screens.
    setInitializerForClass<ViewCreateVorlix>([=](ViewCreateVorlix& view) {
        view.backgroundHeader(header);
        view.logoIcon(logo);
        view.backgroundScreen(screen);
        view.backImage(back);
    });

    // The sticker drawer: a translucent slate panel docked at the right edge, the arrows, both atlases.
    const ui::Scale9Textures drawer =
        SkinPainter::rounded(QSize(static_cast<int>(80 * u), static_cast<int>(80 * u)),
                             {QColor(0x33, 0x36, 0x45, 235), QColor(0x25, 0x27, 0x33, 235),
                              QColor(255, 255, 255, 30), 16 * u, std::max(1.0, u), false, false});
    // Tall chevrons fill the handle's narrow arrow box.
    const QSize arrow(static_cast<int>(20 * u), static_cast<int>(60 * u));
    // The boolean is pointsLeft: collapseOpen gets the arrow pointing left, into the screen, and
    // collapseClose the one pointing right, towards the edge where the drawer is docked.
    const display::Texture open = SkinPainter::chevron(arrow, true),
                           close = SkinPainter::chevron(arrow, false);
    // The names must match those queued in the constructor. The order counts as well: the first
    // atlas goes to icons() and the second to icons2().
    const display::TextureAtlas first = atlas("stickers1"), second = atlas("stickers2");
    setInitializerForClass<ItemsList>([=](ItemsList& list) {
        list.backgroundSkin(drawer);
        list.collapseOpen(open);
        list.collapseClose(close);
        list.icons(first);
        list.icons2(second);
    });
    // A faint white fill, fading from alpha 70 to 40, lets what lies behind the cell show through.
    // The border has the same value as Palette::SUN, written out in decimal, so a change there has
    // to be repeated here.
    const ui::Scale9Textures highlight = SkinPainter::rounded(
        QSize(static_cast<int>(48 * u), static_cast<int>(48 * u)),
        {QColor(255, 255, 255, 70), QColor(255, 255, 255, 40), QColor(255, 201, 74), 12 * u, 2 * u});
    setInitializerForClass<ItemRendererImageList>(
        [=](ItemRendererImageList& cell) { cell.background(highlight); });

    // The popups' messages: light, bold, centred on the dark modal backdrop.
    const ui::TextFormat message = textFormat(24, Palette::TEXT, true);
    // Initializers are registered by class, so each popup has its own line although all three
    // share one format; a new popup class needs a line as well.
    setInitializerForClass<PopupInfo>([=](PopupInfo& popup) { popup.textFormat(message); });
    setInitializerForClass<PopupClose>([=](PopupClose& popup) { popup.textFormat(message); });
    setInitializerForClass<PopupShare>([=](PopupShare& popup) { popup.textFormat(message); });
}

} // namespace vorlix
