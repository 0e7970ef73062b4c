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
    // Lets go of every texture made, e.g. when the renderer lost them; pictures drawn later are
    // made again.
    void DropTextures() { m_textures.clear(); }
    // Lets go of the textures of pictures that the last rendered frame does not show and that no
    // frame drew for the last `milliseconds`: those of a scene that ended, a window that closed, a
    // painting scrolled out of view. Their pixels are decoded again should they be drawn again.
    void ReleaseTexturesUnusedFor(Uint64 milliseconds);
    // How many pictures have a texture now.
    std::size_t TextureCount() const { return m_textures.size(); }

private:
    struct MadeTexture {
        SdlPtr<SDL_Texture> texture;
        Uint64 lastDrawnMs = 0;
        Uint64 lastFrame = 0;
    };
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
    // A picture whose texture could not be made keeps a null entry, so that it is tried once.
    std::map<const SdlTexture*, MadeTexture> m_textures;
    // Frames rendered so far; a texture drawn in the last one has this as its lastFrame.
    Uint64 m_frames = 0;
    std::map<std::pair<std::string, int>, SdlPtr<TTF_Font>> m_fonts;
    // The labels of the last frame drawn; a label not drawn in a frame is dropped after it.
    std::map<LabelKey, RenderedLabel> m_labels;
};

}  // namespace pellmark::sdl
