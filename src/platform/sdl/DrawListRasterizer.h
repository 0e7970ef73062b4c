// DrawListRasterizer: draws a recorded GUI pass onto an SDL renderer (a window or an off-screen
// surface), so the window and the screenshots show the same picture.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/AppServices.h"
#include "platform/DrawList.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/SdlResources.h"
#include "platform/sdl/StillLayers.h"

namespace pellmark::sdl {

class DrawListRasterizer {
public:
    // The renderer must outlive the rasterizer. Labels whose style names no font use
    // defaultFontFile; a font file that cannot be opened gets one log line and draws no text.
    DrawListRasterizer(SDL_Renderer* renderer, std::string defaultFontFile, ILog& log);

    // Clears to black and draws the commands in order; the caller presents or reads the result.
    void Render(const DrawList& list);
    // From now on the still layers of consecutive frames are drawn once into a picture of their
    // own (a render target) and copied; the result is the same picture, for fewer pixels drawn.
    // The held picture has the pixel format of the screen, so that blending rounds the same way.
    // Does nothing when the renderer has no render targets.
    void HoldStillLayers(Uint32 screenFormat);
    // How many of the last frame's commands came from the held picture of its still layers.
    std::size_t HeldCommandCount() const { return m_heldCommands; }
    // Lets go of every texture made and of the held picture, e.g. when the renderer lost them;
    // pictures drawn later are made again.
    void DropTextures();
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

    void DrawCommands(const DrawList& list, std::size_t from, std::size_t to);
    // Draws the start of the list into the held picture; false when no picture could be made.
    bool RedrawHeld(const DrawList& list, std::size_t count);
    void Draw(const TextureDraw& draw);
    // The backdrop over the whole output around the play area's logical viewport; nothing while
    // the held layers' picture, the play area's alone, is being drawn.
    void DrawBackdrop(const TextureDraw& draw, SDL_Texture* texture);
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
    // The still layers, when they are held: what they are and their picture.
    std::optional<StillLayers> m_still;
    bool m_drawingHeld = false;
    SdlPtr<SDL_Texture> m_heldPicture;
    std::size_t m_heldCommands = 0;
    Uint32 m_heldFormat = SDL_PIXELFORMAT_UNKNOWN;
    std::map<std::pair<std::string, int>, SdlPtr<TTF_Font>> m_fonts;
    // The labels of the last frame drawn; a label not drawn in a frame is dropped after it.
    std::map<LabelKey, RenderedLabel> m_labels;
};

}  // namespace pellmark::sdl
