// OffscreenCanvas: software rendering into a surface, saved as PNG.
#include "platform/sdl/OffscreenCanvas.h"

#include <stdexcept>

#include "platform/sdl/ScreenshotPng.h"

namespace pellmark::sdl {

SdlPtr<SDL_Surface> OffscreenCanvas::MakeSurface(int width, int height) {
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " picture: " + SDL_GetError());
    }
    return surface;
}

// The renderer draws straight into the surface's pixels without owning them, so the surface must
// outlive it.
SdlPtr<SDL_Renderer> OffscreenCanvas::MakeRenderer(SDL_Surface* surface) {
    SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface));
    if (!renderer) {
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    return renderer;
}

// Each member is built from a raw pointer to the one before, so the order in which the class
// declares them matters: surface, renderer, rasterizer, destroyed in reverse. A throw part-way
// releases what was already made.
OffscreenCanvas::OffscreenCanvas(int width, int height, const std::string& defaultFontFile,
                                 ILog& log, std::pair<int, int> area)
    : m_surface(MakeSurface(width, height)),
      m_renderer(MakeRenderer(m_surface.get())),
      m_rasterizer(m_renderer.get(), defaultFontFile, log) {
    // The default {0, 0} or an area of the full size keeps coordinates one to one. Otherwise SDL
    // scales the area to fit and centres it: 480x800 on a 480x900 surface keeps scale 1 with 50
    // rows free above and below, while on 960x1600 it is doubled.
    if (area.first > 0 && area.second > 0 && (area.first != width || area.second != height)) {
        SDL_RenderSetLogicalSize(m_renderer.get(), area.first, area.second);
    }
}

void OffscreenCanvas::Render(const DrawList& frame) {
    m_rasterizer.Render(frame);
    // The renderer may batch its work; the surface holds the picture only after a flush.
    SDL_RenderFlush(m_renderer.get());
}

// Reads the surface, not the renderer, so it relies on the flush that ends Render.
void OffscreenCanvas::SavePng(const std::string& file) const {
    WriteScreenshotPng(*m_surface, file);
}

}  // namespace pellmark::sdl
