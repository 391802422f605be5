#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
}

namespace battle {

// A unit type's button on the unit page; its object is named after the type.
class UnitSelector final : public engine::Component {
public:
    engine::Color iconInactiveColor{1, 1, 1, 0.75f};
    engine::Color iconActiveColor{1, 1, 1, 1};
    engine::Color backgroundInactiveColor{0.35f, 0.3f, 0.25f, 1};
    engine::Color backgroundActiveColor{0.95f, 0.7f, 0.2f, 1};
    engine::WeakRef<engine::Image> background;
    engine::WeakRef<engine::Image> icon;

    void Select();
    void Unselect();
    // Faint: the type is locked.
    void Disable();
    bool selected() const { return _selected; }

private:
    bool _selected = false;
};

} // namespace battle
