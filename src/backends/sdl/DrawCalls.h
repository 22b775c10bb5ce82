#pragma once

#include <SDL2/SDL.h>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One drawing call of a frame, as SDL is to be given it, kept so the next
// frame can tell which part of the design area changed.
struct DrawCall {
    enum class Kind { Fill, Copy, TurnedCopy, Placeholder };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    // Which picture it shows: a texture let go and made again may come back
    // at the same address as another picture's.
    std::uint64_t picture = 0;
    SDL_Rect source{};
    SDL_FRect target{};  // design pixels, top row first
    double degrees = 0;
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color colour{};  // a fill's colour; a copy's opacity in its alpha
    bool smooth = false;
    std::array<SDL_Vertex, 4> corners{};  // a placeholder's

    bool operator==(const DrawCall& other) const;
    // The design pixels it can touch.
    SDL_Rect bounds() const;
    // Whether SDL draws the part of it inside a clip rectangle exactly as
    // that part of the whole: true for fills and copies at the picture's
    // own size. A scaled or turned copy, cut, has its pixels shifted by up
    // to one of the picture's.
    bool cutsExactly() const;
};

// The part of the design area (design pixels, top row first) whose pixels
// differ between a frame drawn with before and one drawn with now: the box
// around the calls between the ones both frames start and end with alike.
// Nothing when the frames are the same.
std::optional<SDL_Rect> changedArea(const std::vector<DrawCall>& before, const std::vector<DrawCall>& now);

// The area grown until every call that cannot be cut exactly and touches it
// lies inside it whole, within the design area; drawing the calls clipped to
// it then gives the pixels a whole frame has there.
SDL_Rect exactlyDrawnArea(SDL_Rect area, const std::vector<DrawCall>& calls, const SDL_Rect& designArea);
