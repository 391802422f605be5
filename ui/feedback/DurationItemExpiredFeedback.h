#pragma once

#include <string>

#include "engine/event/Subscription.h"
#include "engine/platform/Time.h"
#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {

// A bought duration item has run out.
class DurationItemExpiredFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "DurationItemExpiredFeedback";

    DurationItemExpiredFeedback();

    engine::WeakRef<engine::Image> itemIcon;
    engine::WeakRef<engine::Text> titleText;
    engine::WeakRef<engine::Text> textText;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    // The end time shows as the server sent it, in the culture's general short format.
    void SetData(const std::string& type, engine::DateTime dtEnd);

private:
    engine::Subscription _iconLoaded;
};

} // namespace scene::ui
