#pragma once

#include <optional>

#include "core/actions/GetBattles.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace battle {

class BattleReportsPage;

// One row of the report list: a state icon, the opponent, the time and a result button that
// replays a running battle or opens the report of a finished one.
class BattleEntry final : public engine::Component, public vorlApp::models::profiles::IProfileView {
public:
    static constexpr engine::Color winColor{1 / 255.0f, 173 / 255.0f, 239 / 255.0f, 1};
    static constexpr engine::Color loseColor{195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1};
    static constexpr engine::Color activeColor{0, 170 / 255.0f, 61 / 255.0f, 1};

    engine::WeakRef<engine::Image> stateImage;
    engine::WeakRef<engine::Text> stateText;
    engine::WeakRef<scene::ui::Logo> opponentLogo;
    engine::WeakRef<engine::Image> opponentRankIcon;
    engine::WeakRef<engine::Text> opponentName;
    engine::WeakRef<engine::Text> opponentRankName;
    engine::WeakRef<engine::Text> opponentGroupName;
    engine::WeakRef<engine::Text> timeText;
    engine::WeakRef<engine::Image> stateButtonImage;
    engine::WeakRef<engine::Text> stateButtonText;

    void SetData(const vorlApp::core::actions::GetBattlesBattleEntry& entry);
    void RenderView();
    int battleID() const { return _battleEntry ? _battleEntry->battleID : 0; }
    void OnButtonClick();

    // The row's state icon by the rules of the list; -1 when no rule matches.
    static int StateIndex(const vorlApp::core::actions::GetBattlesBattleEntry& entry);
    // "HH:mm" for a battle that ended today (local time), else "dd.MM.yyyy".
    static std::string TimeText(engine::DateTime dtEnd);

    void Visit(const vorlApp::models::profiles::IUserProfile& profile) override;
    void Visit(const vorlApp::models::profiles::INpcProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IGroupProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IAdminProfile& profile) override;

private:
    BattleReportsPage* Page() const;
    void HideRank();

    std::optional<vorlApp::core::actions::GetBattlesBattleEntry> _battleEntry;
};

} // namespace battle
