/*
 * Sets up scenes on an off-screen stage, takes pictures of them and hands these with captions to a
 * contact sheet. The constructor starts the display and creates the theme; loadTheme comes next,
 * because the add methods read styled controls, textures and atlases. A typical scene adds its
 * objects to the root or the popup layer, advances the manual clock so that layout and styling
 * catch up, takes a snapshot and ends with clearStage, leaving the next one an empty stage. Logo,
 * icons and atlases come straight from the theme, and the spinner from its native widget. Findings
 * go to problem, which counts them and lets the work go on.
 */
#include "SheetBuilder.h"

#include "common/Constants.h"
#include "display/OffscreenRender.h"
#include "display/TextureAtlas.h"
#include "model/vo/VOError.h"
#include "runtime/Bitmap.h"
#include "theme/Palette.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/List.h"
#include "ui/ListCollection.h"
#include "ui/PickerList.h"
#include "ui/PopUpManager.h"
#include "ui/ResourceManager.h"
#include "views/components/itemsList/ItemsList.h"
#include "views/components/preloader/PreloaderCircle.h"
#include "views/components/topPanel/TopPanel.h"
#include "views/popups/close/PopupClose.h"
#include "views/popups/info/PopupInfo.h"
#include "views/popups/share/PopupShare.h"
#include "views/viewMain/ViewMain.h"

#if __has_include("views/viewCreateVorlix/ViewCreateVorlix.h")
#include "views/viewCreateVorlix/ViewCreateVorlix.h"
// Set only when the editor's header exists. It gates both the sample photo and the editor scene in
// addScreens, which otherwise puts a captioned placeholder on the sheet.
#define SHEET_HAS_EDITOR 1
#endif

#include <QCoreApplication>
#include <QPainter>
#include <QThreadPool>
#include <QWidget>

#include <cmath>
#include <optional>

Q_LOGGING_CATEGORY(lcSheet, "vorlix.contactsheet")

namespace contactsheet {

namespace {

using vorlix::Constants;
using vorlix::Palette;

const QStringList iconNames{"share", "rotate_left", "rotate_right", "remove", "close", "gallery", "camera"};

// True for a null picture or one whose pixels are all fully transparent. The conversion to ARGB32
// lets each pixel be read as a QRgb whatever the source format, and the first pixel with any alpha
// ends the scan.
bool isBlank(const QImage& picture) {
    if (picture.isNull()) return true;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0) return false;
    }
    return true;
}

// Pictures side by side, aligned at their tops.
QImage sideBySide(const std::vector<QImage>& pictures, int gap) {
    int width = 0, height = 0;
    for (const QImage& picture : pictures) {
        // The gap is added only once something precedes the picture, so three pictures 100 wide
        // with a gap of 12 need 324 pixels, not 336.
        width += picture.width() + (width ? gap : 0);
        height = std::max(height, picture.height());
    }
    // At least 1 × 1, because a QImage with a zero side is null and cannot be painted on.
    QImage row(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    QPainter painter(&row);
    int x = 0;
    for (const QImage& picture : pictures) {
        painter.drawImage(x, 0, picture);
        x += picture.width() + gap;
    }
    return row;
}

QString sizeText(double width, double height) {
    return QStringLiteral("%1 × %2").arg(std::lround(width)).arg(std::lround(height));
}

// Label function for the picker, whose items arrive as std::any. The pointer form of any_cast
// yields null on another type instead of throwing, so a foreign item or a null category gives an
// empty title.
QString categoryTitle(const std::any& item) {
    const auto* category = std::any_cast<std::shared_ptr<vorlix::VOCategories>>(&item);
    return category && *category ? (*category)->title() : QString();
}

#ifdef SHEET_HAS_EDITOR
// A stand-in photo: sky, sun and hills.
QImage samplePhoto(QSize size) {
    QImage photo(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x6d, 0xb3, 0xf2));
    sky.setColorAt(1, QColor(0xd8, 0xee, 0xff));
    painter.fillRect(photo.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd5, 0x4f));
    painter.drawEllipse(QPointF(size.width() * 0.72, size.height() * 0.25), size.width() * 0.1,
                        size.width() * 0.1);
    painter.setBrush(QColor(0x5f, 0xa8, 0x4d));
    // Both hills are ellipses centred below the bottom edge, so only their tops show. In a photo
    // 1600 high this one is centred at 1680 with a vertical radius of 640, so it peaks at 1040;
    // the next peaks at 1120.
    painter.drawEllipse(QPointF(size.width() * 0.2, size.height() * 1.05), size.width() * 0.7,
                        size.height() * 0.4);
    painter.setBrush(QColor(0x3f, 0x8a, 0x3a));
    painter.drawEllipse(QPointF(size.width() * 0.9, size.height() * 1.1), size.width() * 0.6,
                        size.height() * 0.4);
    return photo;
}
#endif

} // namespace

