/*
 * Defines the defaulted constructor and destructor of the screen base.
 */
#include "ui/Screen.h"

namespace ui {

Screen::Screen() = default;

Screen::~Screen() = default;

} // namespace ui
