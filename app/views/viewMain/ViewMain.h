#pragma once

#include "display/Holder.h"
#include "display/Image.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Scale9Textures.h"
#include "ui/TextFormat.h"
#include "views/ViewAbstract.h"

#include <optional>

namespace vorlix {

// The start screen: a header with the logo, a line of description, and the choose-photo and take-photo
// buttons.
class ViewMain : public ViewAbstract {
public:
    // Theme setters, called before the screen initialises.
    void backgroundHeader(const ui::Scale9Textures& textures);
    void logoIcon(const display::Texture& texture);
    void descriptionFormat(const ui::TextFormat& format) { _descriptionFormat = format; }

    ui::Button* buttonChoosePhoto() const { return _buttonChoosePhoto; }
    ui::Button* buttonSnapPhoto() const { return _buttonSnapPhoto; }

protected:
    void _initialize() override;
    void draw() override;

private:
    void _handlerChoosePhoto();
    void _handlerSnapPhoto();

    ui::Button* _buttonChoosePhoto = nullptr;
    ui::Button* _buttonSnapPhoto = nullptr;
    // The theme's pictures, kept here until the screen builds itself.
    display::Holder<display::Image> _backgroundHeader;
    display::Holder<display::Image> _logoIcon;
    ui::Label* _labelDescription = nullptr;
    std::optional<ui::TextFormat> _descriptionFormat;
    runtime::Lifetime _lifetime;
};

} // namespace vorlix
