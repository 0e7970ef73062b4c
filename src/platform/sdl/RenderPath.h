// RenderPath: which of SDL's renderers draws the window, and the window flags it needs.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace pellmark::sdl {

struct RenderPath {
    // The SDL render driver asked for by name; empty leaves the choice to SDL.
    std::string driver;
    // Window flags the driver needs from the start: a window made without them is destroyed and
    // made again with the renderer, which maps it twice and delays the first picture.
    Uint32 windowFlags = 0;
    friend bool operator==(const RenderPath&, const RenderPath&) = default;

    // `userDriver` is the driver the user named (SDL_RENDER_DRIVER), or null; `firstDriver` the
    // name of SDL's first render driver. A driver the user named is kept. On a machine without
    // a graphics device, GL would rasterise on the CPU; SDL's software renderer draws the same
    // pictures there for a fraction of the time and without loading a GL compiler.
    static RenderPath Choose(const char* userDriver, const std::string& firstDriver,
                             bool machineHasGpu);
    // The flags a window needs for the named SDL render driver.
    static Uint32 WindowFlagsFor(const std::string& driver);
    // Whether the machine has a graphics device that GL could draw with. Only Linux desktops are
    // asked (through their DRI device nodes in `dri`); elsewhere the answer is yes.
    static bool MachineHasGpu(const std::filesystem::path& dri = "/dev/dri");
};

}  // namespace pellmark::sdl
