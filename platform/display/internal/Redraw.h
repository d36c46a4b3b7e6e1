#pragma once

namespace display::internal {

// Set by every visible change of the tree; the display redraws at the next frame and clears it.
inline bool redrawRequested = true;

} // namespace display::internal
