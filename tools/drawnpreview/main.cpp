// Renders the drawn stickers into one PNG contact sheet on a checkerboard.
//   drawnpreview OUT.png [CELL_PX] [PREFIX_OR_NAME[,...]]
#include "DrawnStickers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <cstdio>

// Returns 2 on wrong usage and 1 when the PNG cannot be saved. Absent or badly sized stickers are
// only reported on stderr and leave the result at 0.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: drawnpreview OUT.png [CELL_PX] [PREFIX,...]\n");
        return 2;
    }
    const int cell = args.size() > 2 ? args[2].toInt() : 216;
    const QStringList only = args.size() > 3 ? args[3].split(',') : QStringList();

    const QList<QPair<QString, int>> groups = {
        {"hats", 27}, {"hairstyles", 13}, {"mustache", 16}, {"glasses", 14}, {"accessories", 17}};
    QStringList names;
    for (const auto& [prefix, count] : groups) {
        for (int k = 1; k <= count; ++k) {
            // Numbers are padded to two digits, as in hats_01.
            const QString name = QString("%1_%2").arg(prefix).arg(k, 2, 10, QChar('0'));
            // A filter entry must equal a whole prefix or a whole name: "hats" or "hats_03" match,
            // "hat" does not.
            if (only.isEmpty() || only.contains(prefix) || only.contains(name)) names << name;
        }
    }
    // Names outside the set, such as a number past the last hat or one without padding, must give
    // a null image.
    for (const char* stray : {"hats_28", "hats_00", "love_01", "hats_1", ""})
        if (!drawnSticker(stray, 64).isNull()) std::fprintf(stderr, "unexpected sticker for '%s'\n", stray);

    const int label = 18, pad = 8;
    // With 87 names and cells of 216, 2600 / 224 gives 11 columns and the rounded-up division 8
    // rows.
    const int columns = qMin(int(names.size()), qMax(1, (cell > 300 ? 1800 : 2600) / (cell + pad)));
    const int rows = (int(names.size()) + columns - 1) / columns;
    QImage sheet(columns * (cell + pad) + pad, rows * (cell + label + pad) + pad, QImage::Format_ARGB32);
    QPainter p(&sheet);
    const int square = 12;
    // Also covers every pixel of the new image, whose contents start undefined.
    for (int y = 0; y < sheet.height(); y += square)
        for (int x = 0; x < sheet.width(); x += square)
            p.fillRect(x, y, square, square,
                       ((x + y) / square) % 2 ? QColor(0xdd, 0xdd, 0xdd) : QColor(0xf4, 0xf4, 0xf4));
    p.setFont(QFont("DejaVu Sans", 10));
    for (int i = 0; i < names.size(); ++i) {
        const QImage img = drawnSticker(names[i], cell);
        const QRect slot(pad + (i % columns) * (cell + pad), pad + (i / columns) * (cell + label + pad), cell,
                         cell);
        if (img.isNull()) {
            p.fillRect(slot, QColor(255, 0, 0, 60));
            std::fprintf(stderr, "missing %s\n", qPrintable(names[i]));
        } else {
            // The longer side has to fill the cell; the shorter one is centred, so 216 × 150 sits
            // 33 pixels down.
            if (qMax(img.width(), img.height()) != cell)
                std::fprintf(stderr, "bad size %s\n", qPrintable(names[i]));
            p.drawImage(slot.topLeft() + QPoint((cell - img.width()) / 2, (cell - img.height()) / 2), img);
        }
        p.setPen(Qt::black);
        p.drawText(QRect(slot.left(), slot.bottom(), cell, label), Qt::AlignCenter, names[i]);
    }
    p.end();
    return sheet.save(args[1]) ? 0 : 1;
}
