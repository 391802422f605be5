#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws a DrawList through an SDL renderer (a window's or a software one): one SDL_RenderGeometryRaw
// call per batch, alpha-blended, except that two triangles making an axis-aligned rectangle of one
// colour (showing whole texels, unflipped) are filled or copied as a rectangle, which the
// software renderer does many times faster. Keeps one texture per bitmap, uploads it again when the bitmap's
// version changes and frees it once the bitmap is gone. A bitmap that cannot become a texture is
// logged once and its triangles are drawn in the marker colour.
class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    void Draw(const DrawList& list);
    std::size_t TextureCount() const { return _textures.size(); }

    // Magenta: what a picture that failed to load is drawn as.
    static constexpr Color32 MARKER{255, 0, 255, 255};

private:
    struct CachedTexture {
        std::weak_ptr<const Bitmap> bitmap;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };

    SDL_Texture* TextureFor(const std::shared_ptr<const Bitmap>& bitmap);
    struct AlignedRect;
    // The rectangle that the two triangles from index first make, if they make one.
    static std::optional<AlignedRect> MatchRect(const DrawBatch& batch, std::size_t first, const Bitmap* texture);
    void DrawRect(const AlignedRect& rect, SDL_Texture* texture);
    void DropExpired();

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, CachedTexture> _textures;
    std::unordered_set<std::uint64_t> _failed;
};

} // namespace engine
