#pragma once

#include "platform/Geometry.h"

#include <string>

// Answers the pixel size of a picture file. A file that cannot be read has
// size 0 x 0 and is reported once.
class Pictures {
public:
    virtual ~Pictures() = default;
    virtual Size sizeOf(const std::string& file) = 0;
};
