#pragma once

#include <vector>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/User.h"
#include "ui/windows/FullscreenWindow.h"

namespace engine {
class GameObject;
}

namespace vorlApp::progression {

class QuestScroller;

// The fullscreen window "quests": the player's quests, completed and daily ones first, with the
// tracking switch. It follows the player while shown; hiding it tells the server that the new
// quests were seen, when it counts any.
class Quests final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "quests";

    // Set in the layout (the builder wires them).
    engine::WeakRef<QuestScroller> questScroller;
    engine::WeakRef<engine::GameObject> noQuestsHint;
    engine::WeakRef<engine::GameObject> trackingOn;
    engine::WeakRef<engine::GameObject> trackingOff;

    void Refresh();
    void SetTracking(bool isEnabled);
    void OnTrackingToggleClick();
    void OnCloseClick();

    // Completed first, then daily, then further along, then by id; stable.
    static std::vector<models::User::UserQuest> SortQuests(std::vector<models::User::UserQuest> quests);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    models::ChangeSubscription _userChanged;
    models::ChangeSubscription _trackingChanged;
};

} // namespace vorlApp::progression