// Initialisation follows the order of the members in the class: the window needs the clock and the
// platform, and the stage and starter are references obtained from the window. The factory makes a
// plain Sprite, which root() relies on.
SheetBuilder::SheetBuilder(QSize screen)
    : _window(_clock, _platform, runtime::NativeStage::Options{screen, false})
    , _nativeStage(_window.nativeStage())
    , _starter(_window.makeDisplay([] { return std::make_unique<display::Sprite>(); })) {
    _starter.start();
    _theme = std::make_unique<vorlix::VorlixTheme>(_window, QStringLiteral("/assets/"));
    // Full screens go on the sheet 432 pixels wide, whatever the device.
    _screenScale = 432.0 / _nativeStage.fullScreenWidth();
}

// The body runs before any member is destroyed, so scene objects and popups leave the stage while
// the theme and the window still exist.
SheetBuilder::~SheetBuilder() {
    clearStage();
}

// Makes up to 100 rounds, not a timed wait. Each round first lets the thread pool finish, then
// delivers the events queued by then, then advances one frame so that work tied to the clock can
// go on. Giving up counts as a problem and returns false.
bool SheetBuilder::loadTheme() {
    for (int attempt = 0; attempt < 100 && !_theme->isLoaded(); ++attempt) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        frames();
    }
    if (!_theme->isLoaded()) problem(QStringLiteral("the theme did not complete"));
    return _theme->isLoaded();
}

// Time on the stage passes only through here, since the clock is manual. Anything that needs
// frames to settle has to get them before its snapshot.
void SheetBuilder::frames(int count) {
    _clock.advanceFrames(count);
}

// The cast holds because the factory given to makeDisplay in the constructor creates a
// display::Sprite.
display::Sprite& SheetBuilder::root() {
    return *static_cast<display::Sprite*>(_starter.root());
}

QColor SheetBuilder::stageColor() {
    return _starter.stage().color();
}

QString SheetBuilder::text(const QString& key) {
    return _window.resourceManager().getString(Constants::RESOURCES_BUNDLE, key);
}

void SheetBuilder::problem(const QString& what) {
    ++_problems;
    qCWarning(lcSheet).noquote() << what;
}

// Returns a caption in either case, so a blank picture still gets its place on the sheet, marked
// in its caption and counted as a problem.
QString SheetBuilder::checked(const QImage& picture, const QString& caption) {
    if (!isBlank(picture)) return caption;
    problem(caption + QStringLiteral(": nothing drawn"));
    return caption + QStringLiteral(" — NOTHING DRAWN");
}

// Bounds are taken in the parent's coordinates and widened to whole pixels: a span from 40.5 to
// 50.5 becomes 40 to 51. The translation then moves that corner to the image's origin. Empty
// bounds give a null image, which checked reports as nothing drawn.
QImage SheetBuilder::snapshot(const display::DisplayObject& object) {
    const QRect rect = object.bounds(object.parent()).toAlignedRect();
    if (rect.isEmpty()) return {};
    return display::drawToImage(object, QTransform::fromTranslate(-rect.x(), -rect.y()), rect.size());
}

QImage SheetBuilder::snapshotStage() {
    const QSize size(_nativeStage.fullScreenWidth(), _nativeStage.fullScreenHeight());
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // The stage is drawn over its own colour, so this picture has content even when the scene drew
    // nothing. Scenes that want the blank test take a snapshot of the object itself.
    picture.fill(stageColor());
    QPainter painter(&picture);
    painter.drawImage(0, 0, display::drawToImage(_starter.stage(), QTransform(), size));
    return picture;
}

