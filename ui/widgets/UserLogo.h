#pragma once

#include <memory>

#include "engine/scene/Prefab.h"
#include "engine/scene/Vector2.h"
#include "ui/widgets/AFixedLogo.h"

namespace vorlApp::models::profiles {
class IUserProfile;
}

namespace scene::ui {

class AvatarLogo;

// A player's avatar where the profile is always a player; the tap can open the profile. A bad
// avatar string is logged and the avatar is hidden.
class UserLogo : public AFixedLogo {
public:
    UserLogo() : AFixedLogo("UserLogo") {}

    // Set in the layout (the builder wires it): the avatar, a fixed child.
    engine::WeakRef<AvatarLogo> avatarLogo;

    void SetData(std::shared_ptr<const vorlApp::models::profiles::IUserProfile> profile, bool profileLink);

    static void Build(engine::GameObject& root, engine::Vector2 size);
    static engine::Prefab Template(engine::Vector2 size = {100, 100});

protected:
    engine::Component* PictureComponent() const override;
};

} // namespace scene::ui
