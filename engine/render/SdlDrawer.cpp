/*
 * Turns a DrawList into SDL calls and, when frames are kept, redraws just the changed parts.
 * Prepare splits the batches into units, each an axis-aligned rectangle or a single triangle, and
 * looks up their textures; DrawPrepared then sends these units in list order, optionally limited
 * to one region. DrawFrame asks _damage what changed and calls DrawPrepared once for the whole
 * frame or once per changed rectangle. The units and batch textures are valid just for the list
 * last given to Prepare, and DropExpired runs after the drawing that uses them.
 */
#include "engine/render/SdlDrawer.h"

#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// DrawPrepared passes vertex colours to SDL through a pointer cast to SDL_Color, which needs both
// types to have the same size and alignment.
static_assert(sizeof(Color32) == sizeof(SDL_Color) && alignof(Color32) == alignof(SDL_Color));

namespace {

// Positions are cut to whole pixels the way SDL cuts triangle corners, so that both ways cover
// the same pixels.
int Pixel(float position)
{
    // The cast drops the fraction towards zero: 10.9 gives 10 and -0.5 gives 0.
    return static_cast<int>(position);
}

} // namespace

// Reads six indices from first as two triangles and returns the rectangle they form, or nothing if
// they differ from a one-colour, axis-aligned rectangle with a whole-texel source. Prepare then
// draws the first three as a triangle, so a refusal costs speed, not content. The caller must make
// sure that six indices remain.
std::optional<SdlDrawer::AlignedRect> SdlDrawer::MatchRect(const DrawBatch& batch, std::size_t first, const Bitmap* texture)
{
    const DrawVertex* corners[6];
    for (std::size_t k = 0; k < 6; ++k)
        corners[k] = &batch.vertices[static_cast<std::size_t>(batch.indices[first + k])];
    const Color32 color = corners[0]->color;
    float x0 = corners[0]->x;
    float x1 = x0;
    float y0 = corners[0]->y;
    float y1 = y0;
    for (const DrawVertex* corner : corners) {
        if (!(corner->color == color))
            return std::nullopt;
        x0 = std::min(x0, corner->x);
        x1 = std::max(x1, corner->x);
        y0 = std::min(y0, corner->y);
        y1 = std::max(y1, corner->y);
    }
    // Every corner on the rectangle's corners, each triangle using three different ones, and the
    // two sharing a diagonal: then together they cover the rectangle exactly once.
    auto cornerOf = [&](const DrawVertex* v) -> int {
        const bool left = v->x == x0;
        const bool top = v->y == y0;
        if ((!left && v->x != x1) || (!top && v->y != y1))
            return -1;
        // Left-top is 0, right-top 1, left-bottom 2 and right-bottom 3; a point off the corners
        // was given -1 above.
        return (left ? 0 : 1) + (top ? 0 : 2);
    };
    int a[3];
    int b[3];
    for (int k = 0; k < 3; ++k) {
        a[k] = cornerOf(corners[k]);
        b[k] = cornerOf(corners[k + 3]);
        if (a[k] < 0 || b[k] < 0)
            return std::nullopt;
    }
    auto missing = [](const int t[3]) {
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2])
            return -1;
        // The four corner numbers add up to 6, so the one left over is 6 minus the three used:
        // corners 0, 1 and 2 leave 3.
        return 6 - t[0] - t[1] - t[2];
    };
    const int missingA = missing(a);
    const int missingB = missing(b);
    // The triangles share a diagonal when their missing corners are opposite, 0 and 3 or 1 and 2,
    // and both pairs add up to 3. For example, {0, 1, 2} misses 3 and {1, 3, 2} misses 0.
    // Rectangles without width or height are refused too.
    if (missingA < 0 || missingB < 0 || missingA + missingB != 3 || x1 <= x0 || y1 <= y0)
        return std::nullopt;

    AlignedRect rect;
    rect.x = Pixel(x0);
    rect.y = Pixel(y0);
    // The difference of the cut edges, not the cut difference, so that rectangles sharing an edge
    // meet exactly: from 10.5 to 20.4 the width is 20 - 10 = 10, where cutting 9.9 would give 9.
    rect.width = Pixel(x1) - Pixel(x0);
    rect.height = Pixel(y1) - Pixel(y0);
    rect.color = color;
    if (texture) {
        float u0 = 0;
        float u1 = 0;
        float v0 = 0;
        float v1 = 0;
        for (const DrawVertex* corner : corners) {
            (corner->x == x0 ? u0 : u1) = corner->u;
            (corner->y == y0 ? v0 : v1) = corner->v;
        }
        // The loop above keeps the last value seen for each side; this one checks that all six
        // corners agree with them. A texture that is rotated or skewed across the rectangle fails
        // here.
        for (const DrawVertex* corner : corners)
            if (corner->u != (corner->x == x0 ? u0 : u1) || corner->v != (corner->y == y0 ? v0 : v1))
                return std::nullopt;
        const float width = static_cast<float>(texture->Width());
        const float height = static_cast<float>(texture->Height());
        // A copy takes its source in whole texels. In a texture 64 wide, u = 0.25 is texel 16 and
        // passes, while u = 0.26 is 16.64, 0.36 away from 17, and fails.
        auto texel = [](float value, int& out) {
            out = static_cast<int>(std::lround(value));
            return std::abs(value - static_cast<float>(out)) < 1e-3f;
        };
        int s0 = 0;
        int s1 = 0;
        int t0 = 0;
        int t1 = 0;
        // The source must also run the same way as the rectangle: mirrored texture coordinates are
        // left to the triangles.
        if (u1 <= u0 || v1 <= v0 || !texel(u0 * width, s0) || !texel(u1 * width, s1) || !texel(v0 * height, t0)
            || !texel(v1 * height, t1))
            return std::nullopt;
        rect.sourceX = s0;
        rect.sourceY = t0;
        rect.sourceWidth = s1 - s0;
        rect.sourceHeight = t1 - t0;
    }
    return rect;
}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, Output output, Keeping keeping)
    : _renderer(renderer)
    , _output(output)
    , _keeping(keeping)
{
    SDL_RendererInfo info{};
    // With SDL's software renderer, DrawFrame enlarges changed rectangles so that their clip does
    // not cut through a scaled copy. If the query fails, the flag keeps its initial value.
    if (engine::Loaded().SDL_GetRendererInfo(_renderer, &info) == 0 && info.name)
        _clipMovesScaledCopies = std::string_view(info.name) == "software";
}

