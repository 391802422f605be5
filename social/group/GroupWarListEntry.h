#pragma once

#include <optional>

#include "core/actions/GetGroupWars.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// One war of the group's war history; a tap opens the war in the result window.
class GroupWarListEntry final : public engine::Component, public models::profiles::IProfileView {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::Logo> opponentLogo;
    engine::WeakRef<engine::Text> opponentName;
    engine::WeakRef<engine::Text> time;
    engine::WeakRef<engine::Text> duration;
    engine::WeakRef<engine::Text> score;
    engine::WeakRef<engine::Button> result;
    engine::WeakRef<engine::Text> resultText;
    engine::Color activeColor{1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 1};
    engine::Color victoryColor{0, 170 / 255.0f, 61 / 255.0f, 1};
    engine::Color defeatColor{195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1};

    void SetData(const core::actions::GroupWarEntry& entry);
    // "getGroupWarInfo", then the war's result window, whose overview leads back to this history.
    void OnClick();

    void Visit(const models::profiles::IUserProfile& profile) override;
    void Visit(const models::profiles::INpcProfile& profile) override;
    void Visit(const models::profiles::IGroupProfile& profile) override;
    void Visit(const models::profiles::IAdminProfile& profile) override;

    // "start - end": the end as short time when both fall on one UTC date, else its natural time;
    // " - ???" while the war runs.
    static std::string TimeText(const core::actions::GroupWarEntry& entry);

private:
    // An opponent that is no group: its name only.
    void NotAGroup(const models::profiles::IProfile& profile);

    std::optional<core::actions::GroupWarEntry> _data;
};

} // namespace vorlApp::social
