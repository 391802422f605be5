/*
 * Finds which parts of a frame must be drawn again by matching its triangles with those of the
 * frame before. Collect turns a draw list into records, one for each triangle whose bounds reach
 * into the frame: a hash key and those bounds. Update matches the keys of _next against those of
 * _last, gathers the bounds of unmatched triangles through AddMerged and MergeClosest, and leaves
 * the new records in _last for the next call. Triangles with equal keys count as the same; nothing
 * else of them is compared.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// A 64-bit mix of words (the finaliser of MurmurHash3 over a running sum): triangles differ in a
// few bits of their floats, which every output bit must follow.
struct Hasher {
    std::uint64_t state = 0x9e3779b97f4a7c15ull;

    // Each word is mixed into the state left by the words before it, so the order of the calls
    // matters as well as the words.
    void Add(std::uint64_t word)
    {
        state ^= word + 0x9e3779b97f4a7c15ull + (state << 6) + (state >> 2);
        state ^= state >> 33;
        state *= 0xff51afd7ed558ccdull;
        state ^= state >> 33;
    }
    void Add(const DrawVertex& vertex)
    {
        // The five words below must cover the whole vertex: a field added to it stops the build
        // here instead of being left out of the key.
        static_assert(sizeof(DrawVertex) == 20);
        std::uint32_t words[5];
        std::memcpy(words, &vertex, sizeof words);
        Add(std::uint64_t{words[0]} | std::uint64_t{words[1]} << 32);
        Add(std::uint64_t{words[2]} | std::uint64_t{words[3]} << 32);
        Add(words[4]);
    }
};

std::int64_t Area(const PixelRect& r)
{
    return static_cast<std::int64_t>(r.width) * r.height;
}

bool Overlap(const PixelRect& a, const PixelRect& b)
{
    // Strict on every side: rectangles that only share an edge, such as x 0 to 4 and x 4 to 8, do
    // not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

PixelRect FrameDamage::TriangleBounds(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                                      const std::optional<PixelRect>& clip, int width, int height)
{
    const float xMin = std::min({a.x, b.x, c.x});
    const float xMax = std::max({a.x, b.x, c.x});
    const float yMin = std::min({a.y, b.y, c.y});
    const float yMax = std::max({a.y, b.y, c.y});
    // Far outside the frame (or not a number) is cut to just outside it.
    auto pixel = [](float value, int limit) {
        // The negated test also catches NaN. Both cuts come before the cast, which is undefined
        // for a value that an int cannot hold.
        if (!(value > -1.0f))
            return -1;
        if (!(value < static_cast<float>(limit) + 1))
            return limit + 1;
        return static_cast<int>(std::floor(value));
    };
    // Corners from x 10.3 to 12.7 give x0 = 9 and the exclusive end x1 = 14: pixels 9 to 13, one
    // spare on either side of 10 to 12.
    const int x0 = pixel(xMin, width) - 1;
    const int y0 = pixel(yMin, height) - 1;
    const int x1 = pixel(xMax, width) + 2;
    const int y1 = pixel(yMax, height) + 2;
    PixelRect bounds = PixelRect::Intersect({x0, y0, x1 - x0, y1 - y0}, {0, 0, width, height});
    if (clip)
        bounds = PixelRect::Intersect(bounds, *clip);
    return bounds;
}

void FrameDamage::AddMerged(std::vector<PixelRect>& rects, PixelRect rect)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // A merged rectangle can reach rectangles the parts did not: merge until it meets none.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (Overlap(rects[i], rect)) {
                rect = Union(rects[i], rect);
                // The order of rects carries no meaning, so the last one fills the gap. The scan
                // then starts over, as the grown rect may meet ones already passed; each merge
                // removes one, so the loop ends.
                rects[i] = rects.back();
                rects.pop_back();
                merged = true;
                break;
            }
        }
    }
    rects.push_back(rect);
}

void FrameDamage::MergeClosest(std::vector<PixelRect>& rects)
{
    // The two whose bounding box adds the least area to theirs: what lies between nearby damage is
    // cheaper to draw than another pass over the frame's triangles.
    std::size_t first = 0;
    std::size_t second = 1;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            // Two 2 x 2 squares in a row with a gap of 2 between them have a 6 x 2 box, so 12 - 4
            // - 4 = 4 is added.
            const std::int64_t added = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
            if (added < best) {
                best = added;
                first = i;
                second = j;
            }
        }
    const PixelRect merged = Union(rects[first], rects[second]);
    // second is the greater index, so erasing it before first leaves first valid.
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(first));
    AddMerged(rects, merged);
}

void FrameDamage::Collect(const DrawList& list, int width, int height, std::vector<Record>& records) const
{
    records.clear();
    for (const DrawBatch& batch : list.Batches()) {
        Hasher batchHash;
        if (batch.texture) {
            batchHash.Add(batch.texture->Id());
            batchHash.Add(batch.texture->Version());
        }
        if (batch.clip) {
            // Cast to 32 unsigned bits before widening: a negative x would otherwise spread its
            // sign bits over the upper half, where y goes.
            batchHash.Add(static_cast<std::uint32_t>(batch.clip->x) | std::uint64_t{static_cast<std::uint32_t>(batch.clip->y)} << 32);
            batchHash.Add(static_cast<std::uint32_t>(batch.clip->width) | std::uint64_t{static_cast<std::uint32_t>(batch.clip->height)} << 32);
        }
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const DrawVertex& a = batch.vertices[static_cast<std::size_t>(batch.indices[i])];
            const DrawVertex& b = batch.vertices[static_cast<std::size_t>(batch.indices[i + 1])];
            const DrawVertex& c = batch.vertices[static_cast<std::size_t>(batch.indices[i + 2])];
            const PixelRect bounds = TriangleBounds(a, b, c, batch.clip, width, height);
            // A triangle with empty bounds leaves no record, so a change to it damages nothing.
            if (bounds.width <= 0 || bounds.height <= 0)
                continue;
            Hasher hash = batchHash;
            hash.Add(a);
            hash.Add(b);
            hash.Add(c);
            records.push_back({hash.state, bounds});
        }
    }
}

FrameDamage::Extent FrameDamage::Update(const DrawList& list, int width, int height)
{
    Collect(list, width, height, _next);
    // Must be read before the size and _valid are overwritten below.
    const bool comparable = _valid && width == _width && height == _height;
    _width = width;
    _height = height;
    _valid = true;
    _rectangles.clear();
    if (!comparable) {
        std::swap(_last, _next);
        return Extent::Whole;
    }
    if (_next.size() == _last.size()
        && std::equal(_next.begin(), _next.end(), _last.begin(), [](const Record& a, const Record& b) { return a.key == b.key; })) {
        std::swap(_last, _next);
        return Extent::None;
    }

    // What both frames draw, counted; what only one of them draws is damage.
    _counts.clear();
    for (const Record& record : _last)
        ++_counts[record.key];
    _sharedNew.clear();
    _sharedOld.clear();
    std::vector<PixelRect> damage;
    bool tooMuch = false;
    auto damaged = [&](const PixelRect& bounds) {
        if (tooMuch)
            return;
        AddMerged(damage, bounds);
        if (damage.size() > MAX_RECTANGLES)
            MergeClosest(damage);
        // Once a single rectangle exceeds the share the answer is Whole, so the bounds still to
        // come are not merged.
        if (damage.size() == 1 && static_cast<double>(Area(damage.front())) > WHOLE_SHARE * width * height)
            tooMuch = true;
    };
    // Copies of one triangle are matched by number. If the last frame drew a key three times and
    // this one draws it twice, its count falls from 3 to 1 here; the loop over _last then damages
    // one copy and takes the other two as shared.
    for (const Record& record : _next) {
        auto found = _counts.find(record.key);
        if (found != _counts.end() && found->second > 0) {
            --found->second;
            _sharedNew.push_back(record.key);
        } else {
            damaged(record.bounds);
        }
    }
    for (const Record& record : _last) {
        auto found = _counts.find(record.key);
        // found needs no check against end(): every key of _last was counted above.
        if (found->second > 0) {
            --found->second;
            damaged(record.bounds);
        } else {
            _sharedOld.push_back(record.key);
        }
    }
    std::swap(_last, _next);
    // Triangles both frames share drawn in another order may cover each other the other way.
    if (tooMuch || _sharedNew != _sharedOld)
        return Extent::Whole;
    // The rectangles are disjoint, so no pixel is counted twice. In a 100 x 100 frame, 7000
    // damaged pixels exceed the share of 6000.
    std::int64_t area = 0;
    for (const PixelRect& r : damage)
        area += Area(r);
    if (static_cast<double>(area) > WHOLE_SHARE * width * height)
        return Extent::Whole;
    _rectangles = std::move(damage);
    return _rectangles.empty() ? Extent::None : Extent::Parts;
}

} // namespace engine
