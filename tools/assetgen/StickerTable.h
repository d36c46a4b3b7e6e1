#pragma once

#include <QString>
#include <vector>

namespace assetgen {

// Where a sticker's picture comes from.
enum class ArtSource {
    Emoji, // the Fluent Emoji Flat icon `emoji`
    Drawn, // drawnSticker(name); the emoji when nothing is drawn for the name
};

struct StickerArt {
    const char* name;
    ArtSource source;
    const char* emoji;
};

struct StickerCategoryArt {
    const char* prefix;
    int atlasNum;
    std::vector<StickerArt> stickers;
};

// The sticker catalogue with the art of every sticker, in catalogue order.
const std::vector<StickerCategoryArt>& stickerCatalogue();

} // namespace assetgen
