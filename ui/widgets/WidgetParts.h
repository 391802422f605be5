#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/text/TextRenderer.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace scene::ui {

// The pieces the widgets' builders make their objects from: UI rectangles placed by anchors, and
// the pictures and texts on them, in the art library's pictures and the client's text sizes.
class WidgetParts {
public:
    // The rectangle of an object (the object gets one when it has a plain transform).
    static engine::RectTransform& Rect(engine::GameObject& object);
    // A new child whose rectangle fills its parent's.
    static engine::RectTransform& Stretched(std::string name, engine::GameObject& parent);
    // A new child of a fixed size, its pivot at `pivot` and placed there in the parent (both
    // anchors at that point of the parent).
    static engine::RectTransform& Fixed(std::string name, engine::GameObject& parent, engine::Vector2 pivot,
                                        engine::Vector2 size, engine::Vector2 position = {});

    // A picture of the art library on the object; sliced when the picture has borders.
    static engine::Image& Picture(engine::GameObject& object, std::string_view sprite);
    // A text on the object: the client's text settings, centred unless told otherwise.
    static engine::Text& Label(engine::GameObject& object, int fontSize,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
};

} // namespace scene::ui