void SheetBuilder::clearStage() {
    root().removeChildren();
    ui::PopUpManager& layer = *_window.popUps();
    // Removing a popup shifts the layer's child indices, so each pass removes one at most and the
    // search restarts from the first child. A pass that removes nothing breaks out, or the loop
    // would spin while the count stays above zero.
    while (layer.numPopUps() > 0) {
        bool removed = false;
        for (int i = 0; i < layer.numChildren() && !removed; ++i)
            if (layer.isPopUp(layer.getChildAt(i)))
                removed = layer.removePopUp(layer.getChildAt(i)) != nullptr;
        if (!removed) break;
    }
    // Gives the stage one frame without the old objects before the next scene is set up. The root
    // and the layer owned them, so a scene must not use its raw pointers after this.
    frames();
}

// Gives each style name a scene of its own and takes three pictures of the same button, driving it
// through a simulated touch for the down state.
void SheetBuilder::addButtons(ContactSheet& sheet) {
    sheet.section(QStringLiteral("Buttons by style name — up · down · disabled"));
    struct Case {
        QString styleName;
        QString label;
    };
    const Case cases[] = {
        {Constants::BUTTON_CHOOSE_PHOTO, text("button.chooseImage")},
        {Constants::BUTTON_SNAP_PHOTO, text("button.takePhoto")},
        {Constants::BUTTON_SAVE, text("button.save")},
        {Constants::BUTTON_SHARE, {}},
        {Constants::BUTTON_ROTATE_LEFT, {}},
        {Constants::BUTTON_ROTATE_RIGHT, {}},
        {Constants::BUTTON_CLOSE, {}},
        {Constants::BUTTON_CATEGORIES, Constants::CATEGORIES.front()->title()},
        {Constants::BUTTON_POPUP, text("button.ok")},
        {Constants::BUTTON_SHARE_POPUP, text("share.facebook")},
        {Constants::BUTTON_COLLAPSE, {}},
        {Constants::BUTTON_CLOSE_RED, {}},
    };
    // The last pixel of the stage, (1079, 1919) at 1080 × 1920, far from the button at (40, 40).
    // The touch is released there.
    const QPointF away(_nativeStage.fullScreenWidth() - 1, _nativeStage.fullScreenHeight() - 1);
    for (const Case& c : cases) {
        auto made = std::make_unique<ui::Button>();
        made->setStyleName(c.styleName);
        // Cases without a text are left with whatever label and icon their style provides.
        if (!c.label.isEmpty()) made->setLabel(c.label);
        ui::Button* button = root().addChild(std::move(made));
        button->setPosition(40, 40);
        frames();
        // Applies pending changes at once, so that the size and skin are final when the picture is
        // taken. The same call follows each later change of state.
        button->validate();
        const QImage up = snapshot(*button);
        const QPointF centre = button->bounds(nullptr).center();
        _starter.touchProcessor().process({{1, display::TouchPhase::Began, centre}});
        button->validate();
        const QImage down = snapshot(*button);
        // The finger slides off before it lifts, so the release does not land on the button, and
        // the touch is over before the button is disabled.
        _starter.touchProcessor().process({{1, display::TouchPhase::Moved, away}});
        _starter.touchProcessor().process({{1, display::TouchPhase::Ended, away}});
        button->setIsEnabled(false);
        button->validate();
        const QImage disabled = snapshot(*button);
        const QString caption =
            QStringLiteral("%1  %2").arg(c.styleName, sizeText(button->width(), button->height()));
        sheet.add(sideBySide({up, down, disabled}, 12), checked(up, caption), 1, stageColor());
        // Equal pixels count as a problem only if the style sets a down skin; without one the two
        // states may well look alike.
        if (up == down && button->downSkin())
            problem(c.styleName + QStringLiteral(": the down state looks like up"));
        clearStage();
    }
}