// The textures were made by the renderer, which must therefore still exist here; the drawer does
// not destroy the renderer itself.
SdlDrawer::~SdlDrawer()
{
    for (auto& [id, cached] : _textures)
        engine::Loaded().SDL_DestroyTexture(cached.texture);
    if (_frame)
        engine::Loaded().SDL_DestroyTexture(_frame);
}

void SdlDrawer::SetKeeping(Keeping keeping)
{
    // A change of mode drops what _damage remembers of earlier frames; setting the same mode again
    // keeps it.
    if (keeping != _keeping)
        _damage.Forget();
    _keeping = keeping;
}

// Returns the cached texture for the bitmap's id, creating it on first use and uploading the
// pixels when the bitmap's version differs from the uploaded one. Null means that creation or
// upload failed: the id goes into _failed, so the error is logged once and not tried again each
// frame, and DrawPrepared shows the batch in the marker colour. The cache does not keep the bitmap
// alive.
SDL_Texture* SdlDrawer::TextureFor(const std::shared_ptr<const Bitmap>& bitmap)
{
    if (_failed.contains(bitmap->Id()))
        return nullptr;
    auto [it, inserted] = _textures.try_emplace(bitmap->Id());
    CachedTexture& cached = it->second;
    if (inserted) {
        cached.bitmap = bitmap;
        cached.texture = engine::Loaded().SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap->Width(),
                                           bitmap->Height());
        if (!cached.texture) {
            Log::Error(fmt::format("a {}x{} picture could not become a texture: {}", bitmap->Width(), bitmap->Height(),
                                   engine::Loaded().SDL_GetError()));
            _failed.insert(bitmap->Id());
            _textures.erase(it);
            return nullptr;
        }
        engine::Loaded().SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    // Pixels changed in place reach the texture only if the bitmap's version changed as well.
    if (cached.version != bitmap->Version()) {
        if (engine::Loaded().SDL_UpdateTexture(cached.texture, nullptr, bitmap->Data(), bitmap->Pitch()) != 0) {
            Log::Error(fmt::format("a {}x{} picture could not be uploaded: {}", bitmap->Width(), bitmap->Height(),
                                   engine::Loaded().SDL_GetError()));
            engine::Loaded().SDL_DestroyTexture(cached.texture);
            _failed.insert(bitmap->Id());
            _textures.erase(it);
            return nullptr;
        }
        cached.version = bitmap->Version();
    }
    return cached.texture;
}

