#pragma once

#include "display/DisplayObject.h"

#include <QImage>
#include <QSize>

namespace display {

// Draws a subtree into new, fully transparent pixels of the given size: the root transform, then the
// subtree root's own transform (not its ancestors'), with an inherited alpha of 1; hidden objects are
// skipped.
QImage drawToImage(const DisplayObject& subtree, const QTransform& rootTransform, QSize size);
// The `area` of what drawToImage gives at `size` (clipped to it), the same pixels, with the work and the
// memory of the area's rows alone. The result may keep a longer row stride than its width.
QImage drawToImage(const DisplayObject& subtree, const QTransform& rootTransform, QSize size, QRect area);

} // namespace display
