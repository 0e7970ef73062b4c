// Text: line-break conversion, scaled font size and label drawing.
#include "items/Text.h"

#include "foundation/ScreenSize.h"
#include "items/ItemOwner.h"

namespace pellmark {
namespace {

// Prepares a label once, at construction, and draws it as a single styled GUI label. The
// constructor converts typed line breaks, fetches the font and fixes the font size from the
// current screen scale, which leaves LoadContent nothing to do. Text set later is stored as given,
// without the conversion.
std::string WithLineBreaks(const std::string& source) {
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        // The length check lets a lone backslash at the end be copied as it is.
        if (source[i] == '\\' && i + 1 < source.size() && source[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += source[i];
        }
    }
    return out;
}

}  // namespace

Text::Text(ItemOwner* owner, EDrawPriority priority, const std::string& label, float givenSize,
           std::optional<Color> textColor)
    : Item(owner, priority, std::nullopt, {0.0f, 0.0f}),
      text(WithLineBreaks(label)),
      size(givenSize * ScreenSize::Scale()) {
    m_style.alignment = TextAnchor::MiddleCenter;
    // A missing font leaves the platform's default font (null).
    m_style.font = game->GetPlatform().resources.LoadFont("SegoeWP");
    // Truncated to whole units: a given size of 25 at scale 1.5 yields 37, while the size field
    // keeps 37.5.
    m_style.fontSize = static_cast<int>(ScreenSize::Scale() * givenSize);
    m_style.textColor = textColor.value_or(Color::White());
}

void Text::SetColor(Color c) {
    color = c;
    m_style.textColor = c;
}

void Text::Draw() {
    if (hide) {
        return;
    }
    // With the default centring, x = 0 on an 800-wide screen puts the text's middle at 400, and 50
    // below y.
    const Rect rect{position.x, position.y, static_cast<float>(ScreenSize::Width()), 100.0f};
    game->GetPlatform().gui.Label(rect, text, m_style);
}

}  // namespace pellmark
