#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/actions/GetBattleInfo.h"
#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "models/PictureRegistry.h"
#include "models/profiles/IProfileView.h"
#include "ui/windows/FullscreenWindow.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
class ResourceEntity;
} // namespace scene::ui

namespace battle {

class RemainingUnit;

// The fullscreen window "battleReport": one finished battle from the player's side: the result
// title by the kind of battle, victory or defeat, both sides with their losses and remaining
// units, the loot and rank points, a replay button and, after a lost duel, a revenge button.
class BattleReport final : public scene::ui::FullscreenWindow, public vorlApp::models::profiles::IProfileView {
public:
    static constexpr const char* TAG = "battleReport";
    static constexpr const char* TYPE_NAME = "BattleReport";
    static constexpr const char* ANIMATION_STATE = "BattleResult";
    using Result = vorlApp::core::actions::GetBattleInfoResult;
    using Action = std::function<void()>;

    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Text> resultText;
    engine::WeakRef<engine::Text> medEvacResult;
    engine::WeakRef<engine::GameObject> victory;
    engine::WeakRef<engine::GameObject> defeat;
    engine::WeakRef<engine::GameObject> victorySmall;
    engine::WeakRef<engine::GameObject> defeatSmall;
    engine::WeakRef<scene::ui::Logo> myLogo;
    engine::WeakRef<engine::Text> myName;
    engine::WeakRef<engine::Image> myRankIcon;
    engine::WeakRef<engine::Text> myGroupInfo;
    engine::WeakRef<engine::Text> myGroupRank;
    engine::WeakRef<engine::Text> myUnits;
    std::array<engine::WeakRef<RemainingUnit>, 6> myRemainingUnits;
    engine::WeakRef<scene::ui::Logo> opponentLogo;
    engine::WeakRef<engine::Text> opponentName;
    engine::WeakRef<engine::Image> opponentRankIcon;
    engine::WeakRef<engine::Text> opponentGroupInfo;
    engine::WeakRef<engine::Text> opponentGroupRank;
    engine::WeakRef<engine::Text> opponentUnits;
    std::array<engine::WeakRef<RemainingUnit>, 6> opponentRemainingUnits;
    engine::WeakRef<scene::ui::ResourceEntity> money;
    engine::WeakRef<scene::ui::ResourceEntity> whisky;
    engine::WeakRef<scene::ui::ResourceEntity> bubbly;
    engine::WeakRef<scene::ui::ResourceEntity> schnaps;
    engine::WeakRef<scene::ui::ResourceEntity> beer;
    engine::WeakRef<scene::ui::ResourceEntity> rankPoints;
    engine::WeakRef<engine::Button> startRevenge;
    engine::WeakRef<engine::Button> replay;
    engine::WeakRef<engine::Animator> ani;
    engine::WeakRef<engine::GameObject> introMask;
    engine::WeakRef<engine::GameObject> introBox;
    // The report animation's end event.
    engine::Subscription animationEnd;

    void Init(const Result& battle, bool animate);
    // The close button: the click and the fullscreen layer hidden, then the action when given.
    void SetCloseAction(Action action);
    int battleID() const { return _battle ? _battle->battleID : 0; }
    const std::shared_ptr<const Result>& battle() const { return _battle; }
    bool animate() const { return _animate; }

    void PrepareForIntro(bool introRunning);
    void OnReportAnimationEnd();
    void OnIntroContinueClick();
    void OnPlayClick();
    void OnStartRevengeClick();
    void OnCloseClick();

    // The text key of the result title.
    static std::string GetResultText(const Result& battle, bool playerIsAttacker, bool playerIsWinner);
    // The rank's picture; none for a rank the catalogue has no picture of.
    static vorlApp::models::Picture RankPicture(const vorlApp::models::profiles::IUserProfile& profile);
    // The revenge button shows: a lost defended duel, not yet avenged, within the revenge time.
    static bool CanRevenge(const Result& battle, bool playerIsAttacker, bool playerIsWinner);

    void Visit(const vorlApp::models::profiles::IUserProfile& profile) override;
    void Visit(const vorlApp::models::profiles::INpcProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IGroupProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IAdminProfile& profile) override;

protected:
    void OnEnable() override;

private:
    void FillOwnSide();
    void FillRemaining(const std::array<engine::WeakRef<RemainingUnit>, 6>& cells, const vorlApp::core::actions::GetBattleInfoBattleTeam& team,
                       bool battleUnits);
    void FillLoot(bool playerIsAttacker, bool playerIsWinner);
    void ShowOpponentWithoutRank();

    std::shared_ptr<const Result> _battle;
    bool _animate = false;
    bool _introRunning = false;
    Action _closeAction;
};

} // namespace battle
