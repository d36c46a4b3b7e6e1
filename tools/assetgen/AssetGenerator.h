#pragma once

#include <QImage>
#include <QLoggingCategory>
#include <QMap>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcAssetgen)

namespace assetgen {

// Writes every generated asset under one output folder.
class AssetGenerator {
public:
    struct Inputs {
        QString emojiJson;   // iconify JSON of Fluent Emoji Flat
        QString symbolsDir;  // a Material Symbols style folder of SVGs
        QString fontsDir;    // holds Comfortaa-Regular.ttf and Comfortaa-Bold.ttf
        QString fontLicence; // the fonts' OFL text
        QString outputDir;
    };

    explicit AssetGenerator(Inputs inputs);

    bool run();

private:
    bool makeStickers();
    bool makeIcons();
    bool copyFonts();
    bool makeBranding();
    bool savePng(const QImage& image, const QString& relativePath);

    Inputs _inputs;
    QMap<QString, QImage> _stickers;
};

} // namespace assetgen
