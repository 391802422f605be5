/*
 * Sets text by splitting it into runs, laying these out in pixels and blending the glyphs into one
 * bitmap, or by returning just a measure of the layout. The public methods share one State and
 * hold its mutex from start to end. Render and Measure look in the cache first, and only on a miss
 * clean the settings, count the set and lay the text out. SetFontFiles drops the fonts and the
 * cache together, since cached results come from the old files.
 */
#include "engine/text/TextRenderer.h"

#include "engine/codec/Utf8.h"
#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Log.h"
#include "engine/text/TextCache.h"
#include "engine/text/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

// Larger pictures are cut: no page sets that much text, and textures this big fail to upload.
constexpr int MAX_PICTURE_SIDE = 4096;

// The first byte of a cache key, which keeps the picture and the two measures of the same text and
// settings apart.
enum class Query : char { Image = 'I', Width = 'W', Height = 'H' };

// The settings go in as raw bytes of fixed size and the text comes last, so no separators are
// needed and text with odd bytes cannot be mistaken for a setting. A setting that affects the
// result must be added here, or a change to it would return the old entry.
std::string CacheKey(Query query, std::string_view text, const TextSettings& s)
{
    std::string key;
    key.reserve(text.size() + 96);
    key.push_back(static_cast<char>(query));
    auto add = [&key](const auto& value) {
        char bytes[sizeof(value)];
        std::memcpy(bytes, &value, sizeof(value));
        key.append(bytes, sizeof(value));
    };
    add(s.fontSize);
    add(static_cast<int>(s.fontStyle));
    add(s.color.r);
    add(s.color.g);
    add(s.color.b);
    add(s.color.a);
    add(s.richText);
    add(static_cast<int>(s.alignment));
    add(static_cast<int>(s.horizontalOverflow));
    add(static_cast<int>(s.verticalOverflow));
    add(s.bestFit);
    add(s.minSize);
    add(s.maxSize);
    add(s.lineSpacing);
    add(s.extents.x);
    add(s.extents.y);
    add(s.pixelsPerUnit);
    key.append(text);
    return key;
}

// Does no locking of its own: whoever takes it from GetState must hold the mutex while using the
// other fields.
struct State {
    std::mutex mutex;
    FontFiles files;
    std::unique_ptr<FontLibrary> fonts;
    TextCache cache;
    // Raised on cache misses in Render and Measure; caret offsets and glyph checks do not count.
    std::uint64_t setCount = 0;
    // True if SDL_ttf was not yet initialised when this was built; only then does the destructor
    // shut it down.
    bool ownsTtf = false;
    // Keys of the warnings already given, so that a text set again and again does not fill the
    // log.
    std::set<std::string> logged;

    State() { ownsTtf = engine::Loaded().TTF_WasInit() == 0; }
    ~State()
    {
        // Members are destroyed only after this body, which would be after TTF_Quit, so the fonts
        // are released by hand first.
        fonts.reset();
        if (ownsTtf && engine::Loaded().TTF_WasInit() > 0)
            engine::Loaded().TTF_Quit();
    }

    FontLibrary& Fonts()
    {
        if (!fonts)
            fonts = std::make_unique<FontLibrary>(files);
        // Callers fetch the library once per request, so this trim falls between layouts and not
        // inside one.
        fonts->Trim();
        return *fonts;
    }
};

// Built on first use; C++ runs the constructor once even when several threads arrive together.
State& GetState()
{
    static State state;
    return state;
}

std::vector<TextRun> Runs(std::string_view text, const TextSettings& settings)
{
    return settings.richText ? RichText::Read(text) : RichText::Plain(text);
}

LineWrap WrapOf(const TextSettings& s)
{
    return s.horizontalOverflow == HorizontalWrapMode::Wrap ? LineWrap::AtWidth : LineWrap::Never;
}

