#pragma once

#include <memory>

#include "engine/scene/Prefab.h"
#include "engine/scene/Vector2.h"
#include "ui/widgets/AFixedLogo.h"

namespace vorlApp::models::profiles {
class IGroupProfile;
}

namespace scene::ui {

class SimpleLogo;

// A group's emblem where the profile is always a group; the tap can open the group. A bad emblem
// string is logged and the emblem is hidden.
class GroupLogo : public AFixedLogo {
public:
    GroupLogo() : AFixedLogo("GroupLogo") {}

    // Set in the layout (the builder wires it): the emblem, a fixed child.
    engine::WeakRef<SimpleLogo> simpleLogo;

    void SetData(std::shared_ptr<const vorlApp::models::profiles::IGroupProfile> profile, bool profileLink);

    static void Build(engine::GameObject& root, engine::Vector2 size);
    static engine::Prefab Template(engine::Vector2 size = {100, 100});

protected:
    engine::Component* PictureComponent() const override;
};

} // namespace scene::ui
