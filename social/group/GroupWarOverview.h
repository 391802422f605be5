#pragma once

#include <memory>
#include <optional>

#include "core/actions/GetGroupWarInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

class GroupWarTopPlayer;

// An ended war at a glance: when and how long it ran, both groups with their scores, hall-of-fame
// points and victory or defeat, and the three distinguished players of both sides.
class GroupWarOverview final : public engine::Component {
public:
    // The two sides' colours, shared by every war page.
    static constexpr engine::Color myColor{1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 1};
    static constexpr engine::Color opponentColor{195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1};

    // Set in the layout (the builder wires them).
    std::shared_ptr<const engine::Sprite> victoryImage;
    std::shared_ptr<const engine::Sprite> defeatImage;
    engine::WeakRef<engine::Text> time;
    engine::WeakRef<engine::Text> duration;
    engine::WeakRef<scene::ui::Logo> myLogo;
    engine::WeakRef<engine::Text> myName;
    engine::WeakRef<engine::Text> myScore;
    engine::WeakRef<engine::Text> myHof;
    engine::WeakRef<engine::Image> myResult;
    engine::WeakRef<scene::ui::Logo> opponentLogo;
    engine::WeakRef<engine::Text> opponentName;
    engine::WeakRef<engine::Text> opponentScore;
    engine::WeakRef<engine::Text> opponentHof;
    engine::WeakRef<engine::Image> opponentResult;
    engine::WeakRef<GroupWarTopPlayer> mostPoints;
    engine::WeakRef<GroupWarTopPlayer> mostKilled;
    engine::WeakRef<GroupWarTopPlayer> mostOps;

    void Init(const core::actions::GroupWarInfo& groupWar);
    void SetActive(bool active);

    // The war's local start and end: the end as short time when both fall on one local date,
    // else its natural time.
    static std::string RangeText(const core::actions::GroupWarInfo& groupWar);

protected:
    void Awake() override;

private:
    std::optional<core::actions::GroupWarInfo> _groupWar;
};

} // namespace vorlApp::social
