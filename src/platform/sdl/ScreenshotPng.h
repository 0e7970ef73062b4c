// ScreenshotPng: writes a screenshot as a PNG quickly: light compression, since scripted runs
// may take many shots and a screen is written far more often than it is kept.
#pragma once

#include <SDL.h>

#include <string>

namespace pellmark::sdl {

// `surface` must be SDL_PIXELFORMAT_RGBA32; the picture is written opaque (RGB). Throws
// std::runtime_error naming the file when it cannot be written.
void WriteScreenshotPng(const SDL_Surface& surface, const std::string& file);

}  // namespace pellmark::sdl
