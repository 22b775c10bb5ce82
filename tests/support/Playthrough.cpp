/*
 * Reads the file at STASH_PLAYTHROUGH whole; an unopened file gives empty text.
 */
#include "tests/support/Playthrough.h"

#include <fstream>
#include <sstream>

std::string playthrough() {
    std::ifstream in(STASH_PLAYTHROUGH);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
