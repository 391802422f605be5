#include "engine/render/SdlDrawer.h"

#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

static_assert(sizeof(Color32) == sizeof(SDL_Color) && alignof(Color32) == alignof(SDL_Color));

// Two triangles that make an axis-aligned rectangle of one colour, showing (when textured) an
// axis-aligned, unflipped part of whole texels of the texture: SDL fills or copies those far
// faster than it rasterises triangles.
struct SdlDrawer::AlignedRect {
    SDL_Rect destination;
    SDL_Rect source;
    Color32 color;
};

namespace {

// Positions are cut to whole pixels the way SDL cuts triangle corners, so that both ways cover
// the same pixels.
int Pixel(float position)
{
    return static_cast<int>(position);
}

} // namespace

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
        return 6 - t[0] - t[1] - t[2];
    };
    const int missingA = missing(a);
    const int missingB = missing(b);
    if (missingA < 0 || missingB < 0 || missingA + missingB != 3 || x1 <= x0 || y1 <= y0)
        return std::nullopt;

    AlignedRect rect{{Pixel(x0), Pixel(y0), Pixel(x1) - Pixel(x0), Pixel(y1) - Pixel(y0)}, {}, color};
    if (texture) {
        float u0 = 0;
        float u1 = 0;
        float v0 = 0;
        float v1 = 0;
        for (const DrawVertex* corner : corners) {
            (corner->x == x0 ? u0 : u1) = corner->u;
            (corner->y == y0 ? v0 : v1) = corner->v;
        }
        for (const DrawVertex* corner : corners)
            if (corner->u != (corner->x == x0 ? u0 : u1) || corner->v != (corner->y == y0 ? v0 : v1))
                return std::nullopt;
        const float width = static_cast<float>(texture->Width());
        const float height = static_cast<float>(texture->Height());
        auto texel = [](float value, int& out) {
            out = static_cast<int>(std::lround(value));
            return std::abs(value - static_cast<float>(out)) < 1e-3f;
        };
        int s0 = 0;
        int s1 = 0;
        int t0 = 0;
        int t1 = 0;
        if (u1 <= u0 || v1 <= v0 || !texel(u0 * width, s0) || !texel(u1 * width, s1) || !texel(v0 * height, t0)
            || !texel(v1 * height, t1))
            return std::nullopt;
        rect.source = {s0, t0, s1 - s0, t1 - t0};
    }
    return rect;
}

SdlDrawer::~SdlDrawer()
{
    for (auto& [id, cached] : _textures)
        engine::Loaded().SDL_DestroyTexture(cached.texture);
}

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

void SdlDrawer::Draw(const DrawList& list)
{
    std::vector<DrawVertex> marker;
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.indices.empty())
            continue;
        if (batch.clip) {
            const SDL_Rect rect{batch.clip->x, batch.clip->y, batch.clip->width, batch.clip->height};
            if (rect.w <= 0 || rect.h <= 0)
                continue;
            engine::Loaded().SDL_RenderSetClipRect(_renderer, &rect);
        } else {
            engine::Loaded().SDL_RenderSetClipRect(_renderer, nullptr);
        }
        SDL_Texture* texture = batch.texture ? TextureFor(batch.texture) : nullptr;
        const DrawVertex* vertices = batch.vertices.data();
        if (batch.texture && !texture) {
            marker.assign(batch.vertices.begin(), batch.vertices.end());
            for (auto& vertex : marker)
                vertex.color = MARKER;
            vertices = marker.data();
        }
        constexpr int STRIDE = static_cast<int>(sizeof(DrawVertex));
        auto triangles = [&](std::size_t from, std::size_t to) {
            if (to <= from)
                return;
            engine::Loaded().SDL_RenderGeometryRaw(_renderer, texture, &vertices->x, STRIDE,
                                  reinterpret_cast<const SDL_Color*>(&vertices->color), STRIDE, &vertices->u, STRIDE,
                                  static_cast<int>(batch.vertices.size()), batch.indices.data() + from,
                                  static_cast<int>(to - from), static_cast<int>(sizeof(int)));
        };
        // A batch drawn in the marker colour goes as triangles only.
        const bool rectangles = !batch.texture || texture != nullptr;
        const std::size_t count = batch.indices.size();
        std::size_t pending = 0;
        for (std::size_t i = 0; rectangles && i + 6 <= count;) {
            const auto rect = MatchRect(batch, i, batch.texture.get());
            if (!rect) {
                i += 3;
                continue;
            }
            triangles(pending, i);
            DrawRect(*rect, texture);
            i += 6;
            pending = i;
        }
        triangles(pending, count);
    }
    engine::Loaded().SDL_RenderSetClipRect(_renderer, nullptr);
    DropExpired();
}

void SdlDrawer::DrawRect(const AlignedRect& rect, SDL_Texture* texture)
{
    const Color32 c = rect.color;
    if (texture) {
        engine::Loaded().SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        engine::Loaded().SDL_SetTextureAlphaMod(texture, c.a);
        engine::Loaded().SDL_RenderCopy(_renderer, texture, &rect.source, &rect.destination);
        engine::Loaded().SDL_SetTextureColorMod(texture, 255, 255, 255);
        engine::Loaded().SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    // An opaque fill needs no blending, which is what makes it fast in the software renderer.
    engine::Loaded().SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    engine::Loaded().SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    engine::Loaded().SDL_RenderFillRect(_renderer, &rect.destination);
    engine::Loaded().SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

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
