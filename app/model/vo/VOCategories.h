#pragma once

#include <QString>

#include <vector>

namespace vorlix {

// One sticker of the catalogue: its name is also its region's name in the atlas.
struct StickerEntry {
    QString name;
};

// One sticker category.
class VOCategories {
public:
    VOCategories(double id, QString title, std::vector<StickerEntry> textureNames, int atlasNum = 1)
        : _id(id)
        , _title(std::move(title))
        , _textureNames(std::move(textureNames))
        , _atlasNum(atlasNum) {}

    double id() const { return _id; }
    void id(double value) { _id = value; }
    const QString& title() const { return _title; }
    void title(const QString& value) { _title = value; }
    const std::vector<StickerEntry>& textureNames() const { return _textureNames; }
    // 1 is the first atlas; any other value the second.
    int atlasNum() const { return _atlasNum; }
    void atlasNum(int value) { _atlasNum = value; }

private:
    double _id;
    QString _title;
    std::vector<StickerEntry> _textureNames;
    int _atlasNum;
};

} // namespace vorlix
