/*
 * Blends colours with the factor held to 0 to 1, and parses "#RRGGBB" or "#RRGGBBAA", giving an
 * empty optional for malformed text.
 */
#include "engine/scene/Color.h"

#include "engine/scene/Mathf.h"

namespace engine {
namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Color Color::Lerp(Color from, Color to, float t)
{
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

std::optional<Color> Color::ParseHtmlString(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    // Alpha starts at 1, so text with six digits gives an opaque colour.
    float channels[4] = {0, 0, 0, 1};
    // The length check leaves 6 or 8 digits, so i + 1 stays inside the text and channel below 4.
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
        channels[channel] = float(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace engine
