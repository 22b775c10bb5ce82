#pragma once

#include "platform/AssetFolder.h"
#include "platform/Node.h"
#include "platform/Store.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class HeadlessPlatform;

inline constexpr int kSettleFrames = 120;

// An empty folder of the bench's own under the system's temporary folder.
std::filesystem::path scratchFolder(const std::string& name);

// Saved values of a player who has seen the story and cleared a few stages.
void preparePlayer(Store& store);

// The settled stage grid: the busiest front-end screen.
void settledScreen(HeadlessPlatform& platform);

// What changes between two frames: everything (the whole frame drawn and,
// in a scaled software window, copied), or one small picture moving.
enum class FrameChange { Whole, SmallPicture };

// Each iteration draws the running screen with the game's renderer and
// presents it.
void drawAndPresent(benchmark::State& state, SDL_Renderer* renderer, HeadlessPlatform& platform,
                    FrameChange change = FrameChange::Whole);

// One picture of a screen as a bare loop draws it: ready-made rectangles.
struct BareCopy {
    SDL_Texture* texture;
    SDL_FRect target;
    Uint8 alpha;
};

// The pictures of a tree in their places and draw order, decoded into
// textures of this renderer (kept in textures, which the caller frees).
void collectCopies(const Node& root, SDL_Renderer* renderer, std::map<std::string, SDL_Texture*>& textures,
                   AssetFolder& assets, std::vector<BareCopy>& out);
// Clears, copies and nothing else.
void drawCopies(SDL_Renderer* renderer, const std::vector<BareCopy>& copies);
