#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {

// The player's new challenge rank, its picture and the bonus it brings.
class ChallengeRankUpFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "ChallengeRankUpFeedback";

    ChallengeRankUpFeedback();

    engine::WeakRef<engine::Image> rankIcon;
    engine::WeakRef<engine::Text> rankText;
    engine::WeakRef<engine::Text> titleText;
    engine::WeakRef<engine::Text> bonusText;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    // The picture is the one of the rank's ten (rank 27 shows the picture of 20).
    void SetData(int newRank);

private:
    engine::Subscription _iconLoaded;
};

} // namespace scene::ui