// Fills _units and _batchTextures for the list. DrawPrepared can then run several times, once per
// changed rectangle, without matching rectangles or looking up textures again.
void SdlDrawer::Prepare(const DrawList& list)
{
    _units.clear();
    _batchTextures.clear();
    _marker.clear();
    // The frame size is not known here, so bounds are limited by a value far larger than a frame.
    // A quarter of the int maximum leaves room for adding a position and a size.
    const int width = std::numeric_limits<int>::max() / 4;
    for (std::size_t b = 0; b < list.Batches().size(); ++b) {
        const DrawBatch& batch = list.Batches()[b];
        SDL_Texture* texture = batch.texture ? TextureFor(batch.texture) : nullptr;
        // Added before empty or fully clipped batches are skipped, so that _batchTextures can be
        // indexed by batch number.
        _batchTextures.push_back(texture);
        if (batch.indices.empty() || (batch.clip && (batch.clip->width <= 0 || batch.clip->height <= 0)))
            continue;
        auto bounds = [&](std::size_t first) {
            return FrameDamage::TriangleBounds(batch.vertices[static_cast<std::size_t>(batch.indices[first])],
                                               batch.vertices[static_cast<std::size_t>(batch.indices[first + 1])],
                                               batch.vertices[static_cast<std::size_t>(batch.indices[first + 2])], batch.clip,
                                               width, width);
        };
        // A batch drawn in the marker colour goes as triangles only.
        const bool rectangles = !batch.texture || texture != nullptr;
        const std::size_t count = batch.indices.size();
        // A rectangle uses up six indices and a triangle three. With nine indices that start with
        // a rectangle, i goes from 0 to 6, where too few remain for another rectangle, and the
        // last three become a triangle. One or two left over are ignored.
        for (std::size_t i = 0; i + 3 <= count;) {
            std::optional<AlignedRect> rect;
            if (rectangles && i + 6 <= count)
                rect = MatchRect(batch, i, batch.texture.get());
            if (!rect) {
                _units.push_back({b, i, i + 3, false, {}, bounds(i), false});
                i += 3;
                continue;
            }
            PixelRect covered{rect->x, rect->y, rect->width, rect->height};
            if (batch.clip)
                covered = PixelRect::Intersect(covered, *batch.clip);
            // A 16x16 source drawn at 32x32 is scaled; CoverScaledCopies must not let a changed
            // rectangle cut through it.
            const bool scaled = batch.texture && (rect->sourceWidth != rect->width || rect->sourceHeight != rect->height);
            _units.push_back({b, i, i + 6, true, *rect, covered, scaled});
            i += 6;
        }
    }
}

