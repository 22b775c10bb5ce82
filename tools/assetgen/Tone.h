#pragma once

#include "tools/assetgen/AssetList.h"

#include <cstdint>
#include <filesystem>
#include <vector>

inline constexpr int kSampleRate = 22050;

// The placeholder sound of a listed file, mono 16-bit samples. Effects are a
// short tone of their own (pitch, length and shape drawn from the name);
// tunes are a little melody of several seconds.
std::vector<std::int16_t> synthesize(const AssetEntry& entry);

// Encodes the samples as a constant-bit-rate MP3 without tags.
bool writeMp3(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);
