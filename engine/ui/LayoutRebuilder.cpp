#include "engine/ui/LayoutRebuilder.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

namespace {

void CollectNodes(RectTransform& rect, std::vector<RectTransform*>& nodes)
{
    nodes.push_back(&rect);
    for (GameObject& child : rect.GetGameObject().Children())
        if (child.ActiveInHierarchy())
            if (auto* childRect = dynamic_cast<RectTransform*>(&child.GetTransform()))
                CollectNodes(*childRect, nodes);
}

template<class T, class F>
void ForEachEnabled(const RectTransform& rect, F&& visit)
{
    for (Component* component : rect.GetGameObject().GetComponents<Component>()) {
        if (!component->Enabled())
            continue;
        auto* match = dynamic_cast<T*>(component);
        if (!match)
            continue;
        try {
            visit(*match);
        } catch (...) {
            LogCurrentException("the layout of " + component->Describe());
        }
    }
}

void RunAxis(const std::vector<RectTransform*>& nodes, bool horizontal)
{
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        ForEachEnabled<ILayoutElement>(**it, [&](ILayoutElement& element) {
            if (horizontal)
                element.CalculateLayoutInputHorizontal();
            else
                element.CalculateLayoutInputVertical();
        });
    for (RectTransform* node : nodes) {
        for (bool self : {true, false})
            ForEachEnabled<ILayoutController>(*node, [&](ILayoutController& controller) {
                if (controller.ControlsSelf() != self)
                    return;
                if (horizontal)
                    controller.SetLayoutHorizontal();
                else
                    controller.SetLayoutVertical();
            });
    }
}

} // namespace

void LayoutRebuilder::Rebuild(RectTransform& root)
{
    std::vector<RectTransform*> nodes;
    CollectNodes(root, nodes);
    RunAxis(nodes, true);
    RunAxis(nodes, false);
}

} // namespace engine
