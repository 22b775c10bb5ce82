#pragma once

#include "tools/assetgen/synth/Sequencer.h"

#include <string>

// The game's two tunes by name; nullptr for a name that is none of them.
const Score* findScore(const std::string& name);
