/*
 * Defines the virtual destructor through which factories are deleted by base pointer.
 */
#include "runtime/InstagramHandOffFactory.h"

namespace runtime {

InstagramHandOffFactory::~InstagramHandOffFactory() = default;

} // namespace runtime
