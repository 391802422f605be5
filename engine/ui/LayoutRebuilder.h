#pragma once

#include <vector>

namespace engine {

class ILayoutElement;
class RectTransform;

// Runs the layout of a subtree now: for widths, then for heights, every layout element computes
// what it asks for (children before parents), then every layout controller sizes and places
// (parents before children, an object's own fitter before its group). Canvases run it every
// frame; code that reads a layout it has just changed runs it itself.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
    static void ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }

    // While a rebuild runs: the enabled layout elements of an element of its subtree, found once
    // for the whole rebuild; null outside one or for an element it did not collect.
    static const std::vector<ILayoutElement*>* ElementsOf(const RectTransform& rect);

private:
    // One rebuild's view of its subtree; defined in the source.
    struct Walk;
    static Walk*& Current();
};

} // namespace engine
