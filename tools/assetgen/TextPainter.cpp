// TextPainter: SDL_ttf rendering into the canvas; the glyph coverage comes from a white render.
#include "TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

namespace assetgen {

// Turns strings into pixels on a canvas through fonts that are opened on first use and kept, by
// weight and size, until the painter is destroyed. The public methods take the lock and then ask
// Font for the handle. Draw uses the alpha of a white render as coverage and applies the style's
// colour while blending, so one cached font serves every colour. The mutex is not recursive, so
// DrawCentered must not hold it when it calls Ascent and Draw.
TextPainter::TextPainter(std::string regularPath, std::string boldPath)
    : m_regular(std::move(regularPath)), m_bold(std::move(boldPath)) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

TextPainter::~TextPainter() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : m_fonts) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* TextPainter::Font(const TextStyle& style) {
    const auto key = std::make_pair(style.bold, style.size);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) {
        return it->second;
    }
    const std::string& path = style.bold ? m_bold : m_regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), style.size);
    if (font == nullptr) {
        throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Stored only after a successful open, so a failure leaves no null entry behind and the next
    // call tries again.
    m_fonts[key] = font;
    return font;
}

std::pair<int, int> TextPainter::Measure(const std::string& text, const TextStyle& style) {
    int w = 0, h = 0;
    const std::lock_guard lock(m_mutex);
    if (TTF_SizeUTF8(Font(style), text.c_str(), &w, &h) != 0) {
        throw std::runtime_error("cannot measure text \"" + text + "\": " + TTF_GetError());
    }
    return {w, h};
}

int TextPainter::LineSkip(const TextStyle& style) {
    const std::lock_guard lock(m_mutex);
    return TTF_FontLineSkip(Font(style));
}

int TextPainter::Ascent(const TextStyle& style) {
    const std::lock_guard lock(m_mutex);
    return TTF_FontAscent(Font(style));
}

void TextPainter::Draw(Canvas& c, const std::string& text, float x, float y, const TextStyle& style,
                       Align align) {
    // SDL_ttf reports text of zero width as an error, which would otherwise throw below.
    if (text.empty()) {
        return;
    }
    // On a denser canvas the letters are drawn at the size they will be seen at.
    const float density = c.Density();
    TextStyle drawn = style;
    if (density != 1.0f) {
        drawn.size = static_cast<int>(std::lround(static_cast<float>(style.size) * density));
    }
    SDL_Surface* rendered = nullptr;
    {
        // The lock covers only the font and the render; the surface belongs to this call, so
        // blending need not hold up other threads.
        const std::lock_guard lock(m_mutex);
        rendered = TTF_RenderUTF8_Blended(Font(drawn), text.c_str(), {255, 255, 255, 255});
        if (rendered == nullptr) {
            throw std::runtime_error("cannot render text \"" + text + "\": " + TTF_GetError());
        }
    }
    // RGBA32 fixes the byte order on every platform, which puts alpha at byte 3 of each pixel as
    // the loop expects.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (s == nullptr) {
        throw std::runtime_error(std::string("cannot convert text surface: ") + SDL_GetError());
    }
    float left = x * density;
    if (align == Align::Center) {
        // The surface is already at canvas density, so only x is scaled: x 100, density 2 and
        // width 60 give a left edge of 170.
        left = x * density - static_cast<float>(s->w) / 2.0f;
    } else if (align == Align::Right) {
        left = x * density - static_cast<float>(s->w);
    }
    const int ox = static_cast<int>(std::lround(left));
    const int oy = static_cast<int>(std::lround(y * density));
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    for (int row = 0; row < s->h; ++row) {
        const int ty = oy + row;
        if (ty < 0 || ty >= c.Height()) {
            continue;
        }
        for (int col = 0; col < s->w; ++col) {
            const int tx = ox + col;
            if (tx < 0 || tx >= c.Width()) {
                continue;
            }
            const float cover = pixels[row * s->pitch + col * 4 + 3] / 255.0f;
            c.Blend(tx, ty, style.color, cover);
        }
    }
    SDL_FreeSurface(s);
}

void TextPainter::DrawCentered(Canvas& c, const std::string& text, float cx, float cy,
                               const TextStyle& style) {
    // Centre the capital letters, which is where the eye puts the middle of a label.
    const float capHeight = 0.729f * static_cast<float>(style.size);
    Draw(c, text, cx, cy - static_cast<float>(Ascent(style)) + capHeight / 2.0f, style,
         Align::Center);
}

}  // namespace assetgen
