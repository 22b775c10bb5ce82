#pragma once

#include "platform/Geometry.h"

// Where a player's finger lands on the buttons every stage test uses.
namespace tap {

// The stage frame.
inline constexpr Point kMenuButton{580, 996};
inline constexpr Point kItemSlot{320, 75};
// The item cards' OK buttons.
inline constexpr Point kGetItemOk{317, 409};
inline constexpr Point kFullOk{317, 530};
// The title's start button.
inline constexpr Point kStartButton{320, 140};

}  // namespace tap
