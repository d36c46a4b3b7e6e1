/*
 * Builds the app's generated art and copies its fonts into one output folder. run() makes the
 * subfolders and then goes through stickers, icons, fonts and branding, stopping at the first step
 * that fails. The sticker step writes two atlases and also keeps each finished sticker in
 * _stickers, from which the branding step dresses the launch image, so it has to come first. A
 * failing step logs its reason and returns false, and run() passes that on.
 */
#include "AssetGenerator.h"

#include "Branding.h"
#include "EmojiSet.h"
#include "StickerAtlas.h"
#include "StickerEffects.h"
#include "StickerTable.h"
#include "SymbolIcon.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>

#if __has_include("DrawnStickers.h")
#include "DrawnStickers.h"
#else
// Until the drawn art exists, every Drawn sticker takes its emoji.
static QImage drawnSticker(const QString&, int) {
    return {};
}
#endif

// With this level debug messages, the timings among them, stay off unless logging rules turn them
// on.
Q_LOGGING_CATEGORY(lcAssetgen, "vorlix.assetgen", QtInfoMsg)

namespace assetgen {

namespace {

constexpr int kEmojiRenderSize = 512;
constexpr int kIconSize = 128;
constexpr int kLogoWidth = 600;
// Limit for both atlas pages together, decoded. It is 67,108,864 bytes, which one page of 4096 by
// 4096 at four bytes a pixel would use up alone.
constexpr qint64 kMaxAtlasBytes = 64ll * 1024 * 1024;

// file becomes the name of the PNG written and symbol that of the SVG read; mirrored is handed on
// to the renderer.
struct IconArt {
    const char* file;
    const char* symbol;
    bool mirrored;
};

// App icon name and the Material Symbols (rounded, filled) glyph drawn for it. The back and drawer arrows
// are tall chevrons that the theme draws itself.
const IconArt kIcons[] = {
    {"share", "share-fill", false},
    {"rotate_left", "rotate_90_degrees_ccw-fill", false},
    {"rotate_right", "rotate_90_degrees_cw-fill", false},
    {"remove", "delete-fill", false},
    {"close", "close-fill", false},
    {"gallery", "photo_library-fill", false},
    {"camera", "photo_camera-fill", false},
};

// The stickers that dress the launch image.
const char* const kSplashStickers[] = {
    "hats_01", "things_04", "glasses_04", "mustache_01", "love_01", "weather_06", "flowers_03", "bird_02",
};

// Looked for in the fonts folder and copied under the same names. makeBranding() loads the bold
// one from that folder by its own copy of the name.
const char* const kFontFiles[] = {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"};

} // namespace

AssetGenerator::AssetGenerator(Inputs inputs)
    : _inputs(std::move(inputs)) {}

bool AssetGenerator::run() {
    for (const char* dir : {"theme/icons", "system", "fonts"}) {
        // mkpath() also succeeds when the folder is already there, so a repeated run can write
        // into the same output.
        if (!QDir(_inputs.outputDir).mkpath(dir)) {
            qCCritical(lcAssetgen) << "cannot make" << dir << "under" << _inputs.outputDir;
            return false;
        }
    }
    QElapsedTimer timer;
    timer.start();
    // The && chain skips the steps after a failure. makeStickers() must stay ahead of
    // makeBranding(), which reads the pictures it stores.
    const bool done = makeStickers() && makeIcons() && copyFonts() && makeBranding();
    qCDebug(lcAssetgen) << "assets written in" << timer.elapsed() << "ms";
    return done;
}

bool AssetGenerator::makeStickers() {
    EmojiSet emoji;
    if (!emoji.load(_inputs.emojiJson)) {
        qCCritical(lcAssetgen) << "cannot read the emoji set" << _inputs.emojiJson
                               << "(run scripts/install-deps to fetch tools/node_modules)";
        return false;
    }

    QElapsedTimer timer;
    timer.start();
    StickerAtlas atlases[2];
    // Holds the emoji of stickers that have one as their source. An emoji standing in for a
    // missing drawing is neither checked nor entered, so it may also serve another sticker.
    QSet<QString> emojiUsed;
    int drawn = 0, fromEmoji = 0, standIns = 0;
    const DieCutStyle style;
    for (const StickerCategoryArt& category : stickerCatalogue()) {
        for (const StickerArt& art : category.stickers) {
            const QString name = QString::fromLatin1(art.name);
            const QString emojiId = QString::fromLatin1(art.emoji);
            QImage picture;
            if (art.source == ArtSource::Drawn) {
                picture = drawnSticker(name, 2 * style.artSide);
                if (!picture.isNull())
                    ++drawn;
                else
                    ++standIns;
            } else {
                if (emojiUsed.contains(emojiId)) {
                    qCCritical(lcAssetgen) << "emoji" << emojiId << "given to two stickers, again at" << name;
                    return false;
                }
                emojiUsed.insert(emojiId);
                ++fromEmoji;
            }
            // Reached by both kinds: the emoji stickers, which have no picture yet, and the drawn
            // ones whose drawing came back null.
            if (picture.isNull()) picture = emoji.render(emojiId, kEmojiRenderSize);
            const QImage sticker = dieCutSticker(picture, style);
            if (sticker.isNull()) {
                qCCritical(lcAssetgen) << "no picture for" << name << "(emoji" << emojiId << ")";
                return false;
            }
            // Kept under its name beside the atlas copy, since the splash needs the single
            // pictures.
            _stickers.insert(name, sticker);
            // Category number 1 goes to the first atlas and any other number to the second; they
            // are written as stickers1 and stickers2.
            atlases[category.atlasNum == 1 ? 0 : 1].add(name, sticker);
        }
    }
    qCInfo(lcAssetgen) << "stickers:" << drawn << "drawn," << fromEmoji << "emoji," << standIns
                       << "emoji in place of a missing drawing";

    qCDebug(lcAssetgen) << "stickers finished in" << timer.elapsed() << "ms";

    qint64 bytes = 0;
    for (int i = 0; i < 2; ++i) {
        const QString base = QStringLiteral("stickers%1").arg(i + 1);
        // Packing comes before page() is measured and before the atlas is written.
        if (!atlases[i].pack()) {
            qCCritical(lcAssetgen) << base << "does not fit in" << StickerAtlas::kMaxSide << "px";
            return false;
        }
        qCDebug(lcAssetgen) << base << "packed at" << timer.elapsed() << "ms";
        bytes += atlases[i].page().sizeInBytes();
        qCInfo(lcAssetgen) << base << atlases[i].page().size();
        if (!atlases[i].write(QDir(_inputs.outputDir).filePath("theme"), base)) {
            qCCritical(lcAssetgen) << "cannot write" << base;
            return false;
        }
    }
    // The sum is known only after both atlases are packed, and by then they are written too. A
    // total of exactly the limit passes.
    if (bytes > kMaxAtlasBytes) {
        qCCritical(lcAssetgen) << "sticker atlases take" << bytes << "bytes decoded, over" << kMaxAtlasBytes;
        return false;
    }
    return true;
}

bool AssetGenerator::makeIcons() {
    for (const IconArt& icon : kIcons) {
        const QString svg = QDir(_inputs.symbolsDir).filePath(QString::fromLatin1(icon.symbol) + ".svg");
        const QImage image = SymbolIcon::render(svg, kIconSize, Qt::white, icon.mirrored);
        if (image.isNull()) {
            qCCritical(lcAssetgen) << "cannot read" << svg;
            return false;
        }
        // With the file "share" the picture lands in theme/icons/share.png under the output
        // folder.
        if (!savePng(image, QStringLiteral("theme/icons/%1.png").arg(QLatin1String(icon.file)))) return false;
    }
    return true;
}

bool AssetGenerator::copyFonts() {
    const QDir out(QDir(_inputs.outputDir).filePath("fonts"));
    QStringList sources;
    for (const char* file : kFontFiles)
        sources << QDir(_inputs.fontsDir).filePath(QString::fromLatin1(file));
    sources << _inputs.fontLicence;
    for (const QString& source : sources) {
        // The licence gets a fixed name whatever its source is called; the fonts keep theirs.
        const QString name =
            source == _inputs.fontLicence ? QStringLiteral("OFL.txt") : QFileInfo(source).fileName();
        const QString target = out.filePath(name);
        // QFile::copy() does not overwrite, so without this a second run would fail on the files
        // of the first. The result is ignored because the target may not exist yet.
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            qCCritical(lcAssetgen) << "cannot copy" << source << "(is fonts-comfortaa installed?)";
            return false;
        }
    }
    return true;
}

bool AssetGenerator::makeBranding() {
    // A font that cannot be loaded gives the id -1, for which the family list is empty, so the one
    // check below covers both cases.
    const int id = QFontDatabase::addApplicationFont(QDir(_inputs.fontsDir).filePath("Comfortaa-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCCritical(lcAssetgen) << "cannot load Comfortaa Bold from" << _inputs.fontsDir;
        return false;
    }
    const QImage logo = Branding::logo(families.first(), kLogoWidth);
    if (!savePng(logo, "theme/logo.png")) return false;

    std::vector<QImage> stickers;
    for (const char* name : kSplashStickers)
        stickers.push_back(_stickers.value(QString::fromLatin1(name)));
    const QImage splash = Branding::splash(logo, stickers, QSize(720, 1280));
    // RGB32 drops the alpha channel, which the fully covered splash does not need; savePng() then
    // writes it without a further conversion.
    return savePng(splash.convertToFormat(QImage::Format_RGB32), "system/splashlite.png");
}

bool AssetGenerator::savePng(const QImage& image, const QString& relativePath) {
    const QString path = QDir(_inputs.outputDir).filePath(relativePath);
    // Pictures with alpha are brought to plain ARGB32, as PNG stores colours that are not
    // premultiplied. Opaque ones go out as they are.
    const QImage out = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : image;
    if (!out.save(path, "PNG")) {
        qCCritical(lcAssetgen) << "cannot write" << path;
        return false;
    }
    return true;
}

} // namespace assetgen
