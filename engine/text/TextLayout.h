#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextRenderer.h"

#include <memory>
#include <vector>

namespace engine {

// A glyph's picture placed in the text's rectangle, in pixels from its top-left corner (y down).
struct PlacedGlyph {
    std::shared_ptr<const Bitmap> picture;
    int x = 0;
    int y = 0;
    // The text colour; colour glyphs take only its alpha.
    Color32 color;
    bool colored = false;
};

// Set text: its glyphs after wrapping, alignment and truncation, and the measures layout asks for.
struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    // Of the widest line, and of all lines from the first line's top to the last line's bottom,
    // before truncation, in pixels.
    int width = 0;
    int height = 0;
    // The pen position before each character and after the last, in pixels from the left edge of
    // the rectangle (the left edge of the first line for text that breaks into lines).
    std::vector<int> pens;
    // The lines that truncation kept all fit the rectangle (always true without truncation).
    bool fitsHeight = true;
};

enum class LineWrap { AtWidth, Never };
enum class LineCut { Truncate, Keep };

// Breaks styled runs into lines at spaces (a word longer than a line breaks between characters)
// and at line breaks, and places each character's glyph. Sizes are canvas units times the
// settings' pixels per unit.
class TextLayout {
public:
    static TextLayoutResult Layout(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextSettings& settings,
                                   int fontSize, LineWrap wrap, LineCut cut);
};

} // namespace engine
