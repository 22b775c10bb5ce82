#pragma once

// Design points: 640 x 1136, origin at the bottom left.
struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;
    bool operator==(const Size&) const = default;
};

// A region of a picture file, in its pixels, origin at the picture's top left.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Rect&) const = default;
};

inline constexpr Size kDesignSize{640, 1136};
