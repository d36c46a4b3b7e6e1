/*
 * Builds and lays out the start screen and turns its button presses into EventViewMain notices.
 * The theme setters fill the holders and the text format, _initialize moves them onto the display,
 * and draw places everything by fractions of the actual size. The label and both buttons must
 * exist before draw runs, as it uses them unchecked.
 */
#include "views/viewMain/ViewMain.h"

#include "common/Constants.h"
#include "common/Utils.h"
#include "display/Events.h"
#include "views/viewMain/EventViewMain.h"

namespace vorlix {

void ViewMain::backgroundHeader(const ui::Scale9Textures& textures) {
    _backgroundHeader.hold(textures.makeImage())->setTextureSmoothing(display::TextureSmoothing::Trilinear);
}

void ViewMain::logoIcon(const display::Texture& texture) {
    _logoIcon.hold(std::make_unique<display::Image>(texture))
        ->setTextureSmoothing(display::TextureSmoothing::Trilinear);
}

void ViewMain::_initialize() {
    _backgroundHeader.addTo(*this);
    _logoIcon.addTo(*this);

    auto label = std::make_unique<ui::Label>();
    label->setText(text("vorlix.itsEasy"));
    // The format is optional; without one the label keeps its default look.
    if (_descriptionFormat) label->setTextFormat(*_descriptionFormat);
    label->setEmbedFonts(true);
    _labelDescription = addChild(std::move(label));
    _labelDescription->validate();

    // Creates, validates and wires a button in one go. The handler is a member pointer captured by
    // value, because the listener outlives this local lambda. Validating here gives the button the
    // size that draw later reads.
    const auto makeButton = [this](const QString& styleName, const QString& key,
                                   void (ViewMain::*handler)()) {
        auto button = std::make_unique<ui::Button>();
        button->setStyleName(styleName);
        button->setLabel(text(key));
        ui::Button* raw = addChild(std::move(button));
        raw->validate();
        _lifetime += raw->addEventListener(display::Events::TRIGGERED,
                                           [this, handler](runtime::Event&) { (this->*handler)(); });
        return raw;
    };
    _buttonChoosePhoto =
        makeButton(Constants::BUTTON_CHOOSE_PHOTO, "button.chooseImage", &ViewMain::_handlerChoosePhoto);
    _buttonSnapPhoto =
        makeButton(Constants::BUTTON_SNAP_PHOTO, "button.takePhoto", &ViewMain::_handlerSnapPhoto);
}

void ViewMain::draw() {
    const double w = actualWidth(), h = actualHeight();
    const double headerH = h / 10;
    if (_backgroundHeader) {
        _backgroundHeader->setPosition(0, 0);
        _backgroundHeader->setWidth(w);
        _backgroundHeader->setHeight(headerH);
        // The logo is laid out only together with a header, since its place is measured from the
        // header's height.
        if (_logoIcon) {
            // Fitted into a third of the width and half the header, centred in the header.
            const auto size = Utils::resize(_logoIcon->texture().width(), _logoIcon->texture().height(),
                                            w / 3, headerH / 2);
            _logoIcon->setWidth(size.width);
            _logoIcon->setHeight(size.height);
            _logoIcon->setPosition(w / 2 - size.width / 2, headerH / 2 - size.height / 2);
        }
    }
    // Centring needs the label's final width and height, so it is validated first.
    _labelDescription->validate();
    _labelDescription->setPosition(w / 2 - _labelDescription->width() / 2,
                                   h / 4 - _labelDescription->height() / 2);
    // Side by side at 45 % of the height: choose towards the left edge, take towards the right.
    const double y = h * 0.45 - _buttonChoosePhoto->height() / 2;
    // The same margin is kept at both edges: for a width of 1000 it is 60, and a second button 300
    // wide starts at 640.
    const double gap = w * 0.06;
    _buttonChoosePhoto->setPosition(gap, y);
    _buttonSnapPhoto->setPosition(w - gap - _buttonSnapPhoto->width(), y);
}

void ViewMain::_handlerChoosePhoto() {
    EventViewMain event(EventViewMain::CHOOSE_IMAGE);
    dispatchEvent(event);
}

void ViewMain::_handlerSnapPhoto() {
    EventViewMain event(EventViewMain::SNAP_IMAGE);
    dispatchEvent(event);
}

} // namespace vorlix
