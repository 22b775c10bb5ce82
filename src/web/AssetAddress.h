#pragma once

#include <string>

// The address, relative to the page, at which the browser fetches one of the
// game's files: under "assets/", each byte outside the letters, digits and
// "-._~/" percent-encoded, so any file name makes a well-formed address.
std::string assetAddress(const std::string& file);
