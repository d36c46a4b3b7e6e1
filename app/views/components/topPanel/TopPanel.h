#pragma once

#include "runtime/NativeStage.h"
#include "runtime/Subscription.h"
#include "ui/Control.h"

namespace ui {
class Button;
class PickerList;
} // namespace ui

namespace vorlix {

// The editor's tool bar: share, rotate left, rotate right and remove at the left, the category picker at
// the right end. It turns each press and each new category into an EventTopPanel on itself. Its height is
// its own, set when it initialises; the host sets its width and position.
class TopPanel : public ui::Control {
public:
    TopPanel();
    ~TopPanel() override;

    // Closes the category list when it is open.
    void closeCallout();

    ui::PickerList* buttonCategories() const { return _buttonCategories; }
    ui::Button* buttonRemoveImage() const { return _buttonRemoveImage; }
    ui::Button* buttonRotateLeft() const { return _buttonRotateLeft; }
    ui::Button* buttonRotateRight() const { return _buttonRotateRight; }
    ui::Button* buttonShare() const { return _buttonShare; }

protected:
    void initialize() override;
    void draw() override;

private:
    ui::Button* makeButton(const QString& styleName, const QString& eventType);
    void placePicker();
    void _handlerCategoryChanged();
    void _handlerCategoryListOpen();

    ui::PickerList* _buttonCategories = nullptr;
    ui::Button* _buttonRemoveImage = nullptr;
    ui::Button* _buttonRotateLeft = nullptr;
    ui::Button* _buttonRotateRight = nullptr;
    ui::Button* _buttonShare = nullptr;
    runtime::NativeStage* _nativeStage = nullptr;
    int _paddingResContainer = 0;
    runtime::Lifetime _lifetime;
};

} // namespace vorlix
