#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Text;
}

namespace scene::ui {

// Halloween tokens gained: spiders, bats and pumpkins, each beside its picture.
class HalloweenTokenFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "HalloweenTokenFeedback";

    HalloweenTokenFeedback();

    engine::WeakRef<engine::Text> spiders;
    engine::WeakRef<engine::Text> bats;
    engine::WeakRef<engine::Text> pumpkins;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(int spider, int bat, int pumpkin);
};

} // namespace scene::ui