// Draws the units of the last Prepare, which must have been given the same list. Neighbouring
// triangles of a batch are gathered in _runIndices and sent in one call; a rectangle or a new
// batch ends the run. With a region, units outside it are skipped and the clip is narrowed to it,
// so pixels outside stay as they are.
void SdlDrawer::DrawPrepared(const DrawList& list, const std::optional<PixelRect>& region)
{
    constexpr int STRIDE = static_cast<int>(sizeof(DrawVertex));
    std::size_t runBatch = 0;
    const DrawVertex* runVertices = nullptr;
    auto flush = [&] {
        if (_runIndices.empty())
            return;
        const DrawBatch& batch = list.Batches()[runBatch];
        // The whole vertex array is passed because the indices count from the batch's first
        // vertex, even when the run holds just some of its triangles.
        engine::Loaded().SDL_RenderGeometryRaw(_renderer, _batchTextures[runBatch], &runVertices->x, STRIDE,
                                               reinterpret_cast<const SDL_Color*>(&runVertices->color), STRIDE, &runVertices->u,
                                               STRIDE, static_cast<int>(batch.vertices.size()), _runIndices.data(),
                                               static_cast<int>(_runIndices.size()), static_cast<int>(sizeof(int)));
        _runIndices.clear();
    };
    std::optional<std::size_t> clipped;
    bool skipBatch = false;
    for (const Unit& unit : _units) {
        if (region && (unit.bounds.width <= 0 || PixelRect::Intersect(unit.bounds, *region).width <= 0
                       || PixelRect::Intersect(unit.bounds, *region).height <= 0))
            continue;
        // Clip and vertices are set up once per batch; clipped starts empty, so the first unit
        // drawn does this too. The flush comes first because the waiting triangles still need the
        // previous batch's clip, texture and vertices.
        if (clipped != unit.batch) {
            flush();
            clipped = unit.batch;
            const DrawBatch& batch = list.Batches()[unit.batch];
            std::optional<PixelRect> clip = batch.clip;
            if (region)
                clip = clip ? PixelRect::Intersect(*clip, *region) : *region;
            skipBatch = clip && (clip->width <= 0 || clip->height <= 0);
            if (clip) {
                const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
                engine::Loaded().SDL_RenderSetClipRect(_renderer, &rect);
            } else {
                engine::Loaded().SDL_RenderSetClipRect(_renderer, nullptr);
            }
            runBatch = unit.batch;
            runVertices = batch.vertices.data();
            // Without its texture the batch is drawn from a copy of its vertices in the marker
            // colour. The flush above has already sent any run that pointed into _marker, so it
            // can be overwritten.
            if (batch.texture && !_batchTextures[unit.batch]) {
                _marker.assign(batch.vertices.begin(), batch.vertices.end());
                for (auto& vertex : _marker)
                    vertex.color = MARKER;
                runVertices = _marker.data();
            }
        }
        if (skipBatch)
            continue;
        if (unit.isRect) {
            // Triangles waiting from earlier in the list must be drawn before this rectangle, or
            // it would end up beneath them.
            flush();
            DrawRect(unit.rect, _batchTextures[unit.batch]);
            continue;
        }
        const DrawBatch& batch = list.Batches()[unit.batch];
        _runIndices.insert(_runIndices.end(), batch.indices.begin() + static_cast<std::ptrdiff_t>(unit.first),
                           batch.indices.begin() + static_cast<std::ptrdiff_t>(unit.last));
    }
    flush();
    // Otherwise the clip of the last batch would also limit the fill that clears the next changed
    // rectangle.
    engine::Loaded().SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlDrawer::Draw(const DrawList& list)
{
    Prepare(list);
    DrawPrepared(list, std::nullopt);
    DropExpired();
}

// Makes sure that _frame has the given size and returns whether frames can be kept on it. A size
// change replaces the texture. After one failure it is not tried again, so the warning appears
// once and DrawFrame draws whole frames.
bool SdlDrawer::EnsureFrameTexture(int width, int height)
{
    if (_frame && _frameWidth == width && _frameHeight == height)
        return true;
    if (_frameTextureFailed)
        return false;
    if (_frame)
        engine::Loaded().SDL_DestroyTexture(_frame);
    _frame = engine::Loaded().SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, width),
                                                std::max(1, height));
    // A new texture holds nothing of the earlier frames, so comparing with them would leave parts
    // undrawn.
    _damage.Forget();
    if (!_frame) {
        // Every frame is then drawn whole, which shows the same.
        Log::Warning(fmt::format("frames are drawn whole: the renderer has no {}x{} texture to keep them on: {}", width, height,
                                 engine::Loaded().SDL_GetError()));
        _frameTextureFailed = true;
        return false;
    }
    // Copying the frame to the output replaces the pixels there instead of blending with them.
    engine::Loaded().SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
    _frameWidth = width;
    _frameHeight = height;
    return true;
}

// Grows each rectangle around every scaled copy it would cut, and returns false if the whole frame
// should be drawn instead. A rectangle {0, 0, 10, 10} that cuts a copy at {5, 5, 20, 20} becomes
// {0, 0, 25, 25}. Growing may cut another copy, so passes repeat until one changes nothing, at
// most eight. Copies that lie fully inside or outside need no growth.
bool SdlDrawer::CoverScaledCopies(std::vector<PixelRect>& rects, int width, int height) const
{
    for (int pass = 0; pass < 8; ++pass) {
        bool grew = false;
        std::vector<PixelRect> grown;
        for (PixelRect rect : rects) {
            for (const Unit& unit : _units) {
                if (!unit.scaled)
                    continue;
                const PixelRect overlap = PixelRect::Intersect(unit.bounds, rect);
                if (overlap.width <= 0 || overlap.height <= 0 || overlap == unit.bounds)
                    continue;
                const int x0 = std::min(rect.x, unit.bounds.x);
                const int y0 = std::min(rect.y, unit.bounds.y);
                const int x1 = std::max(rect.x + rect.width, unit.bounds.x + unit.bounds.width);
                const int y1 = std::max(rect.y + rect.height, unit.bounds.y + unit.bounds.height);
                rect = {x0, y0, x1 - x0, y1 - y0};
                grew = true;
            }
            FrameDamage::AddMerged(grown, rect);
        }
        rects = std::move(grown);
        std::int64_t area = 0;
        for (const PixelRect& r : rects)
            area += static_cast<std::int64_t>(r.width) * r.height;
        // Beyond this share of the frame's area, redrawing parts is given up; the sum is 64-bit so
        // that large rectangles do not overflow it.
        if (static_cast<double>(area) > FrameDamage::WHOLE_SHARE * width * height)
            return false;
        if (!grew)
            return true;
    }
    return false;
}

