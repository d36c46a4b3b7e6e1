#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace assetgen {

// The logo and the launch image.
class Branding {
public:
    static constexpr QRgb kAppColor = 0x333645;

    // "Vorlix" in the given font family, white with a soft shadow, `width` pixels wide, on transparency.
    static QImage logo(const QString& family, int width);

    // The launch image: the logo on the app colour among a few stickers.
    static QImage splash(const QImage& logo, const std::vector<QImage>& stickers, const QSize& size);
};

} // namespace assetgen
