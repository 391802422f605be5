#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/profiles/IUserProfileable.h"

namespace engine {
class Text;
}

namespace scene::ui {

class Logo;

// The owner plate of a visited town: the owner's logo, name, group and rank in the group, asked
// of the town view each time the plate shows.
class TownOwner final : public engine::Component {
public:
    engine::WeakRef<Logo> logo;
    engine::WeakRef<engine::Text> username;
    engine::WeakRef<engine::Text> groupName;
    engine::WeakRef<engine::Text> groupRank;

    void SetData(const std::shared_ptr<const vorlApp::models::profiles::IUserProfileable>& profile);
    void SetEmpty();

    // The plate at the top of `parent`'s middle.
    static TownOwner& Build(engine::GameObject& parent);

protected:
    void OnEnable() override;
};

} // namespace scene::ui
