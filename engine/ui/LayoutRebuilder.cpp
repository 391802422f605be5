#include "engine/ui/LayoutRebuilder.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Node {
    RectTransform* rect;
    std::vector<std::pair<Component*, ILayoutElement*>> elements;
    std::vector<std::pair<Component*, ILayoutController*>> selfControllers;
    std::vector<std::pair<Component*, ILayoutController*>> groupControllers;
};

// The components are looked at once per rebuild: the casts are what a layout costs most.
void CollectNodes(RectTransform& rect, std::vector<Node>& nodes)
{
    Node node{&rect, {}, {}, {}};
    for (Component* component : rect.GetGameObject().GetComponents<Component>()) {
        if (!component->Enabled())
            continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(component))
            node.elements.emplace_back(component, element);
        if (auto* controller = dynamic_cast<ILayoutController*>(component))
            (controller->ControlsSelf() ? node.selfControllers : node.groupControllers).emplace_back(component, controller);
    }
    nodes.push_back(std::move(node));
    for (GameObject& child : rect.GetGameObject().Children())
        if (child.ActiveInHierarchy())
            if (auto* childRect = dynamic_cast<RectTransform*>(&child.GetTransform()))
                CollectNodes(*childRect, nodes);
}

template<class F>
void Guarded(Component* component, F&& call)
{
    try {
        call();
    } catch (...) {
        LogCurrentException("the layout of " + component->Describe());
    }
}

void RunAxis(const std::vector<Node>& nodes, bool horizontal)
{
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (const auto& [component, element] : it->elements)
            Guarded(component, [&, element = element] {
                if (horizontal)
                    element->CalculateLayoutInputHorizontal();
                else
                    element->CalculateLayoutInputVertical();
            });
    for (const Node& node : nodes)
        for (const auto* controllers : {&node.selfControllers, &node.groupControllers})
            for (const auto& [component, controller] : *controllers)
                Guarded(component, [&, controller = controller] {
                    if (horizontal)
                        controller->SetLayoutHorizontal();
                    else
                        controller->SetLayoutVertical();
                });
}

} // namespace

LayoutRebuilder::ElementMap*& LayoutRebuilder::Current()
{
    static ElementMap* current = nullptr;
    return current;
}

const std::vector<ILayoutElement*>* LayoutRebuilder::ElementsOf(const RectTransform& rect)
{
    ElementMap* map = Current();
    if (!map)
        return nullptr;
    auto it = map->find(&rect);
    return it == map->end() ? nullptr : &it->second;
}

void LayoutRebuilder::Rebuild(RectTransform& root)
{
    std::vector<Node> nodes;
    CollectNodes(root, nodes);
    ElementMap elements;
    elements.reserve(nodes.size());
    for (const Node& node : nodes) {
        auto& list = elements[node.rect];
        for (const auto& entry : node.elements)
            list.push_back(entry.second);
    }
    // A rebuild inside a rebuild (a controller that rebuilds a part) keeps the outer one's map.
    ElementMap* outer = Current();
    Current() = &elements;
    try {
        RunAxis(nodes, true);
        RunAxis(nodes, false);
    } catch (...) {
        Current() = outer;
        throw;
    }
    Current() = outer;
}

} // namespace engine
