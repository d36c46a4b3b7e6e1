/*
 * Gives the abstract share sheet's virtual destructor its single out-of-line definition.
 */
#include "runtime/ShareSheet.h"

namespace runtime {

ShareSheet::~ShareSheet() = default;

} // namespace runtime
