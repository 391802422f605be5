#include "engine/render/SdlDrawer.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstddef>
#include <vector>

namespace engine {

static_assert(sizeof(Color32) == sizeof(SDL_Color) && alignof(Color32) == alignof(SDL_Color));

SdlDrawer::~SdlDrawer()
{
    for (auto& [id, cached] : _textures)
        SDL_DestroyTexture(cached.texture);
}

SDL_Texture* SdlDrawer::TextureFor(const std::shared_ptr<const Bitmap>& bitmap)
{
    if (_failed.contains(bitmap->Id()))
        return nullptr;
    auto [it, inserted] = _textures.try_emplace(bitmap->Id());
    CachedTexture& cached = it->second;
    if (inserted) {
        cached.bitmap = bitmap;
        cached.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap->Width(),
                                           bitmap->Height());
        if (!cached.texture) {
            Log::Error(fmt::format("a {}x{} picture could not become a texture: {}", bitmap->Width(), bitmap->Height(),
                                   SDL_GetError()));
            _failed.insert(bitmap->Id());
            _textures.erase(it);
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    if (cached.version != bitmap->Version()) {
        if (SDL_UpdateTexture(cached.texture, nullptr, bitmap->Data(), bitmap->Pitch()) != 0) {
            Log::Error(fmt::format("a {}x{} picture could not be uploaded: {}", bitmap->Width(), bitmap->Height(),
                                   SDL_GetError()));
            SDL_DestroyTexture(cached.texture);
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
            SDL_RenderSetClipRect(_renderer, &rect);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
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
        SDL_RenderGeometryRaw(_renderer, texture, &vertices->x, STRIDE, reinterpret_cast<const SDL_Color*>(&vertices->color),
                              STRIDE, &vertices->u, STRIDE, static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), static_cast<int>(sizeof(int)));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    DropExpired();
}

void SdlDrawer::DropExpired()
{
    std::erase_if(_textures, [](auto& entry) {
        if (!entry.second.bitmap.expired())
            return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

} // namespace engine
