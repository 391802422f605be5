/*
 * Lays out canvases and flattens their object trees into lists of graphics, to draw them or to
 * find those under a screen point. Canvases are registered while enabled, and a root canvas is
 * fitted to the screen and laid out again only when change stamps call for it. Collect walks the
 * tree in paint order, handing matrix, alpha and clip down from parent to child. Draw and Drawn
 * pass the items on to Emit in that order, and Raycast goes through them backwards so that the
 * topmost comes first.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/ChangeStamps.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

namespace engine {

namespace {

template<class T>
T* EnabledComponent(const GameObject& object)
{
    // Asked for every ancestor of every canvas each frame: no list is made.
    T* found = nullptr;
    // The visit goes on after a match, so the test of found makes the first enabled component win.
    object.VisitComponents<T>([&found](T& component) {
        if (!found && component.Enabled())
            found = &component;
    });
    return found;
}

// Rectangles that do not meet give one of zero size, not a negative one: 0 to 10 and 20 to 30 give
// xMin 20 and xMax max(20, 10) = 20.
Rect IntersectRects(const Rect& a, const Rect& b)
{
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// What a component is to a canvas walk (main thread only). The walk meets every component of every
// element, so the answer is found once per type (with casts) and then read by the type's identity.
enum Kind : unsigned { GRAPHIC = 1, CANVAS_GROUP = 2, MASK = 4, RECT_MASK = 8, CANVAS = 16 };

// The kinds are bits because one type may be several at once. They depend on the type alone, so
// whether a component is enabled must be checked separately.
unsigned KindsOf(const Component& component)
{
    static std::vector<std::pair<const std::type_info*, unsigned>> known;
    const std::type_info* type = &typeid(component);
    for (const auto& [t, kinds] : known)
        if (t == type)
            return kinds;
    unsigned kinds = 0;
    kinds |= dynamic_cast<const Graphic*>(&component) ? GRAPHIC : 0u;
    kinds |= dynamic_cast<const CanvasGroup*>(&component) ? CANVAS_GROUP : 0u;
    kinds |= dynamic_cast<const Mask*>(&component) ? MASK : 0u;
    kinds |= dynamic_cast<const RectMask2D*>(&component) ? RECT_MASK : 0u;
    kinds |= dynamic_cast<const Canvas*>(&component) ? CANVAS : 0u;
    known.emplace_back(type, kinds);
    return kinds;
}

// TRS without the rotation's work where there is none, as for most UI elements.
Matrix4x4 LocalMatrix(const Transform& transform)
{
    const Quaternion rotation = transform.LocalRotation();
    if (!(rotation == Quaternion::IDENTITY))
        return Matrix4x4::TRS(transform.LocalPosition(), rotation, transform.LocalScale());
    // Without rotation the product is just the scale on the diagonal and the position in the last
    // column; the other cells rely on a new matrix being the identity.
    Matrix4x4 m;
    const Vector3 p = transform.LocalPosition();
    const Vector3 scale = transform.LocalScale();
    m.m[0][0] = scale.x;
    m.m[1][1] = scale.y;
    m.m[2][2] = scale.z;
    m.m[0][3] = p.x;
    m.m[1][3] = p.y;
    m.m[2][3] = p.z;
    return m;
}

// Rounds to the nearest value and clamps, so a tint above 1 brightens without wrapping around: 200
// times 1.5 gives 255, not 44.
Color32 Multiply(Color32 c, Color tint)
{
    auto channel = [](std::uint8_t value, float factor) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value * factor, 0.0f, 255.0f)));
    };
    return {channel(c.r, tint.r), channel(c.g, tint.g), channel(c.b, tint.b), channel(c.a, tint.a)};
}

} // namespace

std::vector<Canvas*>& Canvas::Registered()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

Canvas::~Canvas()
{
    // Repeats what OnDisable does, so no list keeps a dangling pointer if the canvas goes without
    // being disabled first. Erasing a pointer that is not in the list does nothing.
    DrawSources::Remove(*this);
    std::erase(Registered(), this);
}

void Canvas::Awake()
{
    // Called for its side effect: it gives the object a RectTransform if it has none.
    GetRectTransform();
}

void Canvas::OnEnable()
{
    static std::uint64_t sequence = 0;
    // Grows with every enabling, so among canvases of equal sorting order the one enabled last
    // comes out on top, also when it is switched off and on again.
    _sequence = ++sequence;
    // Zero means not laid out yet and forces a layout at the next update.
    _laidOutAt = 0;
    Registered().push_back(this);
    DrawSources::Add(*this);
}

void Canvas::OnDisable()
{
    DrawSources::Remove(*this);
    std::erase(Registered(), this);
}

void Canvas::LateUpdate()
{
    // A nested canvas is laid out as part of its root's tree, so only roots start an update.
    if (IsRootCanvas())
        UpdateCanvas();
}

// May add a component although it is const, so even a first read can change the object.
RectTransform& Canvas::GetRectTransform() const
{
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform()))
        return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

// Disabled canvases above do not count: switching off the outer canvas makes the inner one a root.
bool Canvas::IsRootCanvas() const
{
    for (const GameObject* object = GetGameObject().Parent(); object; object = object->Parent())
        if (EnabledComponent<Canvas>(*object))
            return false;
    return true;
}

Canvas& Canvas::RootCanvas() const
{
    // Starts with this canvas and does not stop at the first one above, so the outermost enabled
    // canvas wins.
    auto* root = const_cast<Canvas*>(this);
    for (const GameObject* object = GetGameObject().Parent(); object; object = object->Parent())
        if (Canvas* canvas = EnabledComponent<Canvas>(*object))
            root = canvas;
    return *root;
}

float Canvas::ScaleFactor() const
{
    // Only the root's scaler counts; one on a nested canvas is not asked.
    if (!IsRootCanvas())
        return RootCanvas().ScaleFactor();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(Screen::Width(), Screen::Height()) : 1.0f;
}

// Makes world units below the canvas equal screen pixels, with y up from the bottom-left corner. A
// 1920 by 1080 screen at scale 2 gives a canvas of 960 by 540 units, centred at (960, 540).
void Canvas::PlaceRoot(int screenWidth, int screenHeight)
{
    RectTransform& rect = GetRectTransform();
    const float scale = ScaleFactor();
    // Upright on the screen also below a turned object of the scene (labels kept beside a field).
    rect.SetRotation(Quaternion::IDENTITY);
    rect.SetLocalScale({scale, scale, scale});
    rect.SetAnchors(Vector2::ZERO, Vector2::ZERO);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale});
    rect.SetPosition({static_cast<float>(screenWidth) / 2, static_cast<float>(screenHeight) / 2, 0});
}

void Canvas::UpdateCanvas()
{
    if (!IsRootCanvas()) {
        RootCanvas().UpdateCanvas();
        return;
    }
    // Comes before the stamp test, so that a new screen size or scale is noticed as a change.
    PlaceRoot(Screen::Width(), Screen::Height());
    // What the layout reads lies in the canvas's subtree and in the scene's structure, and every
    // change to it is stamped; a pass that changed something runs again, until one changes nothing.
    RectTransform& rect = GetRectTransform();
    if (_laidOutAt != 0 && rect.SubtreeChangedAt() <= _laidOutAt && ChangeStamps::StructureChangedAt() <= _laidOutAt)
        return;
    // Taken before the rebuild, so that changes made by the rebuild itself count as newer. If this
    // is 50 and the layout stamps a change with 51, the next call lays out again; if it changes
    // nothing, the next call returns early.
    const std::uint64_t before = ChangeStamps::Now();
    LayoutRebuilder::Rebuild(rect);
    _laidOutAt = before;
}

void Canvas::UpdateAllCanvases()
{
    // A copy: layout code may enable or disable canvases.
    const std::vector<Canvas*> canvases = Registered();
    // A canvas in the copy may be gone by its turn, so its address is looked up in the live list
    // before it is used. Canvases enabled during the loop are not visited in this call.
    for (Canvas* canvas : canvases)
        if (std::find(Registered().begin(), Registered().end(), canvas) != Registered().end() && canvas->IsRootCanvas())
            canvas->UpdateCanvas();
}

std::vector<Canvas*> Canvas::ActiveCanvasesTopFirst()
{
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Registered())
        if (canvas->OwnsDrawing())
            canvases.push_back(canvas);
    // Higher sorting order first, then the later enabled; Drawn reverses this to get paint order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder)
            return a->_sortingOrder > b->_sortingOrder;
        return a->_sequence > b->_sequence;
    });
    return canvases;
}

void Canvas::Collect(std::vector<Item>& items) const
{
    WalkState state;
    state.matrix = GetTransform().LocalToWorldMatrix();
    // The walk starts at this canvas, so the effect of canvas groups further up has to be fetched
    // here.
    if (const GameObject* parent = GetGameObject().Parent()) {
        CanvasGroup::Effect above = CanvasGroup::Combined(*parent);
        state.alpha = above.alpha;
        state.blocksRaycasts = above.blocksRaycasts;
    }
    // The matrix already includes this object's own transform; isSelf keeps it from being applied
    // twice.
    CollectObject(GetGameObject(), state, true, items);
}

// Adds an object before its children, so children paint over their parent and later siblings over
// earlier ones. The state is passed by value, so what an object changes reaches its descendants
// but not its siblings.
void Canvas::CollectObject(const GameObject& object, WalkState state, bool isSelf, std::vector<Item>& items) const
{
    if (!object.ActiveInHierarchy())
        return;
    const Transform& transform = object.GetTransform();
    const std::vector<Component*> components = object.GetComponents<Component>();
    unsigned present = 0;
    // Collects the kinds of the enabled components once, so that the loops below run only where
    // there is something to find.
    for (const Component* component : components)
        if (component->Enabled())
            present |= KindsOf(*component);
    if (!isSelf) {
        // A nested canvas that overrides sorting is left out with its whole subtree; one that does
        // not is walked like any other object. The canvas being collected is exempt, or it would
        // drop itself.
        if (present & CANVAS)
            for (const Component* component : components)
                if (component->Enabled() && (KindsOf(*component) & CANVAS) && static_cast<const Canvas*>(component)->_overrideSorting)
                    return;
        state.matrix = state.matrix * LocalMatrix(transform);
    }
    if (present & CANVAS_GROUP)
        for (const Component* component : components) {
            if (!component->Enabled() || !(KindsOf(*component) & CANVAS_GROUP))
                continue;
            const auto* group = static_cast<const CanvasGroup*>(component);
            // The reset comes before the group's own values, which therefore still apply: below an
            // alpha of 0.5, a group of 0.8 gives 0.8 if it ignores its parents and 0.4 if not.
            if (group->IgnoreParentGroups()) {
                state.alpha = 1;
                state.blocksRaycasts = true;
            }
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    if (rect) {
        bool showGraphic = true;
        if (present & MASK)
            for (const Component* component : components)
                if (component->Enabled() && (KindsOf(*component) & MASK))
                    showGraphic = static_cast<const Mask*>(component)->ShowMaskGraphic();
        // A graphic its mask hides is still added: Emit skips it, but Raycast does not look at
        // visibility, so it can still be hit.
        if (present & GRAPHIC)
            for (Component* component : components)
                if (component->Enabled() && (KindsOf(*component) & GRAPHIC))
                    items.push_back({static_cast<Graphic*>(component), state.matrix, state.alpha, state.clip, showGraphic, state.blocksRaycasts});
        // Done after the graphics are added, so a mask clips its children and not its own graphic.
        // The clip is an upright rectangle, so a turned mask clips to its bounds, and nested masks
        // can only narrow it.
        if (present & (MASK | RECT_MASK)) {
            Rect bounds = RectTransform::Bounds(state.matrix, rect->GetRect());
            state.clip = state.clip ? IntersectRects(*state.clip, bounds) : bounds;
        }
    }
    for (const GameObject& child : object.Children())
        CollectObject(child, state, false, items);
}

// Either target may be null: Draw passes only a list, Drawn only a vector.
void Canvas::Emit(const Item& item, DrawList* list, std::vector<DrawnGraphic>* drawn, int width, int height) const
{
    if (!item.visible || item.alpha <= 0)
        return;
    const Vector3 axisX = item.matrix.MultiplyVector({1, 0, 0});
    const Vector3 axisY = item.matrix.MultiplyVector({0, 1, 0});
    // The longer axis decides, so a graphic stretched to 2 by 1 is made at 2 pixels per unit and
    // stays sharp along the stretched side.
    const float pixelsPerUnit = std::max(axisX.Magnitude(), axisY.Magnitude());
    UiMesh& mesh = _mesh;
    mesh.Clear();
    // A graphic that throws is logged and skipped, so the rest of the canvas is still drawn.
    try {
        item.graphic->PopulateMesh(mesh, pixelsPerUnit);
    } catch (...) {
        LogCurrentException("drawing " + item.graphic->Describe());
        return;
    }
    if (mesh.Empty())
        return;
    Color tint = item.graphic->Tint();
    tint.a *= item.alpha;
    const UiMaterial* material = item.graphic->Material().get();
    std::shared_ptr<const Bitmap> texture = mesh.Texture();
    // A material works on the texture if there is one; otherwise it is applied to each vertex
    // colour below, after the tint.
    if (material)
        texture = material->Apply(texture);
    // Clearing keeps the capacity, so the memory is reused from one graphic to the next.
    std::vector<DrawVertex>& vertices = _vertices;
    vertices.clear();
    // Starts inside out, so that the first vertex sets all four edges.
    float xMin = INFINITY, yMin = INFINITY, xMax = -INFINITY, yMax = -INFINITY;
    for (const UiVertex& v : mesh.Vertices()) {
        const Vector3 p = item.matrix.MultiplyPoint3x4({v.position.x, v.position.y, 0});
        Color32 color = Multiply(v.color, tint);
        if (material && !texture)
            color = material->Apply(color);
        // Drawing counts y down, so it is flipped here: 1000 in a frame of height 1080 becomes 80.
        // The bounds keep y up, to match the clip and the frame.
        vertices.push_back({p.x, static_cast<float>(height) - p.y, color, v.uv.x, v.uv.y});
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    // What lies wholly outside its clip (rows scrolled out of a list) or the frame costs nothing.
    const Rect bounds = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    const Rect frame(0, 0, static_cast<float>(width), static_cast<float>(height));
    if (!bounds.Overlaps(item.clip ? IntersectRects(*item.clip, frame) : frame))
        return;
    if (drawn)
        drawn->push_back({item.graphic, bounds, item.clip, tint.a, texture});
    if (!list)
        return;
    if (item.clip) {
        // Rounds outwards so that partly covered pixels are kept, and the flip makes YMax the top
        // edge. At height 100, a clip from y 10.5 to 40.5 runs from row 59 to 90, which is 31
        // rows.
        const int x0 = static_cast<int>(std::floor(item.clip->XMin()));
        const int y0 = static_cast<int>(std::floor(static_cast<float>(height) - item.clip->YMax()));
        const int x1 = static_cast<int>(std::ceil(item.clip->XMax()));
        const int y1 = static_cast<int>(std::ceil(static_cast<float>(height) - item.clip->YMin()));
        list->SetClip(PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    } else {
        // Without this the clip of the graphic before would go on applying.
        list->SetClip(std::nullopt);
    }
    list->AddTriangles(texture, vertices, mesh.Indices());
}

void Canvas::Draw(DrawList& list, int width, int height)
{
    if (!OwnsDrawing())
        return;
    // Has to come before Collect, which reads the positions that the layout sets.
    if (IsRootCanvas())
        UpdateCanvas();
    std::vector<Item> items;
    Collect(items);
    for (const Item& item : items)
        Emit(item, &list, nullptr, width, height);
}

std::vector<DrawnGraphic> Canvas::Drawn(int width, int height)
{
    std::vector<DrawnGraphic> drawn;
    std::vector<Canvas*> canvases = ActiveCanvasesTopFirst();
    // Bottom canvas first, so the result is in the order in which things are painted.
    std::reverse(canvases.begin(), canvases.end());
    for (Canvas* canvas : canvases) {
        if (canvas->IsRootCanvas())
            canvas->UpdateCanvas();
        std::vector<Item> items;
        canvas->Collect(items);
        for (const Item& item : items)
            canvas->Emit(item, nullptr, &drawn, width, height);
    }
    return drawn;
}

// Adds hits from the topmost down and runs no layout itself, so it sees the positions of the last
// update.
void Canvas::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const
{
    if (!OwnsDrawing())
        return;
    std::vector<Item> items;
    Collect(items);
    for (std::size_t i = items.size(); i-- > 0;) {
        const Item& item = items[i];
        if (!item.graphic->RaycastTarget() || !item.blocksRaycasts)
            continue;
        // Clips are in screen pixels with y up, so the point is compared before it is turned into
        // local units.
        if (item.clip && !item.clip->Contains(screenPoint))
            continue;
        const auto local = RectTransform::ScreenPointToLocal(item.matrix, screenPoint);
        const auto* rect = dynamic_cast<const RectTransform*>(&item.graphic->GetTransform());
        // The hit area is the graphic's whole rectangle, not the pixels it paints. A point that
        // cannot be mapped into the rectangle's plane is no hit.
        if (!local || !rect || !rect->GetRect().Contains(*local))
            continue;
        RaycastResult result;
        result.gameObject = WeakRef<GameObject>(item.graphic->GetGameObject());
        result.kind = RaycastResult::Kind::Ui;
        result.screenPosition = screenPoint;
        const Vector3 world = item.matrix.MultiplyPoint3x4({local->x, local->y, 0});
        result.worldPosition = world;
        result.sortingOrder = _sortingOrder;
        // The place in paint order within this canvas: a higher number lies further up.
        result.depth = static_cast<int>(i);
        results.push_back(std::move(result));
    }
}

} // namespace engine
