#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace vorlApp::models::types {
class Achievement;
}

namespace scene::ui {

// An achievement reached a new stage: its medal, title and stage, what the stage asks, and the
// coins and points it brings.
class AchievementFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "AchievementFeedback";

    AchievementFeedback();

    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Text> header;
    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::Text> coins;
    engine::WeakRef<engine::Text> points;
    engine::WeakRef<engine::GameObject> coinsIcon;

    // An achievement the catalogue lacks is logged and the popup shows its id and stage alone.
    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const vorlApp::models::types::Achievement& achievement);

private:
    engine::Subscription _iconLoaded;
};

} // namespace scene::ui
