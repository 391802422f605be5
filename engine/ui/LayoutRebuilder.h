#pragma once

namespace engine {

class RectTransform;

// Runs the layout of a subtree now: for widths, then for heights, every layout element computes
// what it asks for (children before parents), then every layout controller sizes and places
// (parents before children, an object's own fitter before its group). Canvases run it every
// frame; code that reads a layout it has just changed runs it itself.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
    static void ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }
};

} // namespace engine
