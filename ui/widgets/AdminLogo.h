#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scene::ui {

// Marks the administration's picture, which its template fixes.
class AdminLogo : public engine::Component {
public:
    static void Build(engine::GameObject& root);
    static engine::Prefab Template();
};

} // namespace scene::ui
