/*
 * Gives the abstract factory's virtual destructor its single out-of-line definition.
 */
#include "runtime/WebViewFactory.h"

namespace runtime {

WebViewFactory::~WebViewFactory() = default;

} // namespace runtime
