#pragma once

#include "engine/scene/Component.h"
#include "models/ChangeSubscription.h"
#include "models/Wares.h"
#include "models/constants/TownDecoration.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
}

namespace vorlApp::models::profiles {
class IUserProfileable;
}

namespace vorlApp::town {

class DecorationWaresIcon;

// A decoration of a town scene: shown when the shown player owns it; an earning one also has a
// money icon for what waits there and a visit icon until the first wares update.
class DecorationController : public engine::Component {
public:
    // Its id in the catalogue's town decorations.
    int decorationID = 0;
    // Only on earning decorations.
    DecorationWaresIcon* waresIcon = nullptr;
    engine::GameObject* visitIcon = nullptr;

    // Follows the catalogue's entry of its id for the object's life.
    void Init();
    void OnConstantsChanged();
    // Shows the decoration exactly when the profile owns it; returns that.
    bool MaybeShow(std::shared_ptr<const models::profiles::IUserProfileable> user);
    // Shows the money icon for what waits (none: hidden); InvalidOperationException without icon.
    void AdjustWaresIcon(const models::Wares::DecorationWares* waiting);
    // The catalogue's position of the decoration; KeyNotFoundException while the catalogue lacks it.
    std::int32_t GetPosition() const;
    const std::shared_ptr<const models::profiles::IUserProfileable>& ShownFor() const { return _user; }

private:
    std::optional<models::constants::TownDecoration> _townDecoration;
    std::shared_ptr<const models::profiles::IUserProfileable> _user;
    models::ChangeSubscription _constantsChanged;
};

} // namespace vorlApp::town
