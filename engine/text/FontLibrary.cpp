/*
 * Turns characters into glyph pictures through SDL_ttf and keeps them by face, pixel size and
 * character. A caller asks Pick for a face and passes it to GetGlyph, which answers from _glyphs
 * or rasterises: outline faces through Rasterise, emoji through RasteriseEmoji, which scales one
 * fixed strike. Both end in the marker box when drawing fails. _glyphPixels follows the picture
 * area held in _glyphs, so an insert or erase there must adjust it, because Trim decides by it.
 */
#include "engine/text/FontLibrary.h"

#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Log.h"
#include "engine/render/BitmapScaling.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The emoji font holds one bitmap strike; opening it at that size avoids any rescaling inside the
// font library.
constexpr int EMOJI_STRIKE = 109;
// The cache is dropped whole past these; a frame then sets its texts again.
constexpr std::size_t MAX_GLYPHS = 8192;
// 8388608 pixels, summed as width times height: 32 pictures of 512 by 512 just reach it, and Trim
// acts only above it.
constexpr std::size_t MAX_GLYPH_PIXELS = 8u << 20;
// Counts face and size pairs in _fonts, failed opens included; the emoji font is held apart and
// does not count.
constexpr std::size_t MAX_FONTS = 96;
constexpr Color32 MARKER{255, 0, 255, 255};

// Characters without ink of their own. Rasterise gives them an empty glyph with no advance, and
// Provides says yes for them without opening a font.
bool IsInvisible(char32_t c)
{
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x200B || c == 0xFEFF ||
           c == U'\r' || (c < 0x20 && c != U'\t');
}

// Copies the pixels out, so the caller still owns the surface and frees it. Null when the
// conversion to ARGB fails.
std::shared_ptr<const Bitmap> FromSurface(SDL_Surface* surface, bool colored)
{
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        argb = engine::Loaded().SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return nullptr;
    auto bitmap = std::make_shared<Bitmap>(argb->w, argb->h);
    engine::Loaded().SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad them beyond the width.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 p = row[x];
            // In ARGB8888 the top byte is alpha: 0x80FF0000 reads as alpha 128, red 255.
            const auto a = static_cast<std::uint8_t>(p >> 24);
            if (colored)
                bitmap->SetPixel(x, y, {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p), a});
            else
                bitmap->SetPixel(x, y, {255, 255, 255, a});
        }
    }
    engine::Loaded().SDL_UnlockSurface(argb);
    // Only the converted copy belongs to this function.
    if (argb != surface)
        engine::Loaded().SDL_FreeSurface(argb);
    return bitmap;
}

} // namespace

const std::string& FontFiles::Path(FontFace face) const
{
    switch (face) {
    case FontFace::Regular:
        return regular;
    case FontFace::Bold:
        return bold;
    case FontFace::Italic:
        return italic;
    case FontFace::BoldItalic:
        return boldItalic;
    case FontFace::Emoji:
        return emoji;
    }
    return regular;
}

FontLibrary::FontLibrary(FontFiles files) : _files(std::move(files))
{
    // An SDL_ttf already started elsewhere is used as it is; otherwise it is started here. On
    // failure Font and EmojiFont return null and text is laid out with marker boxes.
    _ttfReady = engine::Loaded().TTF_WasInit() > 0 || engine::Loaded().TTF_Init() == 0;
    if (!_ttfReady)
        LogOnce(std::string("text: the font library does not start: ") + engine::Loaded().SDL_GetError());
}

FontLibrary::~FontLibrary()
{
    for (auto& [key, font] : _fonts) {
        if (font)
            engine::Loaded().TTF_CloseFont(font);
    }
    if (_emoji)
        engine::Loaded().TTF_CloseFont(_emoji);
}

// May return null, when the regular face does not open either. Failed opens are stored as null
// too, so a missing file is not tried again on each character, only after Trim empties the map.
TTF_Font* FontLibrary::Font(FontFace face, int pixelSize)
{
    if (face == FontFace::Emoji)
        return EmojiFont();
    // Clamped before the key is built, so that sizes 0 and 1 share one open font.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const auto key = std::make_pair(face, pixelSize);
    auto it = _fonts.find(key);
    if (it == _fonts.end()) {
        TTF_Font* font = nullptr;
        if (_ttfReady) {
            font = engine::Loaded().TTF_OpenFont(_files.Path(face).c_str(), pixelSize);
            if (font)
                engine::Loaded().TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            else
                LogOnce("text: cannot open the font " + _files.Path(face) + ": " + engine::Loaded().SDL_GetError());
        }
        it = _fonts.emplace(key, font).first;
    }
    // The recursion ends at the regular face, whose result is returned whatever it is.
    if (!it->second && face != FontFace::Regular)
        return Font(FontFace::Regular, pixelSize);
    return it->second;
}

