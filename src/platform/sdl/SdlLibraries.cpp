// SdlLibraries: IMG_Init and TTF_Init, undone in reverse.
#include "platform/sdl/SdlLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace pellmark::sdl {

SdlLibraries::SdlLibraries() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    // Decoders that cannot be loaded here are tried again at the first picture of their kind.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
}

}  // namespace pellmark::sdl