// Binary search for the largest fitting size, on the assumption that a size above one that fails
// fails too. With 10 to 40 and 27 as the answer it tries 25 (fits), 33, 29 (too big), 27 (fits)
// and 28 (too big).
int BestFitSize(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextSettings& s)
{
    const int roomWidth = static_cast<int>(std::lround(s.extents.x * s.pixelsPerUnit));
    const int roomHeight = static_cast<int>(std::lround(s.extents.y * s.pixelsPerUnit));
    auto fits = [&](int size) {
        const auto layout = TextLayout::Layout(fonts, runs, s, size, WrapOf(s), LineCut::Keep);
        // The height has one pixel of slack against rounding. Width matters only without wrapping,
        // as wrapped lines already break at the rectangle's width.
        return layout.height <= roomHeight + 1 && (WrapOf(s) == LineWrap::AtWidth || layout.width <= roomWidth);
    };
    int low = std::max(1, s.minSize);
    int high = std::max(low, s.maxSize);
    // The smallest size is used even if it does not fit. Past this point low is always a size that
    // fits.
    if (!fits(low))
        return low;
    while (low < high) {
        // Rounds up so that the range shrinks each time: for 10 and 11 it gives 11, while rounding
        // down would give 10 and loop forever once 10 fits.
        const int mid = low + (high - low + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// Multiplies two alphas as fractions of 255, rounded: 255 leaves the other value as it is, and 128
// with 128 gives 64.
std::uint8_t Scale(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

TextImage Rasterise(const TextLayoutResult& layout, const TextSettings& s, State& state)
{
    TextImage image;
    image.lineCount = layout.lineCount;
    if (layout.glyphs.empty())
        return image;
    // Starts at the first glyph and not at 0, so the box hugs the glyphs and may begin at a
    // negative position.
    int minX = layout.glyphs.front().x, minY = layout.glyphs.front().y;
    int maxX = minX, maxY = minY;
    for (const PlacedGlyph& g : layout.glyphs) {
        minX = std::min(minX, g.x);
        minY = std::min(minY, g.y);
        maxX = std::max(maxX, g.x + g.picture->Width());
        maxY = std::max(maxY, g.y + g.picture->Height());
    }
    if (maxX - minX > MAX_PICTURE_SIDE || maxY - minY > MAX_PICTURE_SIDE) {
        if (state.logged.insert("size").second)
            Log::Warning("text: a text larger than " + std::to_string(MAX_PICTURE_SIDE) + " pixels is cut");
        // The left and top edges stay, so the cut takes the right and the bottom: a box from -10
        // to 5000 ends at 4086.
        maxX = std::min(maxX, minX + MAX_PICTURE_SIDE);
        maxY = std::min(maxY, minY + MAX_PICTURE_SIDE);
    }
    auto bitmap = std::make_shared<Bitmap>(maxX - minX, maxY - minY);
    for (const PlacedGlyph& g : layout.glyphs) {
        const Bitmap& picture = *g.picture;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Color32 p = picture.GetPixel(x, y);
                if (p.a == 0)
                    continue;
                const Color32 ink = g.colored ? Color32{p.r, p.g, p.b, Scale(p.a, g.color.a)}
                                              : Color32{g.color.r, g.color.g, g.color.b, Scale(p.a, g.color.a)};
                bitmap->BlendPixel(g.x - minX + x, g.y - minY + y, ink);
            }
        }
    }
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    // Layout counts y down from the top and the result counts up from the bottom, so the lowest
    // pixel row gives the rect's y: a height of 30, a scale of 2 and maxY 40 give 30 - 20 = 10.
    image.rect = Rect(static_cast<float>(minX) / ppu, s.extents.y - static_cast<float>(maxY) / ppu,
                      static_cast<float>(bitmap->Width()) / ppu, static_cast<float>(bitmap->Height()) / ppu);
    image.bitmap = std::move(bitmap);
    return image;
}

// Settings a caller may leave half-filled: a zero or negative scale would divide by nothing.
TextSettings Sane(TextSettings s)
{
    // Written as a negated test so that NaN is replaced too, which a test for <= 0 would let
    // through.
    if (!(s.pixelsPerUnit > 0))
        s.pixelsPerUnit = 1;
    if (!(s.lineSpacing > 0))
        s.lineSpacing = 1;
    s.extents.x = std::max(0.0f, s.extents.x);
    s.extents.y = std::max(0.0f, s.extents.y);
    return s;
}

// A measure in canvas units, from the cache or from measuring in pixels.
template<class Pixels>
float Measure(Query query, std::string_view text, const TextSettings& settings, Pixels pixels)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // The key takes the settings as given, before Sane, so scales of 0 and 1 get separate entries
    // with equal results.
    const std::string key = CacheKey(query, text, settings);
    if (const TextCache::Entry* hit = state.cache.Find(key))
        return hit->measure;
    ++state.setCount;
    const TextSettings s = Sane(settings);
    const float value = static_cast<float>(pixels(state.Fonts(), Runs(text, s), s)) / s.pixelsPerUnit;
    state.cache.Add(key, {{}, value});
    return value;
}

} // namespace

