#include "engine/text/TextRenderer.h"

#include <algorithm>

// FIXME: a stand-in that sizes text by a rough average glyph width and draws nothing, until the
// font work replaces it.

namespace engine {

TextImage TextRenderer::Render(std::string_view text, const TextSettings& settings)
{
    TextImage image;
    image.fontSizeUsed = settings.fontSize;
    image.lineCount = text.empty() ? 0 : 1;
    image.rect = Rect(0, 0, PreferredWidth(text, settings), PreferredHeight(text, settings));
    return image;
}

float TextRenderer::PreferredWidth(std::string_view text, const TextSettings& settings)
{
    return static_cast<float>(text.size()) * static_cast<float>(settings.fontSize) * 0.6f;
}

float TextRenderer::PreferredHeight(std::string_view text, const TextSettings& settings)
{
    return text.empty() ? 0.0f : static_cast<float>(settings.fontSize) * 1.2f * std::max(1.0f, settings.lineSpacing);
}

} // namespace engine