void SheetBuilder::addListsAndLabels(ContactSheet& sheet) {
    sheet.section(QStringLiteral("Lists and labels"));
    const double w = _nativeStage.fullScreenWidth(), h = _nativeStage.fullScreenHeight();

    auto madePicker = std::make_unique<ui::PickerList>();
    madePicker->setButtonStyleName(Constants::BUTTON_CATEGORIES);
    madePicker->setDataProvider(ui::ListCollection::from(Constants::CATEGORIES));
    // The provider holds category objects, not strings, so the picker needs this function to get a
    // text for each.
    madePicker->setLabelFunction(categoryTitle);
    madePicker->setSelectedIndex(0);
    ui::PickerList* picker = root().addChild(std::move(madePicker));
    picker->setPosition(40, 40);
    frames(2);
    const QImage closed = snapshot(*picker);
    sheet.add(closed, checked(closed, QStringLiteral("PickerList (BUTTON_CATEGORIES), closed")), 1,
              stageColor());
    picker->openList();
    frames(3);
    // The open list lies on the popup layer, outside the picker's own bounds, so it takes a
    // picture of the whole stage to show it with its backdrop.
    const QImage open = snapshotStage();
    sheet.add(open, QStringLiteral("PickerList open: the categories over the backdrop"), _screenScale);
    if (ui::List* list = picker->list()) {
        const QImage listPicture = snapshot(*list);
        // A list taller than 900 pixels is shrunk to that height: 1200 gives a scale of 0.75, and
        // 600 stays at 1. The lower limit of 1 keeps a null picture from dividing by zero.
        sheet.add(listPicture,
                  checked(listPicture,
                          QStringLiteral("its list, 1:1  %1").arg(sizeText(list->width(), list->height()))),
                  std::min(1.0, 900.0 / std::max(1, listPicture.height())), stageColor());
    } else {
        problem(QStringLiteral("the picker did not open its list"));
    }
    // The picker closes its own list while it is still on the stage; clearStage then removes the
    // picker and any popup left.
    picker->closeList();
    clearStage();

    // Plain strings this time, so that the default cells can show the titles without a label
    // function.
    std::vector<QString> rows;
    for (const auto& category : Constants::CATEGORIES)
        rows.push_back(category->title());
    auto madeList = std::make_unique<ui::List>();
    madeList->setDataProvider(ui::ListCollection::from(rows));
    // At 1080 × 1920 this makes 486 × 576.
    madeList->setSize(std::round(w * 0.45), std::round(h * 0.3));
    ui::List* list = root().addChild(std::move(madeList));
    frames(2);
    // Indices start at zero, so this is the second row. The two frames before it let the list lay
    // out its cells, and the two after it let the selection show.
    list->setSelectedIndex(1);
    frames(2);
    const QImage listPicture = snapshot(*list);
    sheet.add(listPicture, checked(listPicture, QStringLiteral("List, default cells, row 2 selected")), 1,
              stageColor());
    clearStage();

    struct LabelCase {
        QString caption;
        // Left empty, the label keeps the format the theme gave it.
        std::optional<ui::TextFormat> format;
        QColor backing;
    };
    const LabelCase labels[] = {
        {QStringLiteral("Label, theme default"), std::nullopt, stageColor()},
        {QStringLiteral("22 bold: big buttons"), _theme->textFormat(22, Palette::TEXT, true), stageColor()},
        {QStringLiteral("18 bold: small buttons"), _theme->textFormat(18, Palette::TEXT, true), stageColor()},
        {QStringLiteral("21 dim: description"), _theme->textFormat(21, Palette::TEXT_DIM), stageColor()},
        {QStringLiteral("21 bold: list rows"), _theme->textFormat(21, Palette::TEXT, true), stageColor()},
        {QStringLiteral("19 bold on sun: categories"), _theme->textFormat(19, Palette::APP, true),
         Palette::SUN},
        {QStringLiteral("22 bold on white: share popup"), _theme->textFormat(22, Palette::APP, true),
         QColor(0xf7, 0xf8, 0xfb)},
    };
    for (const LabelCase& c : labels) {
        ui::Label* label = root().addChild(std::make_unique<ui::Label>(text("vorlix.itsEasy")));
        frames();
        // Set after a frame on the stage, so the theme has had its turn and the case's format goes
        // on top of its styling.
        if (c.format) label->setTextFormat(*c.format);
        label->validate();
        const QImage picture = snapshot(*label);
        // Read back from the label, not from the case, so the caption tells the size and font
        // really in use. This is a reference into the label and has to be used before clearStage.
        const ui::TextFormat& format = label->textFormat();
        sheet.add(
            picture,
            checked(picture,
                    QStringLiteral("%1 (%2 px %3)").arg(c.caption).arg(format.size()).arg(format.font())),
            1, c.backing);
        clearStage();
    }
}