// Draws the list as a frame and returns whether anything was drawn anew. Without keeping, that is
// always the whole frame. With it, a Kept output is changed in place, while a LostOnPresent output
// is drawn to _frame and copied from there. Presenting is left to the caller.
bool SdlDrawer::DrawFrame(const DrawList& list, int width, int height, Show show)
{
    Prepare(list);
    // A Kept output holds the previous frame itself, so no frame texture is made for it.
    const bool keep = _keeping == Keeping::ChangedParts && (_output == Output::Kept || EnsureFrameTexture(width, height));
    auto clear = [this](const PixelRect* rect) {
        engine::Loaded().SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        if (!rect) {
            engine::Loaded().SDL_RenderSetClipRect(_renderer, nullptr);
            engine::Loaded().SDL_RenderClear(_renderer);
            return;
        }
        const SDL_Rect area{rect->x, rect->y, rect->width, rect->height};
        engine::Loaded().SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        engine::Loaded().SDL_RenderFillRect(_renderer, &area);
        engine::Loaded().SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    };
    if (!keep) {
        _damage.Forget();
        clear(nullptr);
        DrawPrepared(list, std::nullopt);
        _lastExtent = FrameDamage::Extent::Whole;
        DropExpired();
        return true;
    }
    FrameDamage::Extent extent = _damage.Update(list, width, height);
    // A copy, because CoverScaledCopies changes the rectangles. If it gives up, they are not used,
    // as the frame is drawn whole.
    std::vector<PixelRect> rects = _damage.Rectangles();
    if (extent == FrameDamage::Extent::Parts && _clipMovesScaledCopies && !CoverScaledCopies(rects, width, height))
        extent = FrameDamage::Extent::Whole;
    if (extent != FrameDamage::Extent::None) {
        if (_output == Output::LostOnPresent)
            engine::Loaded().SDL_SetRenderTarget(_renderer, _frame);
        if (extent == FrameDamage::Extent::Whole) {
            clear(nullptr);
            DrawPrepared(list, std::nullopt);
        } else {
            // Each rectangle is cleared before its units are drawn again; otherwise translucent
            // ones would blend with their own earlier pixels.
            for (const PixelRect& rect : rects) {
                clear(&rect);
                DrawPrepared(list, rect);
            }
        }
        // The target goes back to the output before the copy below, since a texture cannot be
        // copied onto itself.
        if (_output == Output::LostOnPresent)
            engine::Loaded().SDL_SetRenderTarget(_renderer, nullptr);
    }
    // After a present the output's content is lost, so Show::Always copies the kept frame even
    // when nothing changed. The result is still false then: it tells of changes, not of the copy.
    if (_output == Output::LostOnPresent && (extent != FrameDamage::Extent::None || show == Show::Always)) {
        engine::Loaded().SDL_RenderSetClipRect(_renderer, nullptr);
        engine::Loaded().SDL_RenderCopy(_renderer, _frame, nullptr, nullptr);
    }
    _lastExtent = extent;
    DropExpired();
    return extent != FrameDamage::Extent::None;
}

// Draws one matched rectangle, as a tinted texture copy or as a plain fill. The clip is already
// set by DrawPrepared. The texture's tint and the renderer's blend mode are put back, so that
// neither carries over to later drawing.
void SdlDrawer::DrawRect(const AlignedRect& rect, SDL_Texture* texture)
{
    const Color32 c = rect.color;
    if (texture) {
        engine::Loaded().SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        engine::Loaded().SDL_SetTextureAlphaMod(texture, c.a);
        const SDL_Rect source{rect.sourceX, rect.sourceY, rect.sourceWidth, rect.sourceHeight};
        const SDL_Rect destination{rect.x, rect.y, rect.width, rect.height};
        engine::Loaded().SDL_RenderCopy(_renderer, texture, &source, &destination);
        engine::Loaded().SDL_SetTextureColorMod(texture, 255, 255, 255);
        engine::Loaded().SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    // An opaque fill needs no blending, which is what makes it fast in the software renderer.
    engine::Loaded().SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    engine::Loaded().SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect destination{rect.x, rect.y, rect.width, rect.height};
    engine::Loaded().SDL_RenderFillRect(_renderer, &destination);
    engine::Loaded().SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Destroys the textures of bitmaps that no longer exist. The cache holds them weakly, so the
// texture must be destroyed here before its entry goes, as SDL does not do so by itself while the
// renderer lives.
void SdlDrawer::DropExpired()
{
    std::erase_if(_textures, [](auto& entry) {
        if (!entry.second.bitmap.expired())
            return false;
        engine::Loaded().SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

} // namespace engine
