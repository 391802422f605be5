#pragma once

#include <optional>

#include "core/TimerController.h"
#include "core/actions/GetPossibleRevenges.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace battle {

// One row of the revenge list: the player to revenge and the time left to do it, counted down on
// the second-aligned timers while the row is shown; its button opens the revenge page.
class RevengeEntry final : public engine::Component, public vorlApp::models::profiles::IProfileView {
public:
    engine::WeakRef<scene::ui::Logo> opponentLogo;
    engine::WeakRef<engine::Image> opponentRankIcon;
    engine::WeakRef<engine::Text> opponentName;
    engine::WeakRef<engine::Text> opponentRankName;
    engine::WeakRef<engine::Text> opponentGroupName;
    engine::WeakRef<engine::Text> timeText;
    engine::WeakRef<engine::Button> button;

    void SetData(const vorlApp::core::actions::GetPossibleRevengesRevengeEntry& entry);
    void RenderView();
    int battleID() const { return _revengeEntry ? _revengeEntry->battleID : 0; }
    void OnButtonClick();
    void OnSecondTick(double remaining);

    void Visit(const vorlApp::models::profiles::IUserProfile& profile) override;
    void Visit(const vorlApp::models::profiles::INpcProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IGroupProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IAdminProfile& profile) override;

protected:
    void OnDisable() override;

private:
    // A row of a profile the row cannot show: logged, and left blank without its button.
    void LeaveBlank();

    std::optional<vorlApp::core::actions::GetPossibleRevengesRevengeEntry> _revengeEntry;
    vorlApp::core::TimerHandle _timer;
};

} // namespace battle
