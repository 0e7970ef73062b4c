// SdlLibraries: SDL_image and SDL_ttf opened for the life of a run (neither needs SDL_Init).
#pragma once

namespace pellmark::sdl {

class SdlLibraries {
public:
    // Throws std::runtime_error when SDL_ttf cannot start.
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace pellmark::sdl
