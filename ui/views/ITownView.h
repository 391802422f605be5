#pragma once

#include <memory>

#include "models/profiles/IUserProfileable.h"
#include "ui/views/IViewState.h"

namespace scene {

// The player's town as the scene root sees it; the town view of the layer above implements it.
class ITownView {
public:
    virtual ~ITownView() = default;

    // A new state of the town's default look, the one at the top of the stack when the game
    // scene starts.
    virtual ViewStatePtr CreateDefaultState() = 0;
    // The town camera's opening flight, as the game is shown; the camera decides whether one is due.
    virtual void PlayIntro() = 0;
    // A new state of the town's defense view, or null while the town has none.
    virtual ViewStatePtr CreateDefenseState() { return nullptr; }
    // The owner of the town shown, or null (the player's own town, or none loaded).
    virtual std::shared_ptr<const vorlApp::models::profiles::IUserProfileable> GetOwner() const { return nullptr; }
};

} // namespace scene
