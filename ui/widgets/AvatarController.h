#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace scene::ui {

class Logo;

// Keeps a logo on the player's own profile, linked, while enabled.
class AvatarController : public engine::Component {
public:
    // Set in the layout.
    engine::WeakRef<Logo> logo;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    vorlApp::models::ChangeSubscription _userChanged;
};

} // namespace scene::ui
