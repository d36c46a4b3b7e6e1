/*
 * Drops the pixels by assigning a null QImage, the state isDisposed() tests for.
 */
#include "runtime/Bitmap.h"

namespace runtime {

void Bitmap::dispose() {
    _image = QImage();
}

} // namespace runtime
