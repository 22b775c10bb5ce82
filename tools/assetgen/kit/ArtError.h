#pragma once

#include <stdexcept>

// A drawing that cannot be made as asked: a text that does not fit its
// picture or lacks a glyph, an unknown word in the list. The generator names
// the file and stops without writing the pack's stamp.
class ArtError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
