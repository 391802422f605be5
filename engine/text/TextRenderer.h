#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Color.h"
#include "engine/text/FontLibrary.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// How a block of text is set: the text component's settings plus the rectangle it is set in.
struct TextSettings {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    // The colour of text that no colour tag colours.
    Color color{0.196f, 0.196f, 0.196f, 1};
    // Off: the text is drawn literally, tags and all.
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The largest size between minSize and maxSize at which the text fits the rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;
    // The rectangle's size in canvas units.
    Vector2 extents{160, 30};
    // Screen pixels per canvas unit: the text is rasterised at this scale so that it stays sharp.
    float pixelsPerUnit = 1;
};

// A set block of text: a picture to draw in a rectangle of the text's own rectangle.
struct TextImage {
    // Empty for text that draws nothing.
    std::shared_ptr<const Bitmap> bitmap;
    // Where the picture goes, in canvas units from the bottom-left corner of the text's rectangle
    // (y up); it may reach outside the rectangle where the overflow modes allow.
    Rect rect;
    // The size best fit chose, else fontSize.
    int fontSizeUsed = 0;
    int lineCount = 0;
};

// Whether a set text is kept for the next time it is set: a picture made once from text (a sprite,
// which its library keeps) would only take the room of the texts shown again.
enum class TextKeeping { Keep, Discard };

// Sets text with the fonts of the machine (DejaVu Sans, the colour emoji font as fallback) and
// rasterises it. Colours come from the settings and the colour tags; the picture is drawn untinted.
// With rich text on, the tags of RichText apply; text a player wrote goes through
// RichText::Literal first. Results are kept by text and settings, so that setting unchanged text
// again costs a look-up; a picture handed out is never changed afterwards. Safe to call from any
// thread (one lock).
class TextRenderer {
public:
    // Discard keeps neither the picture nor the glyphs of its size (nor the fonts' copies of them).
    static TextImage Render(std::string_view text, const TextSettings& settings, TextKeeping keeping = TextKeeping::Keep);
    // The width of the text on one line, and the height of the text wrapped at extents.x, in
    // canvas units: what layout groups and content fitters ask of a text.
    static float PreferredWidth(std::string_view text, const TextSettings& settings);
    static float PreferredHeight(std::string_view text, const TextSettings& settings);

    // For an input field's caret: the distance from the start of one line of text, set without
    // tags, to the place before each of its code points and after the last, in canvas units.
    static std::vector<float> CaretOffsets(std::string_view text, const TextSettings& settings);
    // Whether the fonts have every character of text (read without tags); where they do not, a
    // text shows the font's empty box.
    static bool HasGlyphs(std::string_view text);

    // Uses other font files from now on (tests: a missing font), and forgets everything set so far.
    static void SetFontFiles(FontFiles files);
    // How often text was actually set (not answered from the cache) since the process started.
    static std::uint64_t SetCount();
};

} // namespace engine
