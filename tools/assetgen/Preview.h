// Preview: composes the game's screens from the generated pictures with the game's layout rules,
// at several screen sizes, so that the pictures' sizes can be checked by eye before every screen
// of the game exists.
#pragma once

#include <filesystem>

#include "TextPainter.h"

namespace assetgen {

void ComposePreviews(const std::filesystem::path& assets, const std::filesystem::path& out,
                     TextPainter& text);

}  // namespace assetgen
