#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Text;
}

namespace scene::ui {

// The small number floating over a counter after its amount changed. Its float-up animation is
// the default state of the animator on its object, so showing it starts the animation anew and
// the animation hides the flyer when it ends.
class ResourceFlyer final : public engine::Component {
public:
    engine::WeakRef<engine::Text> flyerText;

    void Show();
    void Hide();

    // Seconds from Show until the flyer hides itself.
    static constexpr float DURATION = 1.5f;

    // A hidden flyer over the top edge of `parent`, 120 by 30 units.
    static ResourceFlyer& Build(engine::GameObject& parent);
};

} // namespace scene::ui