// ViewMain stays on the root while the popups are shown over it one after another; the editor then
// gets a cleared stage.
void SheetBuilder::addScreens(ContactSheet& sheet) {
    sheet.section(QStringLiteral("Screens and popups"));
    const double w = _nativeStage.fullScreenWidth(), h = _nativeStage.fullScreenHeight();
    auto madeView = std::make_unique<vorlix::ViewMain>();
    madeView->setSize(w, h);
    root().addChild(std::move(madeView));
    frames(3);
    sheet.add(snapshotStage(), QStringLiteral("ViewMain %1").arg(sizeText(w, h)), _screenScale);

    ui::PopUpManager& layer = *_window.popUps();
    // Takes ownership of the popup and passes it to the layer, keeping only the returned pointer
    // for the snapshot and the removal. Each popup is removed before the next, so they never pile
    // up.
    const auto showPopup = [&](std::unique_ptr<vorlix::PopupAbstract> popup, const QString& caption) {
        popup->setSize(w, h);
        vorlix::PopupAbstract* shown = layer.addPopUp(std::move(popup), true, false);
        frames(3);
        const QImage picture = snapshotStage();
        // The popup on its own serves only for the blank test: in the picture of the whole stage,
        // ViewMain would hide the fact that the popup drew nothing.
        const QImage alone = snapshot(*shown);
        sheet.add(picture, checked(alone, caption), _screenScale);
        layer.removePopUp(shown);
        frames();
    };
    auto info = std::make_unique<vorlix::PopupInfo>();
    vorlix::VOError message;
    message.message(text("service.imageSaved"));
    // Handed over before the popup goes on the layer, so its first frames already have the
    // message.
    info->data(message);
    showPopup(std::move(info), QStringLiteral("PopupInfo over ViewMain"));
    showPopup(std::make_unique<vorlix::PopupClose>(), QStringLiteral("PopupClose"));
    showPopup(std::make_unique<vorlix::PopupShare>(), QStringLiteral("PopupShare"));
    clearStage();

#ifdef SHEET_HAS_EDITOR
    auto editor = std::make_unique<vorlix::ViewCreateVorlix>();
    editor->setSize(w, h);
    auto* shownEditor = root().addChild(std::move(editor));
    frames(3);
    const auto photo = std::make_shared<runtime::Bitmap>(samplePhoto(QSize(1200, 1600)));
    // The lambda is generic so that the check depends on its template parameter: a view without
    // putLoadedImage then makes the condition false and the call is dropped, where the same test
    // on a concrete type would fail to compile.
    [&photo](auto* view) {
        if constexpr (requires { view->putLoadedImage(photo); }) view->putLoadedImage(photo);
    }(shownEditor);
    frames(40);
    // One picture is used twice: whole at the screen scale, and its top 16 % at full size, which
    // is 1080 × 307 on a stage of 1080 × 1920.
    const QImage editorPicture = snapshotStage();
    sheet.add(editorPicture, QStringLiteral("ViewCreateVorlix with a stand-in photo"), _screenScale);
    // Its header and tool bar at full size, where the skins and labels can be read.
    sheet.add(editorPicture.copy(0, 0, editorPicture.width(), static_cast<int>(h * 0.16)),
              QStringLiteral("ViewCreateVorlix header and tool bar, 1:1"), 1);
    clearStage();
#else
    sheet.add(QImage(), QStringLiteral("ViewCreateVorlix: not built yet"), 1);
#endif
}

