// OffscreenCanvas: an RGBA picture of the screen drawn by SDL's software renderer; the
// screenshots of scripted runs. Needs no SDL_Init and no display.
#pragma once

#include <string>
#include <utility>

#include "platform/sdl/DrawListRasterizer.h"

namespace pellmark::sdl {

class OffscreenCanvas {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer. A frame is
    // `area` pixels large and drawn in the middle of the picture (the whole of it by default).
    OffscreenCanvas(int width, int height, const std::string& defaultFontFile, ILog& log,
                    std::pair<int, int> area = {0, 0});

    void Render(const DrawList& frame);
    // Throws std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::string& file) const;
    // The picture of the last Render, in SDL_PIXELFORMAT_RGBA32.
    const SDL_Surface& Surface() const { return *m_surface; }

private:
    static SdlPtr<SDL_Surface> MakeSurface(int width, int height);
    static SdlPtr<SDL_Renderer> MakeRenderer(SDL_Surface* surface);

    SdlPtr<SDL_Surface> m_surface;
    SdlPtr<SDL_Renderer> m_renderer;
    DrawListRasterizer m_rasterizer;
};

}  // namespace pellmark::sdl
