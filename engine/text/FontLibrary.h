#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFace { Regular, Bold, Italic, BoldItalic, Emoji };

// Where the faces are read from: Debian's DejaVu Sans and Noto Color Emoji unless a test says
// otherwise.
struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string italic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    std::string boldItalic = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    const std::string& Path(FontFace face) const;
};

// One rasterised character at one pixel size. Outline glyphs are white with coverage in alpha, so
// that they take any colour; colour glyphs (emoji) keep their own colours.
struct Glyph {
    int advance = 0;
    // The picture's top-left corner from the pen position on the baseline, in pixels (y down).
    int left = 0;
    int top = 0;
    std::shared_ptr<const Bitmap> picture;
    bool colored = false;
};

// The vertical measures of a line set at one pixel size.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int lineSkip = 0;
};

// The fonts at the sizes asked for and every glyph rasterised so far, kept until the cache grows
// past its limit. A face that cannot be opened falls back to the regular one; a glyph no face can
// draw is the marker box. Each failure is logged once. Not thread-safe: the text renderer guards it.
class FontLibrary {
public:
    // Sizes are clamped to [1, MAX_PIXEL_SIZE].
    static constexpr int MAX_PIXEL_SIZE = 512;

    explicit FontLibrary(FontFiles files = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face that draws c in the given style: the emoji font for characters shown as emoji
    // (next is the character after c, which may ask for emoji presentation), else the styled
    // face, else any face that has the character.
    FontFace Pick(FontFace styled, char32_t c, char32_t next);
    // Whether the face can draw c (characters drawn as nothing, such as joiners, always can).
    bool Provides(FontFace face, char32_t c);
    // Valid until the next Trim.
    const Glyph& GetGlyph(FontFace face, int pixelSize, char32_t c);
    int Kerning(FontFace face, int pixelSize, char32_t left, char32_t right);
    LineMetrics Metrics(int pixelSize);
    // Drops the glyphs of that size, and the fonts' own copies of them, for text set once at a size
    // nothing else uses (pictures made from text); call between texts only.
    void Forget(int pixelSize);
    // Drops the cached glyphs when they have grown past the limit; call between texts only.
    void Trim();
    std::size_t GlyphCount() const { return _glyphs.size(); }

private:
    TTF_Font* Font(FontFace face, int pixelSize);
    TTF_Font* EmojiFont();
    Glyph Rasterise(FontFace face, int pixelSize, char32_t c);
    Glyph RasteriseEmoji(int pixelSize, char32_t c);
    Glyph MarkerGlyph(int pixelSize);
    void LogOnce(const std::string& what);

    FontFiles _files;
    bool _ttfReady = false;
    std::map<std::pair<FontFace, int>, TTF_Font*> _fonts;
    TTF_Font* _emoji = nullptr;
    bool _emojiTried = false;
    std::map<std::tuple<FontFace, int, char32_t>, Glyph> _glyphs;
    std::size_t _glyphPixels = 0;
    std::set<std::string> _logged;
};

} // namespace engine
