#pragma once

#include <array>
#include <memory>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/PictureRegistry.h"
#include "models/profiles/IProfile.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// A row of the challenge window's leader boards: place, picture, name, rank, group, challenge
// rank and score, the player's own row highlighted.
class RankingChallengeEntry final : public engine::Component, public models::profiles::IProfileView {
public:
    engine::WeakRef<engine::GameObject> backgroundImage;
    engine::WeakRef<engine::Text> textPosition;
    engine::WeakRef<scene::ui::Logo> logo;
    engine::WeakRef<engine::Image> imgPosition;
    engine::WeakRef<engine::Image> imgChallengeRank;
    engine::WeakRef<engine::Text> textChallengeRank;
    engine::WeakRef<engine::Text> textTop;
    engine::WeakRef<engine::Text> textMiddle;
    engine::WeakRef<engine::Text> textBottom;
    engine::WeakRef<engine::Text> textScore;
    std::array<models::Picture, 4> positionSprites;

    // Draws the row; a kind other than a ranked player is left blank, logged.
    void Show(std::shared_ptr<const models::profiles::IProfile> profile);
    RankingChallengeEntry& SetPosition(int position);

    void Visit(const models::profiles::IUserProfile& profile) override;
    void Visit(const models::profiles::INpcProfile& profile) override;
    void Visit(const models::profiles::IGroupProfile& profile) override;
    void Visit(const models::profiles::IAdminProfile& profile) override;

private:
    void LeaveBlank(const char* kind);

    std::shared_ptr<const models::profiles::IProfile> _profile;
    engine::Subscription _pictureLoaded;
};

} // namespace vorlApp::social
