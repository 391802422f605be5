#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::models::profiles {
class IUserProfile;
}

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// One distinguished player of a war's overview (the most points, kills or operations): picture,
// group, rank and the number that distinguished them; hidden when that number is 0.
class GroupWarTopPlayer final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> score;
    engine::WeakRef<scene::ui::Logo> groupImage;
    engine::WeakRef<scene::ui::Logo> playerImage;
    engine::WeakRef<engine::Text> playerName;
    engine::WeakRef<engine::Text> rankName;
    engine::WeakRef<engine::Image> rankIcon;

    void SetData(std::shared_ptr<const models::profiles::IUserProfile> profile, int value);
};

} // namespace vorlApp::social
