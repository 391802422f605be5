#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/PictureRegistry.h"
#include "models/profiles/IProfile.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::core::actions {
class UserRankProfile;
}

namespace vorlApp::social {

// One row of a leader board: the place (its number on a medal of the first three or a plain
// plate), the player's or group's picture, name, a middle line, an optional bottom line and the
// score. The rows that differ in the picture beside the name derive from it.
class ARankingEntry : public engine::Component, public models::profiles::IProfileView {
public:
    engine::WeakRef<engine::Text> _textPosition;
    engine::WeakRef<scene::ui::Logo> _logo;
    engine::WeakRef<engine::Image> _imgPosition;
    engine::WeakRef<engine::Text> _textTop;
    engine::WeakRef<engine::Text> _textMiddle;
    // A row template may leave it out.
    engine::WeakRef<engine::Text> _textBottom;
    engine::WeakRef<engine::Text> _textScore;
    // First, second, third place and any other.
    std::array<models::Picture, 4> _positionSprites;

    // Draws the row from that profile; a kind the row does not show leaves it blank, logged.
    void Show(std::shared_ptr<const models::profiles::IProfile> profile);
    virtual void SetPosition(int position);

    void Visit(const models::profiles::IUserProfile& profile) override;
    void Visit(const models::profiles::INpcProfile& profile) override;
    void Visit(const models::profiles::IGroupProfile& profile) override;
    void Visit(const models::profiles::IAdminProfile& profile) override;

    // "-" for an unplaced row, else the place.
    static std::string PositionText(int position);
    // The medal of places 1 to 3, the plain plate (3) for every other place.
    static std::size_t PositionSpriteIndex(int position);

protected:
    // The picture beside the name: the player's rank or challenge rank; none for a group.
    virtual void ShowRankPicture(const core::actions::UserRankProfile& row) = 0;
    virtual void HideRankPicture() = 0;

private:
    void LeaveBlank(const char* kind);

    std::shared_ptr<const models::profiles::IProfile> _profile;
};

} // namespace vorlApp::social
