// DrawListRasterizer: draws a recorded GUI pass onto an SDL renderer (a window or an off-screen
// surface), so the window and the screenshots show the same picture.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/AppServices.h"
#include "platform/DrawList.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/SdlResources.h"

namespace pellmark::sdl {

class DrawListRasterizer {
public:
    // The renderer must outlive the rasterizer. Labels whose style names no font use
    // defaultFontFile; a font file that cannot be opened gets one log line and draws no text.
    DrawListRasterizer(SDL_Renderer* renderer, std::string defaultFontFile, ILog& log);

    // Clears to black and draws the commands in order; the caller presents or reads the result.
    void Render(const DrawList& list);

private:
    struct RenderedLabel {
        SdlPtr<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    // Text, font file, size and horizontal alignment (which lines up the lines of a label).
    using LabelKey = std::tuple<std::string, std::string, int, int>;

    void Draw(const TextureDraw& draw);
    void Draw(const LabelDraw& draw);
    SDL_Texture* TextureFor(const SdlTexture& texture);
    TTF_Font* FontFor(const std::string& file, int size);
    RenderedLabel* LabelFor(const LabelKey& key);

    SDL_Renderer* m_renderer;
    std::string m_defaultFontFile;
    ILog& m_log;
    std::map<const SdlTexture*, SdlPtr<SDL_Texture>> m_textures;
    std::map<std::pair<std::string, int>, SdlPtr<TTF_Font>> m_fonts;
    // The labels of the last frame drawn; a label not drawn in a frame is dropped after it.
    std::map<LabelKey, RenderedLabel> m_labels;
};

}  // namespace pellmark::sdl