TTF_Font* FontLibrary::EmojiFont()
{
    // One attempt only; a failed open leaves _emoji null for good.
    if (!_emojiTried && _ttfReady) {
        _emojiTried = true;
        _emoji = engine::Loaded().TTF_OpenFont(_files.emoji.c_str(), EMOJI_STRIKE);
        if (!_emoji)
            LogOnce("text: cannot open the emoji font " + _files.emoji + ": " + engine::Loaded().SDL_GetError());
    }
    return _emoji;
}

bool FontLibrary::Provides(FontFace face, char32_t c)
{
    if (IsInvisible(c) || c == U'\n' || c == U'\t')
        return true;
    // The size is only for asking, since which characters a font has does not depend on it. Font
    // may hand back the regular face here, so the answer is about the font that would really draw.
    TTF_Font* font = Font(face, 16);
    return font && engine::Loaded().TTF_GlyphIsProvided32(font, c) != 0;
}

FontFace FontLibrary::Pick(FontFace styled, char32_t c, char32_t next)
{
    // A following U+FE0F asks for the emoji form: "1" alone stays text, but "1" followed by U+FE0F
    // goes to the emoji font if that has the digit.
    const bool asEmoji = next == 0xFE0F || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI_PRESENTATION);
    if (asEmoji && Provides(FontFace::Emoji, c))
        return FontFace::Emoji;
    // ASCII skips the lookup, which spares the most common characters a font query.
    if (c < 0x80 || Provides(styled, c))
        return styled;
    if (Provides(FontFace::Emoji, c))
        return FontFace::Emoji;
    return styled;
}

LineMetrics FontLibrary::Metrics(int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    TTF_Font* font = Font(FontFace::Regular, pixelSize);
    if (!font) {
        // Without a font the text still takes the room it would roughly need.
        const int ascent = static_cast<int>(std::lround(pixelSize * 0.93));
        const int descent = -static_cast<int>(std::lround(pixelSize * 0.24));
        // At size 20 this gives ascent 19, descent -5 and a line skip of 24. Descent is negative,
        // as SDL_ttf reports it.
        return {ascent, descent, ascent - descent};
    }
    return {engine::Loaded().TTF_FontAscent(font), engine::Loaded().TTF_FontDescent(font), engine::Loaded().TTF_FontLineSkip(font)};
}

int FontLibrary::Kerning(FontFace face, int pixelSize, char32_t left, char32_t right)
{
    // The emoji font is open at the strike size, so its kerning would not be in pixels of
    // pixelSize.
    if (face == FontFace::Emoji)
        return 0;
    TTF_Font* font = Font(face, pixelSize);
    return font ? engine::Loaded().TTF_GetFontKerningSizeGlyphs32(font, left, right) : 0;
}

