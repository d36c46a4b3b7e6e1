#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace contactsheet {

// Lays pictures out in captioned rows under section headings and paints them into one image.
class ContactSheet {
public:
    explicit ContactSheet(int width);

    // Starts a new section: its heading, then its pictures from a new row.
    void section(const QString& title);
    // A picture with its caption, drawn at `scale`; an invalid backing shows a checkerboard under it.
    void add(const QImage& picture, const QString& caption, double scale = 1, QColor backing = {});

    QImage render() const;
    // The widest a picture can be drawn.
    int contentWidth() const;

private:
    struct Tile {
        QImage picture;
        QString caption;
        double scale = 1;
        QColor backing;
    };
    struct Section {
        QString title;
        std::vector<Tile> tiles;
    };
    std::vector<Section> _sections;
    int _width;
};

} // namespace contactsheet
