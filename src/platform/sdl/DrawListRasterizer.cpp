// DrawListRasterizer: textures stretched, tinted and turned about their pivot; labels rendered
// white with SDL_ttf, coloured by modulation and placed in their rectangle by the alignment.
#include "platform/sdl/DrawListRasterizer.h"

#include <algorithm>
#include <cmath>

namespace pellmark::sdl {
namespace {

// Clamping comes before the cast because a value outside a byte's range has no defined result
// there. Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes
// 255.5, cut to 255.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The modulation stays on the texture after the draw, and draws of the same picture share one
// texture, so it has to be set anew before each copy.
void Modulate(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

// Column (0 left, 1 centre, 2 right) and row (0 upper, 1 middle, 2 lower) of an anchor.
int Column(TextAnchor anchor) {
    // Relies on the anchors being numbered row by row from 0: value 5 gives column 5 % 3 = 2 and
    // row 5 / 3 = 1, the middle right.
    return static_cast<int>(anchor) % 3;
}
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

}  // namespace

DrawListRasterizer::DrawListRasterizer(SDL_Renderer* renderer, std::string defaultFontFile,
                                       ILog& log)
    : m_renderer(renderer), m_defaultFontFile(std::move(defaultFontFile)), m_log(log) {}

// Draws one frame in list order, later commands over earlier ones. With still layers on, the first
// plan.held commands come from a picture kept between frames, and only the rest are drawn one by
// one.
void DrawListRasterizer::Render(const DrawList& list) {
    ++m_frames;
    StillLayers::Plan plan;
    if (m_still) {
        plan = m_still->Next(list);
        // Done before the screen is touched, because RedrawHeld draws into another target. If it
        // fails, the empty plan makes this frame draw its commands directly.
        if (plan.redraw && !RedrawHeld(list, plan.held)) {
            plan = {};
        }
    }
    m_heldCommands = plan.held;
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    // Backdrops are left out of the held picture, so those among the held commands are drawn each
    // frame, and before the copy, which is opaque and would otherwise be painted over.
    if (plan.held > 0) {
        for (std::size_t i = 0; i < plan.held; ++i) {
            if (const auto* draw = std::get_if<TextureDraw>(&list.commands[i]);
                draw != nullptr && draw->backdrop) {
                Draw(*draw);
            }
        }
        SDL_RenderCopy(m_renderer, m_heldPicture.get(), nullptr, nullptr);
        // The pictures in the held layers are still on screen: their textures stay.
        for (std::size_t i = 0; i < plan.held; ++i) {
            if (const auto* draw = std::get_if<TextureDraw>(&list.commands[i])) {
                if (const auto* texture = dynamic_cast<const SdlTexture*>(draw->texture)) {
                    // Called for its time and frame stamps, not its result: without them
                    // ReleaseTexturesUnusedFor would take these pictures for unused.
                    TextureFor(*texture);
                }
            }
        }
    }
    // With 12 of 20 commands held, this draws commands 12 to 19.
    DrawCommands(list, plan.held, list.commands.size());
    // LabelFor marks the labels it hands out. Those unmarked after a frame are dropped, so a
    // changing text such as a counter does not pile up textures; the others are unmarked for the
    // next frame. Labels inside held layers go too, and are rendered again at the next redraw.
    std::erase_if(m_labels, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, label] : m_labels) {
        label.used = false;
    }
}

void DrawListRasterizer::DrawCommands(const DrawList& list, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        std::visit([this](const auto& draw) { Draw(draw); }, list.commands[i]);
    }
}

// Until this succeeds m_still is empty and Render draws every command itself. A renderer that
// cannot draw into textures stays that way.
void DrawListRasterizer::HoldStillLayers(Uint32 screenFormat) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE)) {
        m_still.emplace();
        m_heldFormat = screenFormat;
    }
}