void SheetBuilder::addEditorParts(ContactSheet& sheet) {
    sheet.section(QStringLiteral("Editor parts: tool bar and sticker drawer"));
    const double w = _nativeStage.fullScreenWidth(), h = _nativeStage.fullScreenHeight();
    const double pad = std::trunc(w * 0.02);

    vorlix::TopPanel* bar = root().addChild(std::make_unique<vorlix::TopPanel>());
    bar->setWidth(std::round(w));
    bar->setPosition(0, std::trunc(h * 0.1));
    // Only the width was set, so the bar needs these frames to find its height, which places the
    // drawer below.
    frames(2);
    const QImage barPicture = snapshot(*bar);
    sheet.add(barPicture,
              checked(barPicture, QStringLiteral("TopPanel %1").arg(sizeText(bar->width(), bar->height()))),
              std::min(1.0, sheet.contentWidth() / std::max(1.0, bar->width())), stageColor());

    vorlix::ItemsList* drawer = root().addChild(std::make_unique<vorlix::ItemsList>());
    // The drawer fills the space from one pad below the bar to the bottom of the stage. With w =
    // 1080, h = 1920 and a bar 100 high at y = 192, the bar ends at 292, the pad is 21, and the
    // drawer starts at 313 with a height of 1607, ending at 1920.
    const double barBottom = bar->y() + bar->height();
    drawer->setWidth(std::round(w * 0.22));
    drawer->setHeight(std::trunc(h - barBottom - pad));
    drawer->setY(std::trunc(barBottom + pad));
    // Lets the theme style the drawer first, because the checks below ask what skins and atlases
    // it received.
    frames(2);
    const auto& first = *Constants::CATEGORIES.front();
    drawer->dataProvider(first.textureNames(), first.atlasNum());
    QString note;
    if (drawer->items().empty()) {
        // The theme handed the drawer no atlases: hand them here so that the cells can be seen.
        problem(QStringLiteral("ItemsList: the theme gives the drawer no sticker atlases"));
        drawer->icons(_theme->atlas(QStringLiteral("stickers1")));
        drawer->icons2(_theme->atlas(QStringLiteral("stickers2")));
        // The first call produced no cells, so the data is given again now that the atlases are in
        // place.
        drawer->dataProvider(first.textureNames(), first.atlasNum());
        note = QStringLiteral(" (atlases handed by the sheet: the theme gives none)");
    }
    if (!drawer->background()) problem(QStringLiteral("ItemsList: no background skin from the theme"));
    if (!drawer->iconOpen() || !drawer->iconClose())
        problem(QStringLiteral("ItemsList: no arrows from the theme"));
    frames(2);
    // Taken before show(), as the same drawer is opened for the next picture.
    const QImage closedStage = snapshotStage();
    drawer->show();
    // Opening may take time, and the clock stands still without these frames.
    frames(40);
    if (ui::List* list = drawer->list()) list->setSelectedIndex(1);
    frames(2);
    sheet.add(closedStage, QStringLiteral("drawer closed"), _screenScale);
    sheet.add(snapshotStage(),
              QStringLiteral("drawer open, \"%1\", cell 2 selected%2").arg(first.title(), note),
              _screenScale);
    const QImage drawerPicture = snapshot(*drawer);
    sheet.add(drawerPicture,
              checked(drawerPicture,
                      QStringLiteral("ItemsList 1:1  %1").arg(sizeText(drawer->width(), drawer->height()))),
              std::min(1.0, 900.0 / std::max(1, drawerPicture.height())), stageColor());
    clearStage();
}

// The spinner is a Qt widget on the native layer, not a display object, so the snapshot methods do
// not apply. Its widget is found by comparing the window's direct children before and after it is
// added, then rendered directly.
void SheetBuilder::addSpinner(ContactSheet& sheet) {
    sheet.section(QStringLiteral("Spinner (native layer)"));
    const double w = _nativeStage.fullScreenWidth();
    QWidget* window = _nativeStage.window();
    // The first size is 5 % of the stage width rounded to a whole pixel, 54 at 1080; the second is
    // large enough to see the dots.
    for (const double side : {std::floor(w * 0.05 + 0.5), 240.0}) {
        const QList<QWidget*> before = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        vorlix::PreloaderCircle spinner(_clock);
        spinner.setGeometry(QRectF(0, 0, side, side));
        spinner.addTo(_nativeStage);
        QWidget* widget = nullptr;
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!before.contains(child)) widget = child;
        if (!widget) {
            problem(QStringLiteral("the spinner's view is not on the native layer"));
            return;
        }
        std::vector<QImage> phases;
        for (int phase = 0; phase < 4; ++phase) {
            QImage dots(widget->size(), QImage::Format_ARGB32_Premultiplied);
            dots.fill(Qt::transparent);
            // Drawing only the children leaves out the window background, so the dots stay on
            // transparency and can be laid over the dimmed colour.
            widget->render(&dots, QPoint(), QRegion(), QWidget::DrawChildren);
            // As the busy overlay shows it: over the screens dimmed by black at 20 %.
            QImage shown(dots.size(), QImage::Format_ARGB32_Premultiplied);
            shown.fill(stageColor());
            QPainter painter(&shown);
            painter.fillRect(shown.rect(), QColor(0, 0, 0, 51));
            painter.drawImage(0, 0, dots);
            painter.end();
            phases.push_back(shown);
            // Advancing after each picture puts the four phases at frames 0, 8, 16 and 24.
            frames(8);
        }
        spinner.removeFromStage();
        sheet.add(sideBySide(phases, 8),
                  checked(phases.front(), QStringLiteral("PreloaderCircle %1 px, every 8 frames").arg(side)),
                  1, stageColor());
    }
}

