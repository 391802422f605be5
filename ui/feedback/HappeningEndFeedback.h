#pragma once

#include <memory>
#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class Text;
}

namespace vorlApp::models::profiles {
class IUserProfile;
}

namespace scene::ui {

class AvatarLogo;

// A happening has ended: its winner's picture, name and score, and until when the ranking stands.
class HappeningEndFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "HappeningEndFeedback";

    HappeningEndFeedback();

    engine::WeakRef<AvatarLogo> winnerLogo;
    engine::WeakRef<engine::Text> message;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    // A winner's picture that cannot be read is logged and left off; without a winner neither
    // picture nor name shows.
    void SetData(const std::string& type, const std::shared_ptr<const vorlApp::models::profiles::IUserProfile>& winner,
        int winnerScore);

    // The bold line naming the happening that ended, with its line break.
    static std::string EndedLine(const std::string& type);
};

} // namespace scene::ui
