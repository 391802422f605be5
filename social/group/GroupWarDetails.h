#pragma once

#include <optional>
#include <string>

#include "core/GOPool.h"
#include "core/actions/GetGroupWarInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

class GroupWarInfoMemberStatsEntry;

// A war's details: both groups' points against the war's maximum and every member's points, the
// best first. A running war shows since when it runs.
class GroupWarDetails final : public engine::Component {
public:
    // Reached points show in this colour, in bold.
    static constexpr std::string_view MAX_POINTS_COLOR = "#EBEBEB";

    // Set in the layout (the builder wires them).
    engine::Prefab memberStatsTemplate;
    engine::WeakRef<engine::GameObject> myMemberStatsContainer;
    engine::WeakRef<engine::GameObject> opponentMemberStatsContainer;
    engine::WeakRef<engine::Text> time;
    engine::WeakRef<engine::Text> myName;
    engine::WeakRef<scene::ui::Logo> myLogo;
    engine::WeakRef<engine::Text> myPoints;
    engine::WeakRef<engine::Text> opponentName;
    engine::WeakRef<scene::ui::Logo> opponentLogo;
    engine::WeakRef<engine::Text> opponentPoints;

    void Init(const core::actions::GroupWarInfo& groupWar);
    void SetActive(bool active);

    // "points | max", the points bold in MAX_POINTS_COLOR once they reach the maximum.
    static std::string PointsText(int points);

private:
    std::optional<core::actions::GroupWarInfo> _groupWar;
    std::optional<core::GOPool<GroupWarInfoMemberStatsEntry>> _memberStats;
};

} // namespace vorlApp::social
