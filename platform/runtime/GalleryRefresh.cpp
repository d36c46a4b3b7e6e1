/*
 * Defines the virtual destructor through which implementations are deleted by base pointer.
 */
#include "runtime/GalleryRefresh.h"

namespace runtime {

GalleryRefresh::~GalleryRefresh() = default;

} // namespace runtime
