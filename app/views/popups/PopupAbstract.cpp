/*
 * Builds a popup's message label and OK button and lays them out again at each draw. initialize
 * takes the resources and the native stage from the popup's window before it makes the children,
 * since their texts and sizes depend on them. A press on OK goes through the virtual _handlerOk,
 * so a subclass can put its own action in place of the event.
 */
#include "views/popups/PopupAbstract.h"

#include "common/Constants.h"
#include "common/Log.h"
#include "display/Events.h"
#include "ui/PopUpManager.h"
#include "ui/ResourceManager.h"
#include "ui/Window.h"
#include "views/popups/EventPopupAbstract.h"

#include <QLocale>

namespace vorlix {

PopupAbstract::PopupAbstract() = default;

PopupAbstract::~PopupAbstract() = default;

// Before the label exists the format is only stored, and initialize applies it later. The label's
// size needs _nativeStage, which is also set there.
void PopupAbstract::textFormat(const ui::TextFormat& value) {
    _textFormat = value;
    if (_label) {
        _label->setTextFormat(_labelFormat());
        invalidate(ui::INVALIDATION_FLAG_STYLES);
    }
}

ui::TextFormat PopupAbstract::_labelFormat() const {
    // Works on a copy, so _textFormat keeps the size it was given. A screen 1000 wide gives the
    // label size 60.
    ui::TextFormat format = _textFormat;
    format.setSize(static_cast<int>(_nativeStage->fullScreenWidth() * 0.06));
    return format;
}

void PopupAbstract::initialize() {
    // The popup must already belong to a window here, as everything below is reached through it.
    ui::Window& window = *ui::Window::of(*this);
    _resourcesManager = &window.resourceManager();
    _nativeStage = &window.nativeStage();

    auto label = std::make_unique<ui::TextRenderer>();
    label->setMaxWidth(_nativeStage->fullScreenWidth() * 0.9);
    label->setWordWrap(true);
    label->setTextFormat(_labelFormat());
    label->setEmbedFonts(true);
    _label = addChild(std::move(label));
    _label->setText(_upperCase(_message));
    _centreLabel();

    auto button = std::make_unique<ui::Button>();
    button->setStyleName(Constants::BUTTON_POPUP);
    button->setLabel(_text(QStringLiteral("button.ok")));
    _buttonOk = addChild(std::move(button));
    _buttonOk->validate();
    _lifetime +=
        _buttonOk->addEventListener(display::Events::TRIGGERED, [this](runtime::Event&) { _handlerOk(); });
}

void PopupAbstract::draw() {
    _centreLabel();
    if (!_buttonOk) return;
    _buttonOk->validate();
    const double w = actualWidth();
    // The gap under the label is half the button's height: a label at 400 that is 100 high and a
    // button 80 high put the button at 540. This relies on the label having been centred first.
    _buttonOk->setPosition(static_cast<int>(w / 2 - _buttonOk->width() / 2),
                           static_cast<int>(_label->y() + _label->height() + _buttonOk->height() / 2));
}

void PopupAbstract::_centreLabel() {
    // A new text or format changes the label's size, so it is measured before its width and height
    // are used.
    _label->validate();
    _label->setPosition(static_cast<int>(actualWidth() / 2 - _label->width() / 2),
                        static_cast<int>(actualHeight() / 2 - _label->height() / 2));
}

void PopupAbstract::_handlerOk() {
    EventPopupAbstract event(EventPopupAbstract::OK);
    dispatchEvent(event);
}

// The popup doesn't detach itself: it sends TAKE_BACK and leaves the removal to whoever listens.
// Without a window, or when it isn't on the layer, the call does nothing.
void PopupAbstract::_removeFromPopUpLayer() {
    ui::Window* window = ui::Window::of(*this);
    ui::PopUpManager* layer = window ? window->popUps() : nullptr;
    if (!layer || !layer->isPopUp(this)) return;
    dispatchEventWith(display::Events::TAKE_BACK);
    // Nobody keeps it: dropping it here would destroy the popup inside its own handler.
    if (layer->isPopUp(this)) qCDebug(lcVorlix) << "a popup without a holder stays on the popup layer";
}

QString PopupAbstract::_text(const QString& key) const {
    return _resourcesManager->getString(Constants::RESOURCES_BUNDLE, key);
}

QString PopupAbstract::_upperCase(const QString& text) const {
    // Capitals follow the locale of the resources, not the system's, so they match the language of
    // the text.
    return QLocale(_resourcesManager->locale()).toUpper(text);
}

} // namespace vorlix
