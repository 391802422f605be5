#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Group.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

class RankToggle;

// The member editor over the own group page: one member's rank, statistics and time in the group,
// the change of the member's rank, the dismissal of another member, and the player's own leaving.
// Who may change what follows the player's rights and group rank: a rank number at or above the
// player's own (rank 1 is the boss).
class MemberPage final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> groupName;
    engine::WeakRef<scene::ui::Logo> memberIcon;
    engine::WeakRef<engine::Image> memberRank;
    engine::WeakRef<engine::Image> memberStatusIcon;
    engine::WeakRef<engine::Text> memberName;
    engine::WeakRef<engine::Text> memberSince;
    std::vector<engine::WeakRef<RankToggle>> rankToggles;
    engine::WeakRef<engine::Button> saveButton;
    engine::WeakRef<engine::Button> removeButton;
    engine::WeakRef<engine::Text> removeText;
    engine::WeakRef<engine::Text> offensiveUnits;
    engine::WeakRef<engine::Text> defensiveUnits;
    engine::WeakRef<engine::Text> lastOnline;
    engine::WeakRef<engine::Text> gwTotal;
    engine::WeakRef<engine::Text> gwSectors;
    engine::WeakRef<engine::Text> gwMvp;
    engine::WeakRef<engine::Text> gwDangerous;
    engine::WeakRef<engine::Text> gwActive;

    void SetData(const models::Group::Member& member);
    const std::optional<models::Group::Member>& member() const { return _member; }
    // The rank of the first toggle that is on; 0 when none is.
    int SelectedRank() const;

    void OnToggleChanged();
    void OnSaveClick();
    void OnRemoveClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGroupChanged();
    void Refresh();
    bool MayChangeRank() const;

    std::optional<models::Group::Member> _member;
    models::ChangeSubscription _groupChanged;
};

} // namespace vorlApp::social