// Map nodes do not move on insertion, so the reference survives further GetGlyph calls; Forget and
// Trim erase entries and end it.
const Glyph& FontLibrary::GetGlyph(FontFace face, int pixelSize, char32_t c)
{
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const auto key = std::make_tuple(face, pixelSize, c);
    if (auto it = _glyphs.find(key); it != _glyphs.end())
        return it->second;
    Glyph glyph = face == FontFace::Emoji ? RasteriseEmoji(pixelSize, c) : Rasterise(face, pixelSize, c);
    if (glyph.picture)
        _glyphPixels += static_cast<std::size_t>(glyph.picture->Width()) * static_cast<std::size_t>(glyph.picture->Height());
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

Glyph FontLibrary::Rasterise(FontFace face, int pixelSize, char32_t c)
{
    Glyph glyph;
    if (IsInvisible(c))
        return glyph;
    TTF_Font* font = Font(face, pixelSize);
    if (!font)
        return MarkerGlyph(pixelSize);
    if (c == U'\t') {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        engine::Loaded().TTF_GlyphMetrics32(font, U' ', &minx, &maxx, &miny, &maxy, &advance);
        // A tab is four spaces wide wherever it stands; there are no tab stops.
        glyph.advance = advance * 4;
        return glyph;
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    if (engine::Loaded().TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &glyph.advance) != 0) {
        LogOnce("text: no metrics for U+" + std::to_string(static_cast<unsigned>(c)) + ": " + engine::Loaded().SDL_GetError());
        return MarkerGlyph(pixelSize);
    }
    // An empty ink box, as for a space, keeps its advance and needs no picture.
    if (maxx <= minx || maxy <= miny)
        return glyph;
    SDL_Surface* surface = engine::Loaded().TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
    if (!surface) {
        LogOnce("text: cannot draw U+" + std::to_string(static_cast<unsigned>(c)) + ": " + engine::Loaded().SDL_GetError());
        return MarkerGlyph(pixelSize);
    }
    // A single glyph's picture spans from the leftmost of pen and ink to the rightmost of ink and
    // advance, the full font height from the top of the ascent.
    glyph.left = std::min(0, minx);
    // The picture begins at the ascent, above the baseline, and y runs down, hence the minus.
    glyph.top = -engine::Loaded().TTF_FontAscent(font);
    glyph.picture = FromSurface(surface, false);
    engine::Loaded().SDL_FreeSurface(surface);
    if (!glyph.picture)
        return MarkerGlyph(pixelSize);
    return glyph;
}

Glyph FontLibrary::RasteriseEmoji(int pixelSize, char32_t c)
{
    TTF_Font* font = EmojiFont();
    if (!font)
        return Rasterise(FontFace::Regular, pixelSize, c);
    SDL_Surface* surface = engine::Loaded().TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
    if (!surface) {
        LogOnce("text: cannot draw the emoji U+" + std::to_string(static_cast<unsigned>(c)) + ": " + engine::Loaded().SDL_GetError());
        return MarkerGlyph(pixelSize);
    }
    // Scaled to the height of the text face at this size, so that emoji sit on the same baseline.
    const LineMetrics metrics = Metrics(pixelSize);
    // With ascent 19, descent -5 and an emoji font height of 120 the scale is 24 / 120 = 0.2, so a
    // picture 136 by 120 becomes 27 by 24.
    const double scale = static_cast<double>(metrics.ascent - metrics.descent) / std::max(1, engine::Loaded().TTF_FontHeight(font));
    const auto native = FromSurface(surface, true);
    engine::Loaded().SDL_FreeSurface(surface);
    // SDL_ttf keeps its own copy of every glyph it drew, which for the emoji strike is 70 KB each;
    // the scaled glyph kept below is all that is drawn again. Setting the size empties that copy.
    engine::Loaded().TTF_SetFontSize(font, EMOJI_STRIKE);
    if (!native)
        return MarkerGlyph(pixelSize);
    Glyph glyph;
    glyph.colored = true;
    const int width = std::max(1, static_cast<int>(std::lround(native->Width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(native->Height() * scale)));
    glyph.picture = ScaleBitmap(*native, width, height);
    // The advance is the scaled picture's width, not the font's own advance.
    glyph.advance = width;
    glyph.top = -static_cast<int>(std::lround(engine::Loaded().TTF_FontAscent(font) * scale));
    return glyph;
}

// A box standing on the baseline with equal gaps at both sides. At size 20 it is 12 by 14 with
// left 2 and advance 16; the minimums keep it visible at the smallest sizes. It counts as
// coloured, so that it keeps the marker colour.
Glyph FontLibrary::MarkerGlyph(int pixelSize)
{
    Glyph glyph;
    const int width = std::max(2, pixelSize * 6 / 10);
    const int height = std::max(2, pixelSize * 7 / 10);
    auto box = std::make_shared<Bitmap>(width, height, MARKER);
    glyph.picture = box;
    glyph.colored = true;
    glyph.left = std::max(1, pixelSize / 10);
    glyph.top = -height;
    glyph.advance = width + 2 * glyph.left;
    return glyph;
}

void FontLibrary::Forget(int pixelSize)
{
    // The same clamp as in GetGlyph, or the size would not match the stored keys.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    std::erase_if(_glyphs, [&](const auto& entry) {
        if (std::get<1>(entry.first) != pixelSize)
            return false;
        // The min keeps the unsigned count from wrapping below zero.
        if (const auto& picture = entry.second.picture)
            _glyphPixels -= std::min(_glyphPixels, static_cast<std::size_t>(picture->Width()) * static_cast<std::size_t>(picture->Height()));
        return true;
    });
    // Setting the same size again empties SDL_ttf's own glyph copies while the font stays open.
    // The emoji font needs no such step, as RasteriseEmoji does it after each drawing.
    for (auto& [key, font] : _fonts)
        if (key.second == pixelSize && font)
            engine::Loaded().TTF_SetFontSize(font, pixelSize);
}

void FontLibrary::Trim()
{
    if (_glyphs.size() > MAX_GLYPHS || _glyphPixels > MAX_GLYPH_PIXELS) {
        // Pictures are shared, so those already placed in a layout live on.
        _glyphs.clear();
        _glyphPixels = 0;
    }
    if (_fonts.size() > MAX_FONTS) {
        for (auto& [key, font] : _fonts) {
            if (font)
                engine::Loaded().TTF_CloseFont(font);
        }
        // Closed fonts must leave the map as well, or Font would return dangling pointers; they
        // are opened again on demand.
        _fonts.clear();
    }
}

void FontLibrary::LogOnce(const std::string& what)
{
    // The whole message is the key, so each character or path that fails gets its own line.
    if (_logged.insert(what).second)
        Log::Error(what);
}

} // namespace engine
