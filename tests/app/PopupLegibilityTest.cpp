// Popup text over whatever lies beneath: the app's own theme, a white, a black and a busy photo in the
// editor, and the start screen; contrast by relative luminance as WCAG defines it.
#include "AppFixture.h"
#include "display/Events.h"
#include "display/OffscreenRender.h"
#include "model/managerPopup/IManagerPopUp.h"
#include "model/managerPopup/ManagerPopUp.h"
#include "services/chooseImage/EventServiceChooseImage.h"
#include "services/chooseImage/VOChooseImage.h"
#include "ui/Button.h"
#include "views/popups/close/PopupClose.h"
#include "views/popups/info/PopupInfo.h"
#include "views/popups/share/PopupShare.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace vorlix;

namespace {

double luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QImage photo(const QString& kind) {
    QImage image(900, 1200, QImage::Format_ARGB32_Premultiplied);
    if (kind == "white") image.fill(Qt::white);
    if (kind == "black") image.fill(Qt::black);
    if (kind == "busy") {
        // Small blocks of random colours, bright ones among them: edges everywhere.
        QRandomGenerator random(7);
        QPainter painter(&image);
        for (int y = 0; y < image.height(); y += 12)
            for (int x = 0; x < image.width(); x += 12)
                painter.fillRect(x, y, 12, 12, QColor::fromRgb(random.generate() | 0xff000000u));
    }
    return image;
}

struct Legibility {
    double textContrast = 0; // the text against the pixel beneath it that is closest to it
    double showThrough = 0;  // the lightest against the darkest pixel beneath the text
};

// The stage rendered as the window shows it.
QImage renderStage(AppFixture& app) {
    const QSize size(app.nativeStage().stageWidth(), app.nativeStage().stageHeight());
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.drawImage(0, 0, display::drawToImage(app.starter().stage(), QTransform(), size));
    return picture;
}

// Renders the stage with and without the popup's text; the text's colour is read where the two differ most.
Legibility measure(AppFixture& app, PopupAbstract& popup) {
    app.clock.advanceFrames(3);
    display::DisplayObject* text = popup.label();
    const QImage withText = renderStage(app);
    const QRect area = text->bounds(nullptr).toAlignedRect() & withText.rect();
    text->setVisible(false);
    const QImage beneath = renderStage(app);
    text->setVisible(true);

    QRgb ink = 0;
    int strongest = -1;
    double lightest = 0, darkest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = withText.pixel(x, y), b = beneath.pixel(x, y);
            const int difference =
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            if (difference > strongest) strongest = difference, ink = a;
            lightest = std::max(lightest, luminance(b));
            darkest = std::min(darkest, luminance(b));
        }
    const double inkLuminance = luminance(ink);
    // The worst background pixel is the one whose luminance is nearest the text's.
    const double worst = inkLuminance >= (lightest + darkest) / 2 ? lightest : darkest;
    return {contrast(inkLuminance, worst), contrast(lightest, darkest)};
}

void openEditor(AppFixture& app, const QImage& pixels) {
    auto chosen = std::make_shared<VOChooseImage>();
    chosen->image(std::make_shared<runtime::Bitmap>(pixels));
    EventServiceChooseImage loaded(EventServiceChooseImage::IMAGE_LOADED, chosen);
    app.bus().dispatchEvent(loaded);
    app.clock.advanceFrames(80);
}

void expectLegible(AppFixture& app, PopupAbstract* popup, const char* name) {
    ASSERT_NE(popup, nullptr) << name;
    const Legibility seen = measure(app, *popup);
    EXPECT_GE(seen.textContrast, 4.5) << name;
    // Beneath the backdrop the photo and its edges barely show.
    EXPECT_LE(seen.showThrough, 1.5) << name;
}

void expectEveryPopupLegible(QSize screen) {
    for (const char* kind : {"white", "black", "busy"}) {
        SCOPED_TRACE(kind);
        AppFixture app(screen);
        app.start();
        auto* popups =
            dynamic_cast<ManagerPopUp*>(app.main().context().injector().getInstance<IManagerPopUp>());
        ASSERT_NE(popups, nullptr);

        // The quit question over the start screen's buttons.
        popups->showClosePopup();
        expectLegible(app, popups->closePopup(), "quit popup over the start screen");
        popups->closePopup()->buttonCancel()->dispatchEventWith(display::Events::TRIGGERED);

        openEditor(app, photo(kind));
        auto saved = std::make_shared<VOError>();
        saved->message(QStringLiteral("Your card is saved in the gallery"));
        popups->showInfoPopup(saved);
        expectLegible(app, popups->infoPopup(), "info popup over the editor");
        popups->infoPopup()->buttonOk()->dispatchEventWith(display::Events::TRIGGERED);

        popups->showSharePopup();
        expectLegible(app, popups->sharePopup(), "share chooser over the editor");
        popups->closeOpenPopups();
    }
}

} // namespace

TEST(PopupLegibility, TextStandsOutOnAnyPhotoAtThePhoneSize) {
    expectEveryPopupLegible({540, 960});
}

TEST(PopupLegibility, TextStandsOutOnAnyPhotoAtTheFullHdSize) {
    expectEveryPopupLegible({1080, 1920});
}
