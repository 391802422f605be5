#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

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
//
// DrawFrame draws a whole frame (on black) and keeps it: on a texture of its own where the renderer
// can draw into one and its output is lost after presenting (a window), or on the output itself
// where that stays as drawn (a surface in memory). A later frame draws again only the parts where
// its triangles differ from the kept frame's (FrameDamage), then shows the kept frame.
class SdlDrawer {
public:
    // Where the renderer draws to keeps its pixels from one frame to the next (a surface in
    // memory), or loses them when presented (a window).
    enum class Output { Kept, LostOnPresent };
    // Whether DrawFrame keeps frames and draws only what changed, or draws every frame whole.
    enum class Keeping { ChangedParts, WholeFrames };

    explicit SdlDrawer(SDL_Renderer* renderer, Output output = Output::Kept, Keeping keeping = Keeping::ChangedParts);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws the list over what the renderer's target holds.
    void Draw(const DrawList& list);
    // Brings the frame of width x height pixels that list draws, on black, onto the renderer's
    // output (not presented). False when it is the frame drawn last time: a window that still
    // shows that one need not present again.
    // Show::Always brings the kept frame onto the output also when it did not change.
    enum class Show { IfChanged, Always };
    bool DrawFrame(const DrawList& list, int width, int height, Show show = Show::IfChanged);
    // The next DrawFrame draws its frame whole (what the output showed was lost).
    void ForgetFrame() { _damage.Forget(); }
    // How the last DrawFrame drew: nothing again, parts, or whole.
    FrameDamage::Extent LastExtent() const { return _lastExtent; }
    void SetKeeping(Keeping keeping);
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
    // Two triangles that make an axis-aligned rectangle of one colour, showing (when textured) an
    // axis-aligned, unflipped part of whole texels of the texture: SDL fills or copies those far
    // faster than it rasterises triangles.
    struct AlignedRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int sourceX = 0;
        int sourceY = 0;
        int sourceWidth = 0;
        int sourceHeight = 0;
        Color32 color;
    };
    // What one call draws: a rectangle, or the triangles of a batch from first to last index.
    struct Unit {
        std::size_t batch = 0;
        std::size_t first = 0;
        std::size_t last = 0;
        bool isRect = false;
        AlignedRect rect;
        // The pixels it can touch (FrameDamage::TriangleBounds), cut to its batch's clip.
        PixelRect bounds;
        // A copy of a picture at another size than its own.
        bool scaled = false;
    };
    // The rectangle that the two triangles from index first make, if they make one.
    static std::optional<AlignedRect> MatchRect(const DrawBatch& batch, std::size_t first, const Bitmap* texture);
    // Splits the list into what is drawn in one call each: rectangles, and runs of triangles.
    void Prepare(const DrawList& list);
    // Draws the prepared list, or only what reaches into region, clipped to it.
    void DrawPrepared(const DrawList& list, const std::optional<PixelRect>& region);
    // Grows the damaged rectangles over every scaled picture they cut, since a scaled copy cut by
    // a clip can sample its picture a pixel off from the whole copy; false when they grow too far.
    bool CoverScaledCopies(std::vector<PixelRect>& rects, int width, int height) const;
    void DrawRect(const AlignedRect& rect, SDL_Texture* texture);
    bool EnsureFrameTexture(int width, int height);
    void DropExpired();

    SDL_Renderer* _renderer;
    Output _output;
    Keeping _keeping;
    std::unordered_map<std::uint64_t, CachedTexture> _textures;
    std::unordered_set<std::uint64_t> _failed;
    std::vector<Unit> _units;
    std::vector<SDL_Texture*> _batchTextures;
    std::vector<int> _runIndices;
    std::vector<DrawVertex> _marker;
    FrameDamage _damage;
    // SDL's software renderer fits a scaled copy cut by a clip to the part it shows, which can
    // sample the picture a pixel off from the whole copy; a GPU's scissor cuts without changing
    // what is sampled.
    bool _clipMovesScaledCopies = true;
    FrameDamage::Extent _lastExtent = FrameDamage::Extent::Whole;
    // The kept frame, where the output loses it.
    SDL_Texture* _frame = nullptr;
    int _frameWidth = 0;
    int _frameHeight = 0;
    bool _frameTextureFailed = false;
};

} // namespace engine
