#pragma once

#include "core/TimerHandle.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class Text;
}

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// The HUD's standings of the running group war: both groups by tag and logo, both scores and the
// time left. It hides itself when the group model carries no war; a tap loads the war and opens
// its details.
class GroupWarStandings final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> warCountdown;
    engine::WeakRef<engine::Text> myName;
    engine::WeakRef<scene::ui::Logo> myLogo;
    engine::WeakRef<engine::Text> myPoints;
    engine::WeakRef<engine::Text> opponentName;
    engine::WeakRef<scene::ui::Logo> opponentLogo;
    engine::WeakRef<engine::Text> opponentPoints;

    // "getGroupWarInfo" for the war, then its result window (not the feedback queue's).
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGroupChanged();

    core::TimerHandle _warTimer;
    int _shownWar = 0;
    engine::Subscription _uiReady;
    models::ChangeSubscription _groupChanged;
};

} // namespace vorlApp::social
