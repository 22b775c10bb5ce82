#pragma once

#include <string>
#include <string_view>

// Text from outside (a script's words, a file name) as a message may show
// it on a terminal: control bytes (NUL, escape, line ends, ...) are written
// as \xNN, so a message is one line and cannot move the cursor or recolour
// the terminal. Everything else, UTF-8 included, stays as it is.
std::string printable(std::string_view text);
