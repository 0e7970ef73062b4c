// TextPainter: draws and measures text with the game's font (SDL_ttf), onto a canvas.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

enum class Align { Left, Center, Right };

struct TextStyle {
    int size = 24;
    bool bold = false;
    Color color = kWhite;
};

// SDL_ttf is not thread-safe: every call into it holds the painter's lock, so that pictures with
// text can be painted on several threads at once.
class TextPainter {
public:
    // Opens SDL_ttf; the fonts are loaded lazily per size. Throws when a font cannot be opened.
    TextPainter(std::string regularPath, std::string boldPath);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Width and height in pixels of one line.
    std::pair<int, int> Measure(const std::string& text, const TextStyle& style);
    int LineSkip(const TextStyle& style);
    int Ascent(const TextStyle& style);

    // Draws one line; x is the left edge, the centre or the right edge by align, y the top of the
    // line box, in the canvas's design pixels. Measure, LineSkip and Ascent are in design pixels.
    void Draw(Canvas& c, const std::string& text, float x, float y, const TextStyle& style,
              Align align = Align::Center);
    // Draws one line with its capital letters centred on (cx, cy).
    void DrawCentered(Canvas& c, const std::string& text, float cx, float cy,
                      const TextStyle& style);

private:
    // The caller holds m_mutex.
    TTF_Font* Font(const TextStyle& style);

    std::string m_regular;
    std::string m_bold;
    std::map<std::pair<bool, int>, TTF_Font*> m_fonts;
    std::mutex m_mutex;
};

}  // namespace assetgen
