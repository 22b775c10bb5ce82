#pragma once

#include "platform/Geometry.h"

// The game is drawn against this area and scaled whole onto the screen.
inline constexpr Size kDesignResolution = kDesignSize;
inline constexpr double kFrameInterval = 1.0 / 60;
// Only used where the platform has no render view yet.
inline constexpr const char* kRenderViewName = "vardo2";