void SheetBuilder::addPictures(ContactSheet& sheet) {
    sheet.section(QStringLiteral("Logo and icons"));
    const display::Texture logo = _theme->texture(QStringLiteral("logo"));
    if (logo.isNull()) problem(QStringLiteral("no logo"));
    sheet.add(logo.toImage(),
              checked(logo.toImage(), QStringLiteral("logo %1").arg(sizeText(logo.width(), logo.height()))),
              1, stageColor());
    // No backing is passed, so the checkerboard shows through where the logo is transparent.
    sheet.add(logo.toImage(), QStringLiteral("logo on transparency"), 1);
    for (const QString& name : iconNames) {
        const display::Texture icon = _theme->texture(name);
        if (icon.isNull()) problem(QStringLiteral("no icon ") + name);
        sheet.add(
            icon.toImage(),
            checked(icon.toImage(), QStringLiteral("%1 %2").arg(name, sizeText(icon.width(), icon.height()))),
            1, stageColor());
    }
}

// Checks the catalogue against each atlas and draws the atlas with its regions outlined. An atlas
// that did not load is reported and skipped, and the other is still shown.
void SheetBuilder::addAtlases(ContactSheet& sheet) {
    sheet.section(QStringLiteral("Sticker atlases, regions outlined"));
    for (int atlasNum : {1, 2}) {
        const QString name = QStringLiteral("stickers%1").arg(atlasNum);
        const display::TextureAtlas atlas = _theme->atlas(name);
        if (atlas.isEmpty()) {
            problem(name + QStringLiteral(": not loaded"));
            continue;
        }
        // The catalogue's names of this atlas, looked up as the drawer looks them up.
        int expected = 0, missing = 0;
        for (const auto& category : Constants::CATEGORIES) {
            // Any number other than 1 belongs to the second atlas: a category numbered 3 is
            // skipped in the first round and checked in the second.
            if ((category->atlasNum() == 1) != (atlasNum == 1)) continue;
            for (const vorlix::StickerEntry& entry : category->textureNames()) {
                // Counts entries, not distinct names, so a sticker listed in two categories counts
                // twice.
                ++expected;
                if (atlas.getTexture(entry.name).isNull()) {
                    ++missing;
                    problem(QStringLiteral("%1 is not a region of %2").arg(entry.name, name));
                }
            }
        }
        const QImage full = atlas.texture().toImage();
        // Only ever shrinks: an atlas 4096 wide in a content width of 2048 gets 0.5, a narrower
        // one stays at 1. The cast to double avoids an integer division.
        const double scale = std::min(1.0, sheet.contentWidth() / double(full.width()));
        QImage shown =
            full.scaled(QSize(std::lround(full.width() * scale), std::lround(full.height() * scale)),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Outlines go on after scaling, with coordinates scaled to match, so the lines stay one
        // pixel wide. At 0.5 a region at (200, 100) is outlined at (100, 50).
        QPainter painter(&shown);
        painter.setPen(QPen(QColor(255, 0, 160, 150), 1));
        for (const QString& region : atlas.names()) {
            const QRect r = atlas.getTexture(region).region();
            painter.drawRect(QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale));
        }
        painter.end();
        // The megabytes are the pixels in memory, not the file: 2048 × 2048 at 4 bytes each gives
        // 16.0.
        sheet.add(shown,
                  QStringLiteral(
                      "%1: %2 px, %3 regions, %4 MB decoded; catalogue: %5 names, %6 missing; shown at %7 %")
                      .arg(name, sizeText(full.width(), full.height()))
                      .arg(atlas.names().size())
                      .arg(full.sizeInBytes() / 1048576.0, 0, 'f', 1)
                      .arg(expected)
                      .arg(missing)
                      .arg(std::lround(scale * 100)),
                  1);
    }
}

} // namespace contactsheet
