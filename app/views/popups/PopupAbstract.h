#pragma once

#include "runtime/NativeStage.h"
#include "runtime/Subscription.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/TextFormat.h"
#include "ui/TextRenderer.h"

#include <memory>

namespace ui {
class ResourceManager;
}

namespace vorlix {

// The base of the modal popups: a message in capitals, centred on the popup, and an OK button below it.
// It builds itself at its first addition to the popup layer; the theme gives it its text format first.
class PopupAbstract : public ui::Control {
public:
    PopupAbstract();
    ~PopupAbstract() override;

    // Theme setter: the message's format; its size is set from the screen's width.
    void textFormat(const ui::TextFormat& value);
    const ui::TextFormat& textFormat() const { return _textFormat; }

    ui::TextRenderer* label() const { return _label; }
    ui::Button* buttonOk() const { return _buttonOk; }

protected:
    void initialize() override;
    void draw() override;

    // Sends "OK" on the popup.
    virtual void _handlerOk();

    // Lays the label out and centres it on the popup.
    void _centreLabel();
    // Takes the popup off the popup layer, back into the holder that keeps it.
    void _removeFromPopUpLayer();
    QString _text(const QString& key) const;
    QString _upperCase(const QString& text) const;

    ui::TextRenderer* _label = nullptr;
    ui::Button* _buttonOk = nullptr;
    QString _message;
    ui::ResourceManager* _resourcesManager = nullptr;
    runtime::NativeStage* _nativeStage = nullptr;
    ui::TextFormat _textFormat;
    runtime::Lifetime _lifetime;

private:
    ui::TextFormat _labelFormat() const;
};

} // namespace vorlix
