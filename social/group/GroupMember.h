#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/Group.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace vorlApp::models::profiles {
class IGroupProfileable;
}

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// One row of a group page's member list: a member, or an applicant of the player's own group.
// The row's button opens the member editor (own group) or the handling of an application.
class GroupMember final : public engine::Component {
public:
    using ShowMemberEditorDelegate = std::function<void(const models::Group::Member& member)>;
    // Indexes into the catalogue's member status icons.
    enum class Status { ONLINE = 0, OFFLINE = 1, APPLICANT = 2 };

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> rankIcon;
    engine::WeakRef<scene::ui::Logo> userIcon;
    engine::WeakRef<engine::Image> memberStatus;
    engine::WeakRef<engine::Text> memberName;
    engine::WeakRef<engine::Text> memberRank;
    engine::WeakRef<engine::Button> memberAction;
    engine::WeakRef<engine::Image> memberActionIcon;
    std::shared_ptr<const engine::Sprite> editIcon;
    std::shared_ptr<const engine::Sprite> viewIcon;

    // A member row; without a callback it has no button.
    void Init(const models::profiles::IGroupProfileable& group, const models::Group::Member& member,
        ShowMemberEditorDelegate showMemberEditor);
    // An applicant row of the player's own group.
    void Init(const models::Group& group, const models::Group::Applicant& applicant);
    // Opens the row's player.
    void ShowProfile();

    const std::shared_ptr<const models::profiles::UserProfile>& model() const { return _model; }

private:
    // Name, rank, picture, status and the button; `action` runs on the button after its sound.
    void SetUp(const models::profiles::IGroupProfileable& group, Status status, bool applicant, std::function<void()> action);

    std::shared_ptr<const models::profiles::UserProfile> _model;
};

} // namespace vorlApp::social
