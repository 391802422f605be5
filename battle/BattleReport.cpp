/*
 * Fills the fullscreen report of one finished battle and answers its buttons. Init keeps its own
 * copy of the result, works out from it which side the player was on and whether he won, and
 * passes both answers to the steps that fill title, units, loot and the revenge button. The
 * opponent's part goes through Accept, which comes back to the Visit overload for that kind of
 * profile. The kept copy later serves the replay and revenge clicks, which do nothing more than
 * play a sound while no battle is set. Widget references are tested before use, so a part that is
 * not set is skipped.
 */
#include "battle/BattleReport.h"

#include <numeric>

#include "base/Debug.h"
#include "base/PlayerCulture.h"
#include "base/ServerClock.h"
#include "battle/BattleController.h"
#include "battle/RemainingUnit.h"
#include "core/actions/GetRevengeOpponent.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserHelpers.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/transitions/Transitions.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/ResourceEntity.h"
#include "ui/widgets/StringExtensions.h"

namespace battle {

using vorlApp::core::Debug;
using vorlApp::models::Localization;
using vorlApp::models::Models;
using scene::ui::StringExtensions;

namespace {

void SetText(const engine::WeakRef<engine::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void SetShown(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

int Sum(const vorlApp::core::actions::GetBattleInfoBattleTeam::Counts& counts)
{
    int sum = 0;
    for (const auto& [type, count] : counts)
        sum += count;
    return sum;
}

std::string N0(int value)
{
    return vorlApp::core::PlayerCulture::Current().FormatNumber(value, "N0");
}

// "battle.result.losses.text": the losses and the start, the start red when nothing is left.
std::string LossesLine(const vorlApp::core::actions::GetBattleInfoBattleTeam& team)
{
    // With 120 units at the start and 45 at the end this reads 75 lost in red and 120 in blue;
    // with 0 at the end it reads 120 lost and 120, both red. A unit type missing from the end
    // counts adds nothing to the sum, so it counts as lost.
    const int start = Sum(team.startUnits);
    const int end = Sum(team.endUnits);
    return Localization::Get("battle.result.losses.text",
                             {"lost", StringExtensions::Color(N0(start - end), "#FF0000"), "start",
                              StringExtensions::Color(N0(start), end <= 0 ? "#FF0000" : "#01ADEF")});
}

vorlApp::models::Picture RankPictureOf(int rank)
{
    auto con = Models::con();
    if (!con)
        return nullptr;
    // A rank without an entry gives no picture and a warning. Missing constants give no picture
    // either, but silently.
    auto found = con->rankIcons.find(rank);
    if (found == con->rankIcons.end()) {
        Debug::LogWarning("no picture of rank " + std::to_string(rank));
        return nullptr;
    }
    return found->second;
}

bool PlayerAttacked(const BattleReport::Result& battle)
{
    auto user = Models::user();
    // The cast gives null for an attacker that is absent or is no user profile, and the player
    // then counts as the defender. The same holds while no user is loaded.
    const auto* attacker = dynamic_cast<const vorlApp::models::profiles::IUserProfile*>(battle.attacker.get());
    return user && attacker && attacker->userID() == user->userID();
}

} // namespace

std::string BattleReport::GetResultText(const Result& battle, bool playerIsAttacker, bool playerIsWinner)
{
    auto pick = [playerIsWinner](const char* win, const char* lose) { return std::string(playerIsWinner ? win : lose); };
    // The first match wins, so the order matters: group wars and challenges are named the same way
    // for both sides, while duels and revenges have their own titles for the attacker alone. A
    // defender in a duel falls through to the tests below and, if none of them fits, gets a
    // defense key, for example "battle.result.defenseLose.text" after a loss.
    std::string k;
    if (battle.IsGroupWar())
        k = pick("groupWarWin", "groupWarLose");
    else if (battle.IsChallenge())
        k = pick("challengeWin", "challengeLose");
    else if (battle.IsDuel() && playerIsAttacker)
        k = pick("duelWin", "duelLose");
    else if (battle.IsRevenge() && playerIsAttacker)
        k = pick("revengeWin", "revengeLose");
    else if (battle.IsTown())
        k = pick("win", "lose");
    else if (battle.IsOutpost())
        k = pick("outpostWin", "outpostLose");
    else if (battle.IsTransport())
        k = pick("transportWin", "transportLose");
    else if (battle.IsHalloweenBoss())
        k = pick("halloweenWin", "halloweenLose");
    else if (playerIsAttacker) {
        // An attacker's battle of a kind not listed above is logged and still gets a generic
        // title, so the window never lacks a key.
        Debug::LogError("GetResultText() failed for sectorID = " + std::to_string(battle.sectorID) + ", playerIsAttacker = "
                        + (playerIsAttacker ? "True" : "False") + ", playerIsWinner = " + (playerIsWinner ? "True" : "False"));
        k = pick("genericWin", "genericLose");
    } else
        k = pick("defenseWin", "defenseLose");
    return "battle.result." + k + ".text";
}

vorlApp::models::Picture BattleReport::RankPicture(const vorlApp::models::profiles::IUserProfile& profile)
{
    return RankPictureOf(profile.rank());
}

bool BattleReport::CanRevenge(const Result& battle, bool playerIsAttacker, bool playerIsWinner)
{
    auto con = Models::con();
    // With revengeSeconds at 3600, a battle that ended at 12:00 can be avenged up to and including
    // 13:00 by the server's clock. Without constants the span is 0, which leaves no time once the
    // end has passed. The answer is taken when Init runs and does not change while the report
    // stays open.
    const int seconds = con ? con->game.revengeSeconds : 0;
    return !playerIsAttacker && battle.IsDuel() && !playerIsWinner && battle.revengeID == 0
           && battle.dtEnd + std::chrono::seconds(seconds) >= vorlApp::core::ServerClock::Now();
}

void BattleReport::Init(const Result& battle, bool animate)
{
    // OnEnable reads this flag, so it has to be set before the window is activated.
    _animate = animate;
    // Replacing the pointer can free the previous result, and the lines below still read the
    // parameter. A caller who passes the result this report already holds must therefore keep a
    // shared pointer to it, as OnPlayClick does.
    _battle = std::make_shared<Result>(battle);
    // Drops the action left from an earlier report. A caller who wants an action on closing sets
    // it after Init, not before.
    SetCloseAction(nullptr);
    const bool playerIsAttacker = PlayerAttacked(battle);
    // The winner is compared as text with the player's own side, so a value other than that side's
    // name shows as a defeat.
    const bool playerIsWinner = battle.winner == (playerIsAttacker ? "attacker" : "defender");
    SetText(resultText, Localization::Get(GetResultText(battle, playerIsAttacker, playerIsWinner)));
    SetShown(victory.Get(), playerIsWinner);
    SetShown(victorySmall.Get(), playerIsWinner);
    SetShown(defeat.Get(), !playerIsWinner);
    SetShown(defeatSmall.Get(), !playerIsWinner);
    // Reopening after a replay passes false here and stays silent.
    if (animate)
        (playerIsWinner ? scene::sound::Sound::VICTORY : scene::sound::Sound::DEFEAT).Play();
    if (medEvacResult) {
        // The line is for an attacker with at least one unit to report; for 0 or for a defender it
        // is hidden, though its text is set all the same.
        const bool shown = playerIsAttacker && battle.battle.medEvac > 0;
        medEvacResult->GetGameObject().SetActive(shown);
        medEvacResult->SetText(Localization::Get(
            "battle.result.medEvac.text", {"num", StringExtensions::Color(std::to_string(battle.battle.medEvac), "#01ADEF")}));
    }
    FillOwnSide();
    const auto& own = playerIsAttacker ? battle.battle.attacker : battle.battle.defender;
    const auto& other = playerIsAttacker ? battle.battle.defender : battle.battle.attacker;
    SetText(myUnits, LossesLine(own));
    // Leads into one of the Visit overloads below, which read _battle, so the copy has to be in
    // place by now.
    if (const auto& opponent = playerIsAttacker ? battle.defender : battle.attacker)
        opponent->Accept(*this);
    SetText(opponentUnits, LossesLine(other));
    // The last argument picks the unit list by role, not by owner: the attacking side is laid out
    // by battleUnits, the defending side by defenseUnits.
    FillRemaining(myRemainingUnits, own, playerIsAttacker);
    FillRemaining(opponentRemainingUnits, other, !playerIsAttacker);
    FillLoot(playerIsAttacker, playerIsWinner);
    if (startRevenge)
        startRevenge->GetGameObject().SetActive(CanRevenge(battle, playerIsAttacker, playerIsWinner));
}

void BattleReport::FillOwnSide()
{
    auto user = Models::user();
    if (!user)
        return;
    if (myLogo)
        myLogo->SetData(user, false);
    SetText(myName, StringExtensions::Literal(user->name()));
    if (myRankIcon)
        myRankIcon->SetSprite(RankPictureOf(user->rank()));
    SetText(myGroupInfo, user->hasGroup() ? StringExtensions::Literal(vorlApp::models::profiles::UserHelpers::GroupText(*user))
                                          : Localization::Get("profile.noGroup"));
    SetText(myGroupRank, user->hasGroup() ? Localization::Get("group.rank." + std::to_string(user->groupRank())) : std::string());
}

void BattleReport::FillRemaining(const std::array<engine::WeakRef<RemainingUnit>, 6>& cells,
                                 const vorlApp::core::actions::GetBattleInfoBattleTeam& team, bool battleUnits)
{
    auto con = Models::con();
    const std::vector<vorlApp::models::constants::Unit> none;
    // The order of this list decides which cell a unit type gets. A type in the team's counts that
    // is not in the list has no cell, though LossesLine still counts it. Without constants the
    // list is empty and the cells are hidden.
    const auto& rules = !con ? none : battleUnits ? con->battleUnits() : con->defenseUnits();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RemainingUnit* cell = cells[i].Get();
        if (!cell)
            continue;
        // With four types in the list, cells 4 and 5 are hidden here; they may still show units of
        // an earlier report.
        if (i >= rules.size()) {
            cell->GetGameObject().SetActive(false);
            continue;
        }
        const std::string& type = rules[i].type;
        // A type that is absent counts as 0: no start hides the cell, and a start of 10 without an
        // end entry shows as 10 with 0 left.
        const std::int32_t* start = team.startUnits.Find(type);
        const int s = start ? *start : 0;
        cell->GetGameObject().SetActive(s > 0);
        if (s != 0) {
            const std::int32_t* end = team.endUnits.Find(type);
            cell->SetData(type, s, end ? *end : 0);
        }
    }
}

void BattleReport::FillLoot(bool playerIsAttacker, bool playerIsWinner)
{
    // Init has to set _battle first, since it is used here without a test.
    const auto& loot = _battle->battle.loot;
    // What a beaten defender lost.
    const int sign = !playerIsAttacker && !playerIsWinner ? -1 : 1;
    // Loot of 500 money shows as -500 to a defender who lost and as 500 in the other cases. Rank
    // points count for an attacker who won and are 0 otherwise. The pairs hold addresses of the
    // window's own references, and an entry with the value 0 is hidden below.
    const std::pair<const engine::WeakRef<scene::ui::ResourceEntity>*, int> entries[] = {
        {&money, sign * loot.money()},   {&whisky, sign * loot.whisky()}, {&bubbly, sign * loot.bubbly()},
        {&schnaps, sign * loot.schnaps()}, {&beer, sign * loot.beer()},
        {&rankPoints, playerIsAttacker && playerIsWinner ? _battle->battle.rankPoints : 0},
    };
    for (const auto& [entity, value] : entries) {
        if (!*entity)
            continue;
        (*entity)->GetGameObject().SetActive(value != 0);
        (*entity)->SetValue(value, true);
    }
}

void BattleReport::Visit(const vorlApp::models::profiles::IUserProfile& profile)
{
    // The logo is given the shared pointer from the battle, not the profile reference passed in,
    // so the opponent is picked again by the same rule as in Init.
    if (opponentLogo)
        opponentLogo->SetData(_battle ? (PlayerAttacked(*_battle) ? _battle->defender : _battle->attacker) : nullptr, true);
    SetText(opponentName, StringExtensions::Literal(profile.name()));
    if (opponentRankIcon) {
        // The same window may have shown an opponent without rank before, and
        // ShowOpponentWithoutRank switched these three parts off.
        opponentRankIcon->GetGameObject().SetActive(true);
        opponentRankIcon->SetSprite(RankPictureOf(profile.rank()));
    }
    if (opponentGroupInfo) {
        opponentGroupInfo->GetGameObject().SetActive(true);
        opponentGroupInfo->SetText(StringExtensions::Literal(vorlApp::models::profiles::UserHelpers::GroupText(profile)));
    }
    if (opponentGroupRank) {
        opponentGroupRank->GetGameObject().SetActive(true);
        opponentGroupRank->SetText(profile.group() ? Localization::Get("group.rank." + std::to_string(profile.groupRank())) : std::string());
    }
}

void BattleReport::ShowOpponentWithoutRank()
{
    const auto& opponent = _battle ? (PlayerAttacked(*_battle) ? _battle->defender : _battle->attacker) : nullptr;
    if (opponentLogo)
        opponentLogo->SetData(opponent, true);
    SetText(opponentName, opponent ? StringExtensions::Literal(opponent->name()) : std::string());
    // Image and texts are handled through their common base; a reference that is not set arrives
    // as null and is skipped. Visit for a user profile switches them on again.
    for (engine::Component* part : std::initializer_list<engine::Component*>{opponentRankIcon.Get(), opponentGroupInfo.Get(), opponentGroupRank.Get()})
        if (part)
            part->GetGameObject().SetActive(false);
}

void BattleReport::Visit(const vorlApp::models::profiles::INpcProfile&)
{
    ShowOpponentWithoutRank();
}

void BattleReport::Visit(const vorlApp::models::profiles::IGroupProfile&)
{
    Debug::LogError("not implemented: BattleReport shows no group profile; name and picture only");
    ShowOpponentWithoutRank();
}

void BattleReport::Visit(const vorlApp::models::profiles::IAdminProfile&)
{
    Debug::LogError("not implemented: BattleReport shows no admin profile; name and picture only");
    ShowOpponentWithoutRank();
}

void BattleReport::SetCloseAction(Action action)
{
    // Stored even when there is no button. The listener reads the field at the moment of the
    // click, not when it is added.
    _closeAction = std::move(action);
    if (!closeButton)
        return;
    // Each call adds the listener anew, so without this a second report would play the sound and
    // run the action twice. Listeners added by others are removed as well.
    closeButton->OnClick().RemoveAllListeners();
    closeButton->OnClick().AddListener([this] {
        scene::sound::Sound::BUTTON.Play();
        // Taken first: hiding the window may end what holds it.
        Action after = _closeAction;
        scene::ui::FullscreenWindow::Hide();
        if (after)
            after();
    });
}

void BattleReport::OnEnable()
{
    engine::Animator* animator = ani.Get();
    if (!animator)
        return;
    // The choice is made on activation; a later Init changes the flag but does not restart the
    // animation.
    if (_animate)
        animator->Play(ANIMATION_STATE, 0);
    else
        animator->Play(ANIMATION_STATE, 1);
}

void BattleReport::PrepareForIntro(bool introRunning)
{
    // Kept for OnReportAnimationEnd, which brings up the box once the animation is over. During
    // the intro the mask therefore shows at once and the box later, so this call has to come
    // before the animation ends.
    _introRunning = introRunning;
    SetShown(introMask.Get(), introRunning);
    if (!introRunning)
        SetShown(introBox.Get(), false);
}

void BattleReport::OnReportAnimationEnd()
{
    if (_introRunning) {
        SetShown(introBox.Get(), true);
        engine::Log::Info("battle report: shows the intro's way on");
    }
}

void BattleReport::OnIntroContinueClick()
{
    OnCloseClick();
}

void BattleReport::OnCloseClick()
{
    // Runs the button's own listeners, so this way out has the same sound, hiding and close action
    // as a real click.
    if (closeButton)
        closeButton->OnClick().Invoke();
}

void BattleReport::OnPlayClick()
{
    scene::sound::Sound::BUTTON.Play();
    BattleController* battles = BattleController::Current();
    if (!battles || !_battle)
        return;
    // The callback holds this pointer by value, which keeps the result alive while Init replaces
    // _battle, and it needs nothing from this window object.
    const std::shared_ptr<const Result> shown = _battle;
    if (scene::ViewStatePtr play = battles->GetBattlePlay(shown))
        scene::transitions::Transitions::InstantTo(std::move(play), [shown] {
            if (auto* overlay = scene::ui::OverlayController::Current())
                overlay->ShowFullscreen<BattleReport>(TAG, [shown](BattleReport& report) { report.Init(*shown, false); });
        });
}

void BattleReport::OnStartRevengeClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!_battle)
        return;
    // The window changes when the answer arrives, not on the click. The callback captures nothing
    // of the report, so it does not depend on the report still being there.
    std::make_shared<vorlApp::core::actions::GetRevengeOpponent>(_battle->battleID)->Run([](const vorlApp::core::actions::GetRevengeOpponent::Result&) {
        // FIXME: the revenge page takes the answer's opponent once it is built.
        scene::ui::Window::Show("revengeDetails");
        scene::ui::FullscreenWindow::Hide();
    });
}

} // namespace battle
