#pragma once

#include "display/Touch.h"
#include "ui/Control.h"
#include "ui/TextFormat.h"

#include <memory>
#include <optional>

namespace ui {

class TextRenderer;

enum class ButtonState { Up, Down, Disabled };

// A push button: a skin per state (from the theme, by style name), an optional label and an optional icon
// left of the label on its baseline. Its whole rectangle takes touches. It sends TRIGGERED when a touch
// that began on it ends on it; it is down while that touch is over it. Disabled, it shows its disabled
// skin and triggers nothing. Without an explicit size it takes its skin's size, grown to fit the content.
class Button : public Control {
public:
    Button();
    ~Button() override;

    const QString& label() const { return _label; }
    void setLabel(const QString& label);

    // Skins are owned by the button; a state without a skin shows the default one.
    display::DisplayObject* defaultSkin() const { return _skins[0].object; }
    display::DisplayObject* downSkin() const { return _skins[1].object; }
    display::DisplayObject* disabledSkin() const { return _skins[2].object; }
    void setDefaultSkin(std::unique_ptr<display::DisplayObject> skin) { setSkin(0, std::move(skin)); }
    void setDownSkin(std::unique_ptr<display::DisplayObject> skin) { setSkin(1, std::move(skin)); }
    void setDisabledSkin(std::unique_ptr<display::DisplayObject> skin) { setSkin(2, std::move(skin)); }

    display::DisplayObject* defaultIcon() const { return _icon; }
    void setDefaultIcon(std::unique_ptr<display::DisplayObject> icon);

    const TextFormat& labelFormat() const { return _labelFormat; }
    void setLabelFormat(const TextFormat& format);
    const std::optional<TextFormat>& disabledLabelFormat() const { return _disabledLabelFormat; }
    void setDisabledLabelFormat(std::optional<TextFormat> format);

    double paddingTop() const { return _paddingTop; }
    double paddingRight() const { return _paddingRight; }
    double paddingBottom() const { return _paddingBottom; }
    double paddingLeft() const { return _paddingLeft; }
    void setPadding(double all) { setPaddings(all, all, all, all); }
    void setPaddings(double top, double right, double bottom, double left);
    double gap() const { return _gap; }
    void setGap(double value);
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align);

    ButtonState currentState() const { return _state; }
    void setIsEnabled(bool value) override;

    // The label's text renderer; null while the button has no label.
    TextRenderer* labelRenderer() const { return _labelRenderer; }

protected:
    void initialize() override;
    void draw() override;

private:
    struct Skin {
        display::DisplayObject* object = nullptr;
        QSizeF size; // as handed over, before the button sizes it
    };
    void setSkin(int index, std::unique_ptr<display::DisplayObject> skin);
    void onTouch(display::TouchEvent& event);
    bool isOver(QPointF stagePoint);
    void setState(ButtonState state);
    void resetTouch();
    void layoutContent();

    QString _label;
    Skin _skins[3];
    display::DisplayObject* _icon = nullptr;
    TextRenderer* _labelRenderer = nullptr;
    TextFormat _labelFormat;
    std::optional<TextFormat> _disabledLabelFormat;
    double _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    double _gap = 0;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
    ButtonState _state = ButtonState::Up;
    int _touchId = -1;
    runtime::Lifetime _lifetime;
};

} // namespace ui
