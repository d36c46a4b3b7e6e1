#pragma once
#include <QImage>
#include <QString>

// The sticker of that name drawn as vector art, `size` px on its longer side, transparent; null when not
// drawn here.
QImage drawnSticker(const QString& name, int size);
