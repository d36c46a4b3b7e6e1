#pragma once

#include "support/Harness.h"
#include "ui/Control.h"

#include <gtest/gtest.h>

namespace uitest {

// A window with a hidden 540 × 960 stage and a display with a plain Sprite root, started on a manual clock.
class UiFixture : public ::testing::Test, public support::Harness {};

} // namespace uitest
