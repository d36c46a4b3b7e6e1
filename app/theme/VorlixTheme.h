#pragma once

#include "ui/Scale9Textures.h"
#include "ui/TextFormat.h"
#include "ui/Theme.h"

namespace ui {
class Button;
}

namespace vorlix {

// The app's look: a dark slate around the app colour with coral and teal accents and rounded, softly lit
// controls. It loads the logo, the icons and the two sticker atlases from "/assets/", draws the skins at the
// device's resolution, and then styles every control by class and style name.
class VorlixTheme : public ui::Theme {
public:
    explicit VorlixTheme(ui::Window& window, const QString& assetsBasePath = QStringLiteral("/assets/"));

    // The size unit: 1 on a 540-wide screen, 2 on a 1080-wide one.
    double unit() const { return _unit; }
    ui::TextFormat textFormat(double size, QColor color, bool bold = false) const;

protected:
    void assetsLoaded() override;

private:
    void setButtonStyles();
    void setListStyles();
    void setViewStyles();
    // A push button of one look: the skin for up, down and disabled, and its label format.
    void setButtonStyle(const QString& styleName, QSize size, QColor top, QColor bottom,
                        const ui::TextFormat& label, const QString& icon = {}, double iconShare = 0.55);

    QString _base;
    double _unit = 1;
};

} // namespace vorlix
