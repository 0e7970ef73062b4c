// ImageFile: reads a PNG back into a canvas (for the previews and the tests).
#pragma once

#include <filesystem>

#include "Canvas.h"

namespace assetgen {

// Throws naming the file when it cannot be read.
Canvas LoadPng(const std::filesystem::path& path);

}  // namespace assetgen
