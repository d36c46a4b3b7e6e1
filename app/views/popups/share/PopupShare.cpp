/*
 * Shows a title above a column of four buttons, over an invisible backdrop. initialize reuses the
 * base's set-up but drops its OK button, and draw replaces the base's layout instead of extending
 * it. Each button sends its own event type on the popup, and a touch that ends elsewhere sends
 * CLOSE. Neither takes the popup down: that is left to the listeners.
 */
#include "views/popups/share/PopupShare.h"

#include "common/Constants.h"
#include "display/Events.h"
#include "views/popups/share/EventPopupShare.h"

namespace vorlix {

void PopupShare::initialize() {
    const double w = actualWidth(), h = actualHeight();
    // Invisible, lowest, over the whole chooser: it takes the touches that close it.
    auto backdrop = std::make_unique<display::Quad>(w, h, Qt::white);
    backdrop->setAlpha(0);
    _backdrop = addChild(std::move(backdrop));

    // Runs after the backdrop is added, so that the label lies above it.
    PopupAbstract::initialize();
    removeChild(_buttonOk);
    // The base tests this pointer before it lays the button out, and buttonOk() returns null for
    // this popup from here on.
    _buttonOk = nullptr;

    _label->setText(_text(QStringLiteral("share.title")));
    _label->validate();

    _layout.setGap(static_cast<int>(h * 0.03));
    _layout.setHorizontalAlign(ui::HorizontalAlign::Center);
    _layout.setVerticalAlign(ui::VerticalAlign::Middle);
    auto column = std::make_unique<ui::ScrollContainer>();
    column->setLayout(_layout);
    column->setSize(static_cast<int>(w * 0.5), static_cast<int>(h * 0.7));
    _buttonColumn = addChild(std::move(column));

    _buttonInstagram = _addButton(QStringLiteral("share.instagram"), EventPopupShare::SHARE_INSTAGRAM);
    _buttonVkontakte = _addButton(QStringLiteral("share.vk"), EventPopupShare::SHARE_VKONTAKTE);
    _buttonFaebook = _addButton(QStringLiteral("share.facebook"), EventPopupShare::SHARE_FACEBOOK);
    _buttonTwitter = _addButton(QStringLiteral("share.twitter"), EventPopupShare::SHARE_TWITTER);

    _lifetime += on<display::TouchEvent>(display::Events::TOUCH,
                                         [this](display::TouchEvent& event) { _handlerTouchMain(event); });
}

// The column owns the button, but the event is sent on the popup, so a listener needs only the
// popup. The lambda keeps its own copy of type.
ui::Button* PopupShare::_addButton(const QString& labelKey, const QString& type) {
    auto button = std::make_unique<ui::Button>();
    button->setStyleName(Constants::BUTTON_SHARE_POPUP);
    button->setLabel(_text(labelKey));
    ui::Button* raw = _buttonColumn->addChild(std::move(button));
    _lifetime += raw->addEventListener(display::Events::TRIGGERED, [this, type](runtime::Event&) {
        EventPopupShare event(type);
        dispatchEvent(event);
    });
    return raw;
}

void PopupShare::draw() {
    const double w = actualWidth(), h = actualHeight();
    _label->validate();
    _label->setPosition(static_cast<int>(w / 2 - _label->width() / 2), static_cast<int>(h / 5));

    const int columnWidth = static_cast<int>(w * 0.5), columnHeight = static_cast<int>(h * 0.7);
    _buttonColumn->setSize(columnWidth, columnHeight);
    // The column starts half a label height below the title: with h at 1000 and a label 60 high,
    // the title is at 200 and the column runs from 290 to 990. Dividing by 2.0 keeps the half
    // pixel of an odd column width until the final cut.
    _buttonColumn->setPosition(static_cast<int>(w / 2 - columnWidth / 2.0),
                               static_cast<int>(_label->y() + _label->height() + _label->height() / 2));
    _buttonColumn->validate();

    _backdrop->setPosition(0, 0);
    // The backdrop follows the popup's size, so touches beside the column still land on it after a
    // resize.
    _backdrop->setSize(w, h);
}

void PopupShare::_handlerTouchMain(display::TouchEvent& event) {
    const auto touch = event.getTouch(this);
    if (!touch || touch->phase != display::TouchPhase::Ended) return;
    // The object under the finger when the touch began.
    display::DisplayObject* touched = touch->target.get();
    // The column is tested as well as the buttons, so a near miss in the gap between two buttons
    // doesn't close the chooser.
    if (!touched || dynamic_cast<ui::Button*>(touched) || touch->isTouching(_buttonColumn)) return;
    EventPopupShare close(EventPopupShare::CLOSE);
    dispatchEvent(close);
}

} // namespace vorlix
