/*
 * Turns styled runs into glyph pictures at pixel positions, together with the measured size.
 * Layout flattens the runs into one array of characters with glyph and kerning resolved, lets
 * BreakLines cut it into index ranges, stacks the lines, drops those that do not fit and walks a
 * pen along the rest. Kerning is stored with the right-hand character of a pair and does not count
 * at a line's start; breaking, measuring and placing must all keep to that, or widths and
 * positions drift apart.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Character {
    char32_t code = 0;
    Glyph glyph;
    int kerning = 0;
    int pixelSize = 0;
    Color32 color;
};

// A half-open range of characters. It may end in spaces that width leaves out; a newline belongs
// to no line. Layout fills in the metrics.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    int width = 0;
    LineMetrics metrics;
};

bool IsSpace(char32_t c)
{
    // The no-break space is not listed, so it neither allows a break nor is trimmed at a line's
    // end.
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool BreaksAfter(char32_t c)
{
    return IsSpace(c) || c == U'-' || c == 0x2010 || c == 0x2013;
}

FontFace StyledFace(FontStyle style, const TextRun& run)
{
    // Tags add to the text's own style and cannot take it away.
    const bool bold = run.bold || style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = run.italic || style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    if (bold && italic)
        return FontFace::BoldItalic;
    if (bold)
        return FontFace::Bold;
    return italic ? FontFace::Italic : FontFace::Regular;
}

int ToPixels(float units, float pixelsPerUnit)
{
    // 14 units at 1.5 pixels per unit give 21; a size of 0 still gives 1.
    return std::clamp(static_cast<int>(std::lround(units * pixelsPerUnit)), 1, FontLibrary::MAX_PIXEL_SIZE);
}

std::vector<Character> Characters(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextSettings& settings,
                                  int fontSize)
{
    std::vector<Character> out;
    FontFace previousFace = FontFace::Regular;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        const FontFace styled = StyledFace(settings.fontStyle, run);
        const int pixelSize = ToPixels(static_cast<float>(run.size.value_or(fontSize)), settings.pixelsPerUnit);
        const Color32 color = Color32::From(run.color.value_or(settings.color));
        for (std::size_t k = 0; k < run.text.size(); ++k) {
            Character ch;
            ch.code = run.text[k];
            ch.pixelSize = pixelSize;
            ch.color = color;
            if (ch.code != U'\n') {
                char32_t next = k + 1 < run.text.size() ? run.text[k + 1] : 0;
                // Looks into the next run, so that a tag between a character and its variation
                // selector does not change the face picked.
                if (k + 1 == run.text.size() && r + 1 < runs.size() && !runs[r + 1].text.empty())
                    next = runs[r + 1].text[0];
                const FontFace face = fonts.Pick(styled, ch.code, next);
                ch.glyph = fonts.GetGlyph(face, pixelSize, ch.code);
                // A kerning pair needs one font at one size, on the same line of the source text.
                if (!out.empty() && out.back().code != U'\n' && face == previousFace && out.back().pixelSize == pixelSize)
                    ch.kerning = fonts.Kerning(face, pixelSize, out.back().code, ch.code);
                previousFace = face;
            }
            out.push_back(std::move(ch));
        }
    }
    return out;
}

// Width of [begin, end) without the spaces at its end.
int LineWidth(const std::vector<Character>& chars, std::size_t begin, std::size_t end)
{
    while (end > begin && IsSpace(chars[end - 1].code))
        --end;
    int width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += (i > begin ? chars[i].kerning : 0) + chars[i].glyph.advance;
    return width;
}

// Breaks greedily. With characters 10 wide, no kerning and a width of 50, "aaa bbb" overflows at
// the second b: the line ends after the space, measures 30, and the first b is carried over, so x
// restarts at 10. A word without a break point is cut before the character that overflows.
std::vector<Line> BreakLines(const std::vector<Character>& chars, int maxWidth, LineWrap wrap)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    bool hasBreak = false;
    int x = 0;
    auto emit = [&](std::size_t end, std::size_t next) {
        lines.push_back({begin, end, LineWidth(chars, begin, end), {}});
        begin = next;
        hasBreak = false;
        x = 0;
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i].code;
        if (c == U'\n') {
            emit(i, i + 1);
            continue;
        }
        int w = (i > begin ? chars[i].kerning : 0) + chars[i].glyph.advance;
        // Spaces may hang over the edge without starting a line. Requiring i > begin leaves at
        // least one character on each wrapped line, however narrow the room.
        if (wrap == LineWrap::AtWidth && !IsSpace(c) && i > begin && x + w > maxWidth) {
            if (hasBreak) {
                emit(lastBreak + 1, lastBreak + 1);
                for (std::size_t k = begin; k < i; ++k)
                    x += (k > begin ? chars[k].kerning : 0) + chars[k].glyph.advance;
            }
            // The word carried over may itself be longer than the line.
            if (i > begin && x + chars[i].kerning + chars[i].glyph.advance > maxWidth)
                emit(i, i);
            // Measured again, since the character may now start a line and lose its kerning.
            w = (i > begin ? chars[i].kerning : 0) + chars[i].glyph.advance;
        }
        x += w;
        if (BreaksAfter(c)) {
            lastBreak = i;
            hasBreak = true;
        }
    }
    // Added even when empty, so text ending in a newline gets a last blank line, and Layout can
    // rely on having at least one line.
    lines.push_back({begin, chars.size(), LineWidth(chars, begin, chars.size()), {}});
    return lines;
}

int AlignOffset(int room, int used, int part)
{
    // part: 0 start, 1 centre, 2 end.
    if (part == 0)
        return 0;
    // Text larger than the room gives a negative offset: room 100 and used 120 start at -10 when
    // centred, so it sticks out equally on both sides.
    return part == 1 ? (room - used) / 2 : room - used;
}

} // namespace

TextLayoutResult TextLayout::Layout(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextSettings& settings,
                                    int fontSize, LineWrap wrap, LineCut cut)
{
    TextLayoutResult result;
    const std::vector<Character> chars = Characters(fonts, runs, settings, fontSize);
    if (chars.empty())
        return result;
    const int roomWidth = static_cast<int>(std::lround(settings.extents.x * settings.pixelsPerUnit));
    const int roomHeight = static_cast<int>(std::lround(settings.extents.y * settings.pixelsPerUnit));
    std::vector<Line> lines = BreakLines(chars, roomWidth, wrap);

    const LineMetrics base = fonts.Metrics(ToPixels(static_cast<float>(fontSize), settings.pixelsPerUnit));
    std::vector<int> tops;
    int top = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        Line& line = lines[n];
        line.metrics = {};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const LineMetrics m = fonts.Metrics(chars[i].pixelSize);
            line.metrics.ascent = std::max(line.metrics.ascent, m.ascent);
            // Descent is negative, so the deepest one is the minimum.
            line.metrics.descent = std::min(line.metrics.descent, m.descent);
            line.metrics.lineSkip = std::max(line.metrics.lineSkip, m.lineSkip);
        }
        // A blank line has no characters to measure and takes the height of the text's own size.
        if (line.begin == line.end)
            line.metrics = base;
        // The step down comes from the line above: a line skip of 24 at spacing 1.5 moves 36
        // pixels.
        if (n > 0)
            top += static_cast<int>(std::lround(lines[n - 1].metrics.lineSkip * settings.lineSpacing));
        tops.push_back(top);
        result.width = std::max(result.width, line.width);
    }
    // Width and height cover all lines, including those cut below.
    result.height = tops.back() + lines.back().metrics.lineSkip;

    std::size_t kept = lines.size();
    if (cut == LineCut::Truncate) {
        // A line stays when its ink (ascent to descent) fits; the first line that does not ends the text.
        for (std::size_t n = 0; n < lines.size(); ++n) {
            // One pixel too many still counts as fitting. With room 40, a line at top 24 with
            // ascent 19 and descent -5 needs 48 and is cut.
            if (tops[n] + lines[n].metrics.ascent - lines[n].metrics.descent > roomHeight + 1) {
                kept = n;
                result.fitsHeight = false;
                break;
            }
        }
    }
    if (kept == 0)
        return result;
    // Only the kept lines are aligned, so a cut text is centred by what is drawn.
    const int usedHeight = tops[kept - 1] + lines[kept - 1].metrics.lineSkip;
    // Relies on the alignment values running row by row in threes: 5 gives row 1 and column 2, the
    // middle at the end side.
    const int alignment = static_cast<int>(settings.alignment);
    const int blockY = AlignOffset(roomHeight, usedHeight, alignment / 3);
    for (std::size_t n = 0; n < kept; ++n) {
        const Line& line = lines[n];
        int x = AlignOffset(roomWidth, line.width, alignment % 3);
        const int baseline = blockY + tops[n] + line.metrics.ascent;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Character& ch = chars[i];
            if (i > line.begin)
                x += ch.kerning;
            // Pens are kept for the first line only: one before each character and one after the
            // last, so n characters give n + 1.
            if (n == 0)
                result.pens.push_back(x);
            if (ch.glyph.picture)
                result.glyphs.push_back({ch.glyph.picture, x + ch.glyph.left, baseline + ch.glyph.top, ch.color, ch.glyph.colored});
            x += ch.glyph.advance;
        }
        if (n == 0)
            result.pens.push_back(x);
    }
    result.lineCount = static_cast<int>(kept);
    return result;
}

} // namespace engine
