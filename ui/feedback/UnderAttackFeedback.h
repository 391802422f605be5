#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace scene::ui {

// The player's town is being attacked right now; the watch button plays the battle back.
class UnderAttackFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "UnderAttackFeedback";

    UnderAttackFeedback() : AbstractFeedback(nullptr) {}

    engine::WeakRef<engine::Text> text;
    engine::WeakRef<engine::Button> next;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(int battleID);
    // Starts the playback of the battle, then moves the queue on; the queue stays paused while
    // the battle runs.
    void ShowBattle();

    int BattleID() const { return _battleID; }

private:
    int _battleID = 0;
};

} // namespace scene::ui
