#pragma once

#include "core/TimerHandle.h"
#include "engine/event/Subscription.h"
#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class Text;
}

namespace scene::ui {
class GroupLogo;
}

namespace vorlApp::social {

// The HUD's count down to the next group-war slot while the own group is registered or the server
// names the next war: every full hour of server time is a slot, unless the named war is later. At
// zero it shows the assigning message for ten seconds and asks for fresh models; a group that is
// still only registered then hears that the assignment failed and counts to the next slot. The
// element hides itself when it has nothing to count down to, and a tap opens the registration.
class GroupWarCountdown final : public engine::Component {
public:
    static constexpr int ASSIGNING_SECONDS = 10;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> countdown;
    engine::WeakRef<scene::ui::GroupLogo> logo;

    // The end of the count for a server time: the next full hour after it (a full hour itself
    // gives the one after), or the named war when that is later.
    static engine::DateTime SlotEnd(engine::DateTime now, const std::optional<engine::DateTime>& nextGroupWar);

    void OnClick();
    bool Counting() const { return _timer.Registered(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCountdown();
    void StartAssigning();
    void OnAssigned();
    void Deactivate();

    core::TimerHandle _timer;
    engine::Subscription _uiReady;
    models::ChangeSubscription _models;
};

} // namespace vorlApp::social
