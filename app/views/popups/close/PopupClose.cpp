/*
 * Extends the message popup with a fixed question and a Cancel button. draw lets the base place
 * the label and OK first, then moves both buttons apart on the line it chose. Cancel asks to be
 * taken off the popup layer, while OK exits without sending the OK event.
 */
#include "views/popups/close/PopupClose.h"

#include "common/Constants.h"
#include "display/Events.h"
#include "runtime/Application.h"

namespace vorlix {

void PopupClose::initialize() {
    // The base goes first: it creates the label and the resource manager used next.
    PopupAbstract::initialize();
    _label->setText(_upperCase(_text(QStringLiteral("popup.close"))));
    _label->validate();

    auto button = std::make_unique<ui::Button>();
    button->setStyleName(Constants::BUTTON_POPUP);
    button->setLabel(_text(QStringLiteral("button.cancel")));
    _buttonCancel = addChild(std::move(button));
    _buttonCancel->validate();
    _lifetime += _buttonCancel->addEventListener(display::Events::TRIGGERED,
                                                 [this](runtime::Event&) { _removeFromPopUpLayer(); });
}

void PopupClose::draw() {
    PopupAbstract::draw();
    // Side by side on the OK button's line: Cancel left of the centre line, OK right of it.
    _buttonCancel->validate();
    const double centre = actualWidth() / 2;
    const double halfOk = _buttonOk->width() / 2;
    const double y = _buttonOk->y();
    // With the centre at 500 and both buttons 200 wide, OK starts at 600 and Cancel at 200, which
    // leaves a gap as wide as OK.
    _buttonOk->setPosition(static_cast<int>(centre + halfOk), y);
    _buttonCancel->setPosition(static_cast<int>(centre - halfOk - _buttonCancel->width()), y);
}

void PopupClose::_handlerOk() {
    runtime::Application::exit();
}

} // namespace vorlix
