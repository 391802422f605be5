#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {

// The player's new rank, with its picture.
class RankUpFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "RankUpFeedback";

    RankUpFeedback();

    engine::WeakRef<engine::Image> rankIcon;
    engine::WeakRef<engine::Text> header;
    engine::WeakRef<engine::Text> text;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(int newRank);

private:
    engine::Subscription _iconLoaded;
};

} // namespace scene::ui