// Brings the held picture up to date with the first `count` commands. The picture has the logical
// size when one is set, so that the commands' coordinates fit it unchanged, and is made again when
// that size changes.
bool DrawListRasterizer::RedrawHeld(const DrawList& list, std::size_t count) {
    int width = 0;
    int height = 0;
    SDL_RenderGetLogicalSize(m_renderer, &width, &height);
    // SDL reports 0 by 0 when no logical size is set.
    if (width == 0 || height == 0) {
        SDL_GetRendererOutputSize(m_renderer, &width, &height);
    }
    int heldWidth = 0;
    int heldHeight = 0;
    if (m_heldPicture) {
        SDL_QueryTexture(m_heldPicture.get(), nullptr, nullptr, &heldWidth, &heldHeight);
    }
    if (!m_heldPicture || heldWidth != width || heldHeight != height) {
        m_heldPicture.reset(
            SDL_CreateTexture(m_renderer, m_heldFormat, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!m_heldPicture) {
            m_log.Write(std::string("drawing every layer of every frame: ") + SDL_GetError());
            // Ends the holding, so later frames neither plan nor try to make the picture again.
            m_still.reset();
            return false;
        }
        // An opaque copy, pixel for pixel.
        SDL_SetTextureBlendMode(m_heldPicture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(m_heldPicture.get(), SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(m_renderer, m_heldPicture.get());
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    // Tells DrawBackdrop to skip its work: it measures the real output and changes the logical
    // size, which must not happen while the target is the held picture.
    m_drawingHeld = true;
    DrawCommands(list, 0, count);
    m_drawingHeld = false;
    // Drawing must go back to the screen before Render clears it and copies this picture; a
    // texture cannot be copied while it is the target.
    SDL_SetRenderTarget(m_renderer, nullptr);
    return true;
}

void DrawListRasterizer::DropTextures() {
    m_textures.clear();
    m_heldPicture.reset();
    if (m_still) {
        // Goes together with the reset above: a plan that held layers without asking for a redraw
        // would copy a picture that is gone.
        m_still->Forget();
    }
}

void DrawListRasterizer::Draw(const TextureDraw& draw) {
    const auto* texture = dynamic_cast<const SdlTexture*>(draw.texture);
    SDL_Texture* sdlTexture = texture ? TextureFor(*texture) : nullptr;
    // A null picture, one of another implementation, or one whose texture could not be made is
    // skipped without stopping the frame.
    if (sdlTexture == nullptr) {
        return;
    }
    if (draw.backdrop) {
        DrawBackdrop(draw, sdlTexture);
        return;
    }
    Modulate(sdlTexture, draw.tint);
    const SDL_FRect dst{draw.rect.x, draw.rect.y, draw.rect.width, draw.rect.height};
    if (draw.rotation == 0.0f) {
        SDL_RenderCopyF(m_renderer, sdlTexture, nullptr, &dst);
        return;
    }
    // SDL turns about a point given relative to the destination, clockwise for positive angles.
    const SDL_FPoint centre{draw.pivot.x - draw.rect.x, draw.pivot.y - draw.rect.y};
    // A rectangle at (100, 200) with its pivot at (150, 260) turns about (50, 60).
    SDL_RenderCopyExF(m_renderer, sdlTexture, nullptr, &dst, draw.rotation, &centre, SDL_FLIP_NONE);
}

void DrawListRasterizer::DrawBackdrop(const TextureDraw& draw, SDL_Texture* texture) {
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // The size check also keeps the scale below from dividing by zero.
    if (m_drawingHeld || textureWidth <= 0 || textureHeight <= 0) {
        return;
    }
    // The play area's logical size keeps drawing inside it; the backdrop lies around it, so it
    // is drawn in the output's own pixels and the logical size put back.
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(m_renderer, &logicalWidth, &logicalHeight);
    SDL_RenderSetLogicalSize(m_renderer, 0, 0);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // The larger ratio makes the picture cover the output, with the excess cut off evenly. A 500
    // by 500 picture on a 1000 by 2000 output has ratios 2 and 4, so it is drawn 2000 by 2000 from
    // x = -500, y = 0.
    const float s = std::max(static_cast<float>(width) / static_cast<float>(textureWidth),
                             static_cast<float>(height) / static_cast<float>(textureHeight));
    const float w = s * static_cast<float>(textureWidth);
    const float h = s * static_cast<float>(textureHeight);
    const SDL_FRect dst{(static_cast<float>(width) - w) * 0.5f,
                        (static_cast<float>(height) - h) * 0.5f, w, h};
    Modulate(texture, draw.tint);
    SDL_RenderCopyF(m_renderer, texture, nullptr, &dst);
    if (logicalWidth > 0 && logicalHeight > 0) {
        SDL_RenderSetLogicalSize(m_renderer, logicalWidth, logicalHeight);
        // Around the play area only: inside it the picture starts black, as the held layers'
        // picture does.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        // In logical units, so it matches the play area only after the logical size is back.
        const SDL_Rect area{0, 0, logicalWidth, logicalHeight};
        SDL_RenderFillRect(m_renderer, &area);
    }
}

void DrawListRasterizer::Draw(const LabelDraw& draw) {
    if (draw.text.empty()) {
        return;
    }
    const auto* font = dynamic_cast<const SdlFont*>(draw.style.font);
    const std::string& file = font ? font->FilePath() : m_defaultFontFile;
    const int column = Column(draw.style.alignment);
    // The column is part of the key because the alignment of wrapped lines is fixed in the
    // rendered texture. Row and colour are applied while drawing, so labels differing only in
    // those share one texture.
    RenderedLabel* label = LabelFor({draw.text, file, std::max(1, draw.style.fontSize), column});
    if (label == nullptr) {
        return;
    }
    Modulate(label->texture.get(), draw.style.textColor * draw.tint);
    // Whole pixels keep the glyphs sharp.
    const float x = draw.rect.x + (draw.rect.width - static_cast<float>(label->width)) *
                                      static_cast<float>(column) / 2.0f;
    // The spare room is multiplied by 0, 1/2 or 1. A label 40 high in a rectangle 100 high starts
    // 0, 30 or 60 below its top; one that is too high sticks out instead of being shrunk.
    const float y = draw.rect.y + (draw.rect.height - static_cast<float>(label->height)) *
                                      static_cast<float>(Row(draw.style.alignment)) / 2.0f;
    const SDL_Rect dst{static_cast<int>(std::round(x)), static_cast<int>(std::round(y)),
                       label->width, label->height};
    SDL_RenderCopy(m_renderer, label->texture.get(), nullptr, &dst);
}

// Textures are made at first use and cached by the address of the SdlTexture. Each call also
// stamps the entry as in use.
SDL_Texture* DrawListRasterizer::TextureFor(const SdlTexture& texture) {
    auto it = m_textures.find(&texture);
    if (it == m_textures.end()) {
        SDL_Surface* pixels = texture.Surface();
        SdlPtr<SDL_Texture> made(pixels ? SDL_CreateTextureFromSurface(m_renderer, pixels)
                                        : nullptr);
        if (made) {
            SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
            // The texture has its own copy; the decoded pixels would only be held twice.
            texture.ReleaseSurface();
        } else if (pixels) {
            m_log.Write("cannot make a texture of \"" + texture.Path() + "\": " + SDL_GetError());
        }
        // A failure is stored as null, so it is neither tried nor logged again at each draw.
        it = m_textures.emplace(&texture, MadeTexture{std::move(made)}).first;
    }
    it->second.lastDrawnMs = SDL_GetTicks64();
    it->second.lastFrame = m_frames;
    return it->second.texture.get();
}

void DrawListRasterizer::ReleaseTexturesUnusedFor(Uint64 milliseconds) {
    const Uint64 now = SDL_GetTicks64();
    std::erase_if(m_textures, [&](const auto& entry) {
        const MadeTexture& made = entry.second;
        // Null entries stay, to keep failures remembered. Pictures of the latest frame stay
        // however long ago it was drawn, so a pause between frames does not drop what is on
        // screen.
        return made.texture && made.lastFrame != m_frames && now - made.lastDrawnMs > milliseconds;
    });
}

TTF_Font* DrawListRasterizer::FontFor(const std::string& file, int size) {
    const auto key = std::make_pair(file, size);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        SdlPtr<TTF_Font> opened(file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size));
        if (!opened) {
            m_log.Write("cannot open the font \"" + file + "\" at size " + std::to_string(size) +
                        ": " + (file.empty() ? "no font file" : TTF_GetError()));
        }
        // As with textures, a null is kept, so a missing font is logged once for each size and not
        // every frame.
        it = m_fonts.emplace(key, std::move(opened)).first;
    }
    return it->second.get();
}

// The returned pointer leads into m_labels and is good until Render drops unused labels. Unlike
// fonts, failed labels are not remembered: the next draw tries again.
DrawListRasterizer::RenderedLabel* DrawListRasterizer::LabelFor(const LabelKey& key) {
    auto it = m_labels.find(key);
    if (it == m_labels.end()) {
        const auto& [text, file, size, column] = key;
        TTF_Font* font = FontFor(file, size);
        if (font == nullptr) {
            return nullptr;
        }
        static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                         TTF_WRAPPED_ALIGN_RIGHT};
        // The alignment is a setting of the font, which labels of different columns share, so it
        // is set before each rendering.
        TTF_SetFontWrappedAlign(font, kAlign[column]);
        // A wrap length of 0 breaks lines only where the text has line breaks.
        SdlPtr<SDL_Surface> surface(
            TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0));
        if (!surface) {
            return nullptr;
        }
        RenderedLabel label{
            SdlPtr<SDL_Texture>(SDL_CreateTextureFromSurface(m_renderer, surface.get())),
            surface->w, surface->h};
        if (!label.texture) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(label.texture.get(), SDL_BLENDMODE_BLEND);
        it = m_labels.emplace(key, std::move(label)).first;
    }
    it->second.used = true;
    return &it->second;
}

}  // namespace pellmark::sdl
