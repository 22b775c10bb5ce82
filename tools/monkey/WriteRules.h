#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The values the game itself may write under each saved key, and the
// highest it may leave there (the advertisement counters pass through 3 on
// their way back to 0).
struct ValueRange {
    std::string_view key;
    int low;
    int high;
    int restingHigh = high;
};

inline constexpr std::array<ValueRange, 18> kWrittenRanges{{
    {"mystage", 1, 25},
    {"selectstage", 1, 25},
    {"cleargameover", 0, 2},
    {"effectsoundonoff", 0, 1},
    {"backgroundsoundonoff", 0, 1},
    {"tutorialcnt", 0, 1},
    {"storycnt", 0, 1},
    {"endpopuponoff", 0, 1},
    {"menuonoff", 0, 1},
    {"itemfullonoff", 0, 1},
    {"okonoff", 0, 2},
    {"menumoney", 0, 2},
    {"getitemscnt", 0, 26},
    {"whatgetmoney", 0, 6},
    {"backbuttoncnt", 0, 3},
    {"adscnt", 0, 3, 2},
    {"avadscnt", 0, 3, 2},
    {"piano1onoff", 0, 999},
}};

// Judges one write of the game: the key held before, and now holds now.
// A value out of range is the game's fault unless it only carried on from a
// value that was already damaged (a counter raised from a planted 900);
// 0 before counts as sound, it is what a key never written reads.
inline std::optional<std::string> judgeWrite(std::string_view key, int before, int now) {
    for (const ValueRange& range : kWrittenRanges) {
        if (range.key != key) continue;
        bool soundBefore = before == 0 || (before >= range.low && before <= range.restingHigh);
        if ((now >= range.low && now <= range.high) || !soundBefore) return std::nullopt;
        return "the game wrote " + std::string(key) + " = " + std::to_string(now) + " (was " + std::to_string(before) +
               "; it may write " + std::to_string(range.low) + " to " + std::to_string(range.high) + ")";
    }
    return std::nullopt;
}