TextImage TextRenderer::Render(std::string_view text, const TextSettings& settings, TextKeeping keeping)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    const std::string key = CacheKey(Query::Image, text, settings);
    if (const TextCache::Entry* hit = state.cache.Find(key))
        return hit->image;
    ++state.setCount;
    const TextSettings s = Sane(settings);
    FontLibrary& fonts = state.Fonts();
    const auto runs = Runs(text, s);
    // Best fit replaces fontSize altogether; without it minSize and maxSize have no effect.
    const int size = s.bestFit ? BestFitSize(fonts, runs, s) : s.fontSize;
    const auto cut = s.verticalOverflow == VerticalWrapMode::Truncate ? LineCut::Truncate : LineCut::Keep;
    TextImage image = Rasterise(TextLayout::Layout(fonts, runs, s, size, WrapOf(s), cut), s, state);
    image.fontSizeUsed = size;
    if (keeping == TextKeeping::Discard) {
        // Forget takes a size in pixels, not in canvas units: size 14 at scale 1.5 is 21.
        fonts.Forget(static_cast<int>(std::lround(static_cast<float>(size) * s.pixelsPerUnit)));
        return image;
    }
    state.cache.Add(key, {image, 0});
    return image;
}

float TextRenderer::PreferredWidth(std::string_view text, const TextSettings& settings)
{
    // Measures at fontSize even when best fit is on, and so does PreferredHeight.
    return Measure(Query::Width, text, settings, [](FontLibrary& fonts, const std::vector<TextRun>& runs, const TextSettings& s) {
        return TextLayout::Layout(fonts, runs, s, s.fontSize, LineWrap::Never, LineCut::Keep).width;
    });
}

float TextRenderer::PreferredHeight(std::string_view text, const TextSettings& settings)
{
    return Measure(Query::Height, text, settings, [](FontLibrary& fonts, const std::vector<TextRun>& runs, const TextSettings& s) {
        return TextLayout::Layout(fonts, runs, s, s.fontSize, WrapOf(s), LineCut::Keep).height;
    });
}

std::vector<float> TextRenderer::CaretOffsets(std::string_view text, const TextSettings& settings)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    const TextSettings s = Sane(settings);
    FontLibrary& fonts = state.Fonts();
    TextSettings oneLine = s;
    // Pens count from the rectangle's left edge, so left alignment makes them distances from the
    // start of the line, whatever the caller's own alignment is.
    oneLine.extents.x = 0;
    oneLine.alignment = TextAnchor::UpperLeft;
    const auto runs = RichText::Plain(text);
    const auto layout = TextLayout::Layout(fonts, runs, oneLine, s.fontSize, LineWrap::Never, LineCut::Keep);
    std::vector<float> offsets;
    offsets.reserve(layout.pens.size());
    for (int pen : layout.pens)
        offsets.push_back(static_cast<float>(pen) / s.pixelsPerUnit);
    // The result has at least one entry, so a caret in empty text still has a place.
    if (offsets.empty())
        offsets.push_back(0);
    return offsets;
}

// Stops at the first character that is missing; empty text gives true. The following character
// goes to Pick as well, with 0 after the last one.
bool TextRenderer::HasGlyphs(std::string_view text)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    FontLibrary& fonts = state.Fonts();
    const std::u32string codes = DecodeUtf8(text);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t next = i + 1 < codes.size() ? codes[i + 1] : 0;
        if (!fonts.Provides(fonts.Pick(FontFace::Regular, codes[i], next), codes[i]))
            return false;
    }
    return true;
}

void TextRenderer::SetFontFiles(FontFiles files)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.files = std::move(files);
    // Fonts() builds a library only when there is none, so without this reset the new files would
    // not be read. Pictures already handed out live on through their shared pointers.
    state.fonts.reset();
    state.cache.Clear();
}

std::uint64_t TextRenderer::SetCount()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.setCount;
}

} // namespace engine
