#pragma once

#include "engine/render/DrawSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Rect.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiMesh.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Bitmap;
class Graphic;
class RectTransform;

// A graphic as its canvas draws it in a frame: for tests and tools that look at what a frame shows
// (whether texts are legible against what is under them, whether a page fits the screen).
struct DrawnGraphic {
    Graphic* graphic = nullptr;
    // The bounds of its triangles in screen pixels from the bottom-left corner (y up), before the
    // clip.
    Rect bounds;
    // The clip of the masks above it, in the same pixels; none: unclipped.
    std::optional<Rect> clip;
    // Its tint's alpha times the alpha of the canvas groups above it.
    float alpha = 1;
    // The picture its triangles are textured with (after its material), or none.
    std::shared_ptr<const Bitmap> texture;
};

// A screen-space overlay: the UI elements below it, drawn over the 3D world. A root canvas covers
// the screen: its rectangle is the screen's size divided by the scale factor (its CanvasScaler's,
// 1 without one), so world units under it are screen pixels. Canvases draw in sort order (later
// registration on top among equal orders); a canvas nested in another draws as part of it unless it
// overrides the sorting, and then in its own order. Within a canvas, graphics draw in hierarchy
// order (depth first, children after their parent, later siblings on top).
//
// Each frame a root canvas places itself and runs the layout of its elements (layout groups,
// content size fitters) in LateUpdate, and again before it draws and before the event system
// raycasts, so that changes made later in the frame show; a layout that nothing it reads changed
// since is kept as it is.
class Canvas : public Component, public IDrawSource {
public:
    Canvas() = default;
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { _overrideSorting = override; }
    // Roots only; see CanvasScaler.
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    // The outermost enabled canvas above (or this one).
    Canvas& RootCanvas() const;
    // Draws itself (a root, or a nested canvas that overrides sorting).
    bool OwnsDrawing() const { return IsRootCanvas() || _overrideSorting; }
    RectTransform& GetRectTransform() const;

    // Places a root canvas on the screen and lays out its elements now.
    void UpdateCanvas();
    // Every UI graphic under the screen point that takes pointers, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    // Enabled canvases that draw themselves, topmost (drawn last) first.
    static std::vector<Canvas*> ActiveCanvasesTopFirst();
    // What the enabled canvases would draw in a frame of width x height pixels, in drawing order
    // (the lowest canvas first), without drawing it: the graphics that Draw leaves out (hidden,
    // transparent, wholly clipped or off the frame) are not listed.
    static std::vector<DrawnGraphic> Drawn(int width, int height);
    // Places and lays out every enabled root canvas.
    static void UpdateAllCanvases();

    DrawPass Pass() const override { return DrawPass::Overlay; }
    int DrawOrder() const override { return _sortingOrder; }
    void Draw(DrawList& list, int width, int height) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // A graphic in drawing order with what its ancestors decided for it.
    struct Item {
        Graphic* graphic;
        Matrix4x4 matrix;
        float alpha;
        // In screen units, y up.
        std::optional<Rect> clip;
        bool visible;
        bool blocksRaycasts;
    };
    struct WalkState {
        Matrix4x4 matrix;
        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
    };

    void Collect(std::vector<Item>& items) const;
    void CollectObject(const GameObject& object, WalkState state, bool isSelf, std::vector<Item>& items) const;
    // Adds the item's triangles to list, and what it drew to drawn, where they are given.
    void Emit(const Item& item, DrawList* list, std::vector<DrawnGraphic>* drawn, int width, int height) const;
    void PlaceRoot(int screenWidth, int screenHeight);

    static std::vector<Canvas*>& Registered();

    // Reused for every graphic drawn, to keep its storage.
    mutable UiMesh _mesh;
    mutable std::vector<DrawVertex> _vertices;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::uint64_t _sequence = 0;
    // The stamp (ChangeStamps) the last layout pass began at; 0 before the first.
    std::uint64_t _laidOutAt = 0;
};

} // namespace engine
