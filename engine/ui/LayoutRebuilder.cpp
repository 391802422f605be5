#include "engine/ui/LayoutRebuilder.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <span>

namespace engine {

namespace {

struct Node {
    RectTransform* rect = nullptr;
    // The enabled layout elements, and the components they are, side by side.
    std::vector<ILayoutElement*> elements;
    std::vector<Component*> elementComponents;
    std::vector<std::pair<Component*, ILayoutController*>> selfControllers;
    std::vector<std::pair<Component*, ILayoutController*>> groupControllers;
};

template<class F>
void Guarded(Component* component, F&& call)
{
    try {
        call();
    } catch (...) {
        LogCurrentException("the layout of " + component->Describe());
    }
}

} // namespace

// The nodes of one rebuild, depth first, and its rectangles sorted for ElementsOf. Canvases rebuild
// every frame: a walk is kept for the next rebuild at the same depth of nesting, and reuses its
// lists, so that a frame's layout allocates nothing once it has seen its tree.
struct LayoutRebuilder::Walk {
    std::vector<Node> nodes;
    std::size_t used = 0;
    std::vector<std::pair<const RectTransform*, const Node*>> byRect;

    std::span<const Node> Nodes() const { return {nodes.data(), used}; }

    // The components are looked at once per rebuild: the casts are what a layout costs most.
    void Collect(RectTransform& rect)
    {
        if (used == nodes.size())
            nodes.emplace_back();
        Node& node = nodes[used++];
        node.rect = &rect;
        node.elements.clear();
        node.elementComponents.clear();
        node.selfControllers.clear();
        node.groupControllers.clear();
        rect.GetGameObject().VisitComponents<Component>([&node](Component& component) {
            if (!component.Enabled())
                return;
            if (ComponentIs<ILayoutElement>(component))
                if (auto* element = dynamic_cast<ILayoutElement*>(&component)) {
                    node.elements.push_back(element);
                    node.elementComponents.push_back(&component);
                }
            if (ComponentIs<ILayoutController>(component))
                if (auto* controller = dynamic_cast<ILayoutController*>(&component))
                    (controller->ControlsSelf() ? node.selfControllers : node.groupControllers).emplace_back(&component, controller);
        });
        for (GameObject& child : rect.GetGameObject().Children())
            if (child.ActiveInHierarchy())
                if (auto* childRect = dynamic_cast<RectTransform*>(&child.GetTransform()))
                    Collect(*childRect);
    }

    void Index()
    {
        byRect.clear();
        for (const Node& node : Nodes())
            byRect.emplace_back(node.rect, &node);
        // A rectangle is collected once; sorted by address for a binary search.
        std::sort(byRect.begin(), byRect.end());
    }

    const Node* Find(const RectTransform& rect) const
    {
        auto it = std::lower_bound(byRect.begin(), byRect.end(), &rect,
                                   [](const auto& entry, const RectTransform* key) { return entry.first < key; });
        return it != byRect.end() && it->first == &rect ? it->second : nullptr;
    }

    void RunAxis(bool horizontal) const
    {
        const std::span<const Node> all = Nodes();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            for (std::size_t i = 0; i < it->elements.size(); ++i)
                Guarded(it->elementComponents[i], [&, element = it->elements[i]] {
                    if (horizontal)
                        element->CalculateLayoutInputHorizontal();
                    else
                        element->CalculateLayoutInputVertical();
                });
        for (const Node& node : all)
            for (const auto* controllers : {&node.selfControllers, &node.groupControllers})
                for (const auto& [component, controller] : *controllers)
                    Guarded(component, [&, controller = controller] {
                        if (horizontal)
                            controller->SetLayoutHorizontal();
                        else
                            controller->SetLayoutVertical();
                    });
    }
};

LayoutRebuilder::Walk*& LayoutRebuilder::Current()
{
    static Walk* current = nullptr;
    return current;
}

const std::vector<ILayoutElement*>* LayoutRebuilder::ElementsOf(const RectTransform& rect)
{
    const Walk* walk = Current();
    if (!walk)
        return nullptr;
    const Node* node = walk->Find(rect);
    return node ? &node->elements : nullptr;
}

void LayoutRebuilder::Rebuild(RectTransform& root)
{
    // One walk per depth of nesting: a rebuild inside a rebuild (a controller that rebuilds a part)
    // keeps the outer one's walk as it is.
    static std::vector<std::unique_ptr<Walk>> walks;
    static std::size_t depth = 0;
    if (depth == walks.size())
        walks.push_back(std::make_unique<Walk>());
    Walk& walk = *walks[depth];
    walk.used = 0;
    walk.Collect(root);
    walk.Index();
    Walk* outer = Current();
    Current() = &walk;
    ++depth;
    struct Restore {
        Walk* outer;
        std::size_t& depth;
        ~Restore()
        {
            Current() = outer;
            --depth;
        }
    } restore{outer, depth};
    walk.RunAxis(true);
    walk.RunAxis(false);
}

} // namespace engine
