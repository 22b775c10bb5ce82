#pragma once

#include <string>

class AssetFolder;
class Node;

// Draws the tree the way the window does, at 640 x 1136 with exact pixels,
// into a PNG file. No window or display is needed. False with a reason when
// the file cannot be made.
bool saveScreenshot(const Node& root, AssetFolder& assets, const std::string& file, std::string& error);
