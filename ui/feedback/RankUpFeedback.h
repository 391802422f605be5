#pragma once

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
    // A rank without a picture is logged and shown without one.
    void SetData(int newRank);
};

} // namespace scene::ui
