#pragma once

#include <string_view>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
}

namespace scene::ui {

// A group's emblem: a background, a middle and a foreground layer, each a numbered sprite of the
// registry's group-logo sets.
class SimpleLogo : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> backgroundImage;
    engine::WeakRef<engine::Image> middleImage;
    engine::WeakRef<engine::Image> foregroundImage;

    // The emblem string as the group editor writes it: background, middle and foreground numbers
    // joined by "." ("3.12.7"); further parts are ignored. Throws ArgumentException "cannot parse
    // 'S' - why" for fewer than three numbers or a part that is no integer.
    void SetData(std::string_view valueString);
    // Drawn as soon as the sprite registry has loaded; a number a set lacks shows the empty sprite.
    void SetData(int background, int middle, int foreground);

    // Three stretched layers over each other, background first.
    static void Build(engine::GameObject& root);
    static engine::Prefab Template();

private:
    engine::Subscription _loaded;
};

} // namespace scene::ui
