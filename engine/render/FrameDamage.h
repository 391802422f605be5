#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// What a drawer redraws of a kept frame: the parts of the frame where this frame's triangles
// differ from the last one's. Each triangle is known by everything that decides its pixels (its
// corners, colours and texture coordinates, its texture and that texture's version, its clip); a
// triangle that is new or gone damages its bounds, and where the triangles both frames share are
// not in the same order, or the frame's size changed, the whole frame is damaged. Outside the
// damage every pixel comes from the same triangles in the same order as last time, so redrawing
// the damaged rectangles (each cleared and drawn with everything that reaches into it) gives the
// same pixels as drawing the frame whole.
class FrameDamage {
public:
    enum class Extent { None, Parts, Whole };

    // Compares the list with the last one given, remembers it, and returns how much of the frame
    // width x height pixels must be drawn again.
    Extent Update(const DrawList& list, int width, int height);
    // The damaged rectangles of the last update that returned Parts (disjoint, in frame pixels).
    const std::vector<PixelRect>& Rectangles() const { return _rectangles; }
    // The next update damages the whole frame (the kept picture was lost or is new).
    void Forget() { _valid = false; }

    // Damage covering more than this share of the frame draws the frame whole, which costs less
    // than drawing its parts one after the other.
    static constexpr double WHOLE_SHARE = 0.6;
    // More damaged rectangles than this are merged, the two closest first.
    static constexpr std::size_t MAX_RECTANGLES = 12;

    // The pixels a triangle can touch: the bounds of its corners, widened to whole pixels and by
    // one more on every side, cut to its clip and the frame. Empty when it touches none.
    static PixelRect TriangleBounds(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                                    const std::optional<PixelRect>& clip, int width, int height);
    // Adds rect to rects, merging it with every rectangle it overlaps, so that they stay disjoint.
    static void AddMerged(std::vector<PixelRect>& rects, PixelRect rect);
    // Merges the two rectangles whose bounding box adds the least area (at least two are given).
    static void MergeClosest(std::vector<PixelRect>& rects);

private:
    struct Record {
        std::uint64_t key;
        PixelRect bounds;
    };

    void Collect(const DrawList& list, int width, int height, std::vector<Record>& records) const;

    std::vector<Record> _last;
    std::vector<Record> _next;
    std::unordered_map<std::uint64_t, int> _counts;
    std::vector<std::uint64_t> _sharedNew;
    std::vector<std::uint64_t> _sharedOld;
    std::vector<PixelRect> _rectangles;
    int _width = 0;
    int _height = 0;
    bool _valid = false;
};

} // namespace engine
