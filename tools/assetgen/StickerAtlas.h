#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace assetgen {

// Named pictures packed into one page, written as a PNG and a JSON region map:
// {"image": "<file>.png", "regions": {"<name>": {"x": .., "y": .., "w": .., "h": ..}, ...}}
class StickerAtlas {
public:
    static constexpr int kMaxSide = 4096;
    static constexpr int kPadding = 2;

    void add(const QString& name, const QImage& picture);

    // Packs every picture; false when they do not fit in one page.
    bool pack();

    const QImage& page() const { return _page; }
    QRect region(const QString& name) const;

    // Writes <dir>/<baseName>.png and <dir>/<baseName>.json.
    bool write(const QString& dir, const QString& baseName) const;

private:
    struct Entry {
        QString name;
        QImage picture;
        QRect rect;
    };

    std::vector<Entry> _entries;
    QImage _page;
};

} // namespace assetgen
