#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace assetgen {

// The icons of one iconify JSON set, rendered through QtSvg.
class EmojiSet {
public:
    bool load(const QString& path);

    bool contains(const QString& id) const { return _icons.contains(id); }
    // The icon drawn into a transparent square of `size` pixels; null when the set has no such icon.
    QImage render(const QString& id, int size) const;

private:
    struct Icon {
        QString body;
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
        bool hFlip = false;
    };

    QHash<QString, Icon> _icons;
};

} // namespace assetgen
