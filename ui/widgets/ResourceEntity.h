#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

#include <string_view>

namespace engine {
class Text;
}

namespace scene::ui {

// The amount cell of loot and cost rows (battle reports, sectors, outposts, transports, duels).
class ResourceEntity : public engine::Component {
public:
    // Set in the layout (the builder wires it).
    engine::WeakRef<engine::Text> textNum;

    // The amount shortened ("56.7k" with the text table's suffix) or in "N0".
    void SetValue(int num, bool shortNum);
    // Shows or hides the whole cell.
    void SetActive(bool active);

    // The amount, with an icon of the art library before it unless `icon` is empty; 140 by 36
    // units.
    static void Build(engine::GameObject& root, std::string_view icon);
    static engine::Prefab Template(std::string_view icon = {});
};

} // namespace scene::ui
