#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/profiles/IProfile.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class Text;
}

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// A leader card of a monthly board: the picture, name, a middle line, an optional bottom line,
// the score and the coins of its place. It shows no place: the card's slot says it.
class HofLeader final : public engine::Component, public models::profiles::IProfileView {
public:
    engine::WeakRef<scene::ui::Logo> logo;
    engine::WeakRef<engine::Text> textTop;
    engine::WeakRef<engine::Text> textMiddle;
    // A card template may leave it out.
    engine::WeakRef<engine::Text> textBottom;
    engine::WeakRef<engine::Text> textReward;
    engine::WeakRef<engine::Text> textScore;

    void SetReward(int reward);
    // Draws the card from that profile; a kind the card does not show leaves it blank, logged.
    void Show(std::shared_ptr<const models::profiles::IProfile> profile);

    void Visit(const models::profiles::IUserProfile& profile) override;
    void Visit(const models::profiles::INpcProfile& profile) override;
    void Visit(const models::profiles::IGroupProfile& profile) override;
    void Visit(const models::profiles::IAdminProfile& profile) override;

private:
    void LeaveBlank(const char* kind);

    std::shared_ptr<const models::profiles::IProfile> _profile;
};

} // namespace vorlApp::social
