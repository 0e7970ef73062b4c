// ImageFile: reads a shipped picture (PNG or JPEG) back into a canvas (for the previews and the
// tests).
#pragma once

#include <filesystem>
#include <string>

#include "Canvas.h"

namespace assetgen {

// Throws naming the file when it cannot be read.
Canvas LoadPicture(const std::filesystem::path& path);

// The file of a picture key under an assets root, found as the game finds it: "key.png", else
// "key.jpg"; "key.png" when there is neither.
std::filesystem::path PictureFile(const std::filesystem::path& root, const std::string& key);

}  // namespace assetgen
