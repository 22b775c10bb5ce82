#pragma once

#include "tools/assetgen/AssetList.h"
#include "tools/assetgen/kit/Canvas.h"
#include "tools/assetgen/kit/Lang.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What one line of the list asks a drawing for: "FILE WxH art NAME [ARG ...]".
// A word "en", "ko" or "ja" among the arguments is the language the picture
// is drawn in (default English) and is not passed on as an argument.
struct ArtCall {
    const AssetEntry& entry;
    Lang lang = Lang::En;
    std::vector<std::string> args;

    // The argument at `index`; throws ArtError when it is missing.
    const std::string& arg(std::size_t index) const;
    // The same read as a whole number.
    int number(std::size_t index) const;
    bool has(std::string_view word) const;
};

using ArtFunction = void (*)(Canvas&, const ArtCall&);

struct Art {
    std::string_view name;
    ArtFunction draw;
};

// The drawings of each module, collected by the catalogue: the front end
// (Intro/, Button/, popup/, Description/, Stageimage/, the item card), the
// people and creatures, the rooms of stages 1 to 12 and of 13 to 25.
std::span<const Art> frontEndArt();
std::span<const Art> characterArt();
std::span<const Art> earlyRoomArt();
std::span<const Art> lateRoomArt();

const Art* findArt(std::string_view name);
// "LINE: FILE: no drawing is called 'NAME'" for every picture of the list
// whose drawing the catalogue lacks; empty when every one can be drawn.
std::vector<std::string> unknownDrawings(const AssetList& list);
// Draws one "art" entry; throws ArtError with what went wrong.
Image drawArt(const AssetEntry& entry);
