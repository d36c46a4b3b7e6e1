#pragma once

#include <QImage>
#include <QString>

namespace assetgen {

// Writes an RGBA PNG that decodes fast: no row filters, the strongest zlib level (smaller than Qt's
// adaptive filters here, and about a third quicker to read at start-up).
bool writeFastDecodingPng(const QImage& image, const QString& path);

} // namespace assetgen
