/*
 * Turns a battle record into units on the field and a timed schedule. SetData places both sides,
 * which fills the maps from index to unit, then BuildSchedule resolves the turn rows through those
 * maps, so it has to come last. The BattlePlay it starts calls back for shots, end time, winner
 * and the closing report. While the component is enabled, a report event for the same battle
 * replaces the record, and the waiting routine sees the new winner and end time through it.
 */
#include "battle/BattlePlayController.h"

#include <vector>

#include "base/Debug.h"
#include "base/ServerClock.h"
#include "battle/BattlePartyOverlayController.h"
#include "battle/BattlePlayHud.h"
#include "battle/BattleReport.h"
#include "battle/LocationBattleController.h"
#include "battle/MyTurnStruct.h"
#include "battle/PositionController.h"
#include "battle/UnitController.h"
#include "battle/UnitUiController.h"
#include "core/actions/AccountRequests.h"
#include "core/serverEvent/BattleReportEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/IUserProfile.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/sound/MusicTrack.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/AView.h"

namespace battle {

using vorlApp::core::Debug;
using vorlApp::models::Models;

namespace {

// Formats a row for the log: shooter 2, target 0 and 15 kills read as [2, 0, 15].
std::string Row(const vorlApp::core::actions::GetBattleInfoTurnStruct::Row& row)
{
    return "[" + std::to_string(row[0]) + ", " + std::to_string(row[1]) + ", " + std::to_string(row[2]) + "]";
}

// Gives null both for an index without an entry and for a unit that no longer exists, so callers
// need one test only.
UnitController* Find(const std::map<int, engine::WeakRef<UnitController>>& units, int index)
{
    auto found = units.find(index);
    return found == units.end() ? nullptr : found->second.Get();
}

} // namespace

void BattlePlayController::OnEnable()
{
    scene::sound::MusicTrack::BATTLE.Play();
    _hud = BattlePlayHud::Current();
    if (_hud) {
        _hud->controller = this;
        // PrepareForIntro may have run before this HUD part was bound, so its state is applied
        // again.
        if (_introRunning)
            PrepareForIntro(true);
    }
    _battleReport = vorlApp::core::serverEvent::BattleReportEvent::On.Subscribe(
        [this](const vorlApp::core::serverEvent::BattleReportEvent& e) { OnBattleReport(e.battle); });
}

void BattlePlayController::OnDisable()
{
    scene::sound::MusicTrack::DEFAULT.Play();
    _battleReport = {};
    // Another playback may have bound itself to the HUD part in the meantime; its binding must
    // stay.
    if (_hud && _hud->controller == this)
        _hud->controller = nullptr;
}

// A report on another battle is ignored. The record is copied into a new object, so holders of the
// old one keep what they had, and _isLiveBattle stays as SetData decided it.
void BattlePlayController::OnBattleReport(const Result& battle)
{
    // The scheduled turns stay; the winner, the end and what the report shows are the new record's.
    if (_battle && battle.battleID == _battle->battleID)
        _battle = std::make_shared<Result>(battle);
}

void BattlePlayController::SetData(std::shared_ptr<const Result> battle)
{
    // A null record leaves the running playback as it is.
    if (!battle)
        return;
    // Catches up on the binding when the HUD part was not there yet in OnEnable.
    if (!_hud) {
        _hud = BattlePlayHud::Current();
        if (_hud)
            _hud->controller = this;
    }
    _battle = std::move(battle);
    auto user = Models::user();
    const auto* attacker = dynamic_cast<const vorlApp::models::profiles::IUserProfile*>(_battle->attacker.get());
    // False also for a viewer who is on neither side, and when the attacker is no user profile.
    _isAttacker = attacker && user && attacker->userID() == user->userID();
    _isLiveBattle = _battle->winner == "none" || _battle->dtEnd > vorlApp::core::ServerClock::Now();
    _refreshSent = false;
    // Has to come before _battlePlay is replaced: Run is a routine on the old BattlePlay and would
    // go on using it after its destruction.
    StopAllRoutines();
    _battlePlay = std::make_unique<BattlePlay>();
    SetUpSide(true);
    SetUpSide(false);
    if (BattlePlayHud* shown = _hud.Get()) {
        std::vector<UnitController*> attackers;
        std::vector<UnitController*> defenders;
        // If this throws, the panels still get their profiles; a list that was not filled stays
        // empty and gives a start count of 0.
        try {
            attackers = attackerStages.CurrentUnits();
            defenders = defenderStages.CurrentUnits();
        } catch (const std::exception& e) {
            Debug::LogException(e, "battle playback");
        }
        // The plates go by attacker and defender, not by _isAttacker: ownNamePlate gets the
        // attacker even when the viewer defends.
        if (shown->ownNamePlate)
            shown->ownNamePlate->SetData(_battle->attacker, attackers, true, _battle->battle.attacker.boosters);
        if (shown->opponentNamePlate)
            shown->opponentNamePlate->SetData(_battle->defender, defenders, false, _battle->battle.defender.boosters);
    }
    BuildSchedule();
    _battlePlay->Play(*this, 0);
}

void BattlePlayController::SetUpSide(bool attacker)
{
    auto con = Models::con();
    LocationBattleController* location = battleController.Get();
    if (!con || !location)
        return;
    const auto& profile = attacker ? _battle->attacker : _battle->defender;
    const auto& team = attacker ? _battle->battle.attacker : _battle->battle.defender;
    PositionStages& stages = attacker ? attackerStages : defenderStages;
    auto& units = attacker ? _attackerUnits : _defenderUnits;
    const auto& list = attacker ? con->battleUnits() : con->defenseUnits();
    // The attacking side is OWN when the viewer attacks. Otherwise the defending side is OWN,
    // which also holds for a viewer who takes no part.
    const BattlePartyType party = attacker == _isAttacker ? BattlePartyType::OWN : BattlePartyType::OPPONENT;
    const UnitTemplateType kind = ABattleController::GetUnitTemplateType(profile.get());
    units.clear();
    stages.Clear();
    stages.SetData(location, party, attacker ? con->battlePositions : con->defensePositions);
    // A reference to the member map, not a copy: the attackers are placed first, and their
    // callbacks must see the defenders added afterwards.
    const auto& others = attacker ? _defenderUnits : _attackerUnits;
    for (const auto& [type, slotIndex] : team.positions) {
        // A type with a position but no start count is skipped without a log entry.
        const std::int32_t* count = team.startUnits.Find(type);
        if (!count)
            continue;
        if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= stages.stage0.size() || !stages.stage0[static_cast<std::size_t>(slotIndex)]) {
            Debug::LogError("battle data error: the slot index " + std::to_string(slotIndex) + " of " + type + " is outside the field");
            continue;
        }
        auto model = std::make_shared<BattleUnitModel>(party, type, *count);
        UnitController* unit = stages.stage0[static_cast<std::size_t>(slotIndex)]->SetUnit(kind, model, true);
        if (!unit)
            continue;
        unit->ClearOnDestinationReached();
        // On arrival the unit turns to the living opponent with the lowest index. A unit that is
        // already rotating is left alone.
        unit->AddOnDestinationReached([&others](UnitController& arrived) {
            if (arrived.rotating())
                return;
            for (const auto& [index, other] : others)
                if (other && !other->dead()) {
                    engine::Vector3 toward = other->GetTransform().Position() - arrived.GetTransform().Position();
                    // Dropping the height keeps the unit upright, so that it turns around the
                    // vertical axis only.
                    toward.y = 0;
                    // A direction of almost no length cannot be normalized, so units on the same
                    // spot keep their rotation.
                    if (toward.SqrMagnitude() > 1e-8f)
                        arrived.SetRotation(engine::Quaternion::LookRotation(toward.Normalized()));
                    return;
                }
        });
        if (location->view)
            unit->RotateUiToCamera(location->view->GetCamera());
        if (!unit->running() && !unit->IsOnTargetPosition()) {
            unit->SetRotationToTargetPosition();
            unit->RunToCurrentPosition();
        }
        if (UnitUiController* label = unit->SetDisplayUi(attacker ? unitUiAttackerTemplate : unitUiDefenderTemplate)) {
            if (_battle->winner != "none")
                label->ShowFullInfo();
            else
                label->ShowSmallInfo();
            label->ShowAmount();
            label->SetData(model);
            label->SetSkin(team.skin);
        }
        // The key is the type's place in this side's list from the constants, and BuildSchedule
        // looks up the indices of the turn rows by it. The third type in the list gets key 2. A
        // type that is not listed gets no key, so rows that name it are logged and left out.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].type == type)
                units[static_cast<int>(i)] = unit;
    }
}

void BattlePlayController::BuildSchedule()
{
    int number = 0;
    for (const auto& turn : _battle->battle.turns) {
        ++number;
        const MyTurnStruct grouped(turn);
        BattleTurn battleTurn;
        // Resolves one shooter's rows into shots. The field attackerID holds the shooter on both
        // sides, so for a defender's play it is looked up among the defenders and defenderID among
        // the attackers.
        auto shotsOf = [&](const MyTurnStruct::MyAttacker& shooter, bool attacking) {
            const auto& own = attacking ? _attackerUnits : _defenderUnits;
            const auto& other = attacking ? _defenderUnits : _attackerUnits;
            BattleTurn::Shots shots;
            UnitController* actor = Find(own, shooter.attackerID);
            for (const auto& target : shooter.targets) {
                UnitController* hit = Find(other, target.defenderID);
                if (!actor || !hit) {
                    Debug::LogError("battle data error: turn " + std::to_string(number) + (attacking ? ", attacker" : ", defender") + " row "
                                    + Row({shooter.attackerID, target.defenderID, target.kills}) + " names no actor; the row is left out");
                    continue;
                }
                shots.emplace_back(actor, hit, target.kills);
            }
            return shots;
        };
        for (const auto& shooter : grouped.attackers())
            if (auto shots = shotsOf(shooter, true); !shots.empty())
                battleTurn.AddAttackerPlay(std::move(shots));
        for (const auto& shooter : grouped.defenders())
            if (auto shots = shotsOf(shooter, false); !shots.empty())
                battleTurn.AddDefenderPlay(std::move(shots));
        // A turn is added even when all its rows were left out, so the schedule has as many turns
        // as the record, and Advances divides by that count.
        _battlePlay->AddTurn(std::move(battleTurn));
    }
}

// One routine per shooter: shooters fire side by side, while the targets of one shooter are taken
// in order.
void BattlePlayController::StartShots(const BattleTurn& turn)
{
    for (const auto& shots : turn.attackerPlays())
        StartRoutine(ShotRoutine(shots));
    for (const auto& shots : turn.defenderPlays())
        StartRoutine(ShotRoutine(shots));
}

// The shots are taken by value because the routine outlives the call and needs them after each
// wait.
engine::Routine BattlePlayController::ShotRoutine(BattleTurn::Shots shots)
{
    for (BattleRoundAtomicPlay& shot : shots) {
        const float seconds = shot.Run();
        co_await engine::WaitSeconds{seconds};
    }
}

bool BattlePlayController::EndLiesAhead() const
{
    return _battle && _battle->dtEnd > vorlApp::core::ServerClock::Now();
}

bool BattlePlayController::HasWinner() const
{
    return _battle && _battle->winner != "none";
}

void BattlePlayController::SendRefresh()
{
    // Sends one refresh per SetData, which resets the flag.
    if (_refreshSent)
        return;
    _refreshSent = true;
    std::make_shared<vorlApp::core::actions::Refresh>()->Run();
}

void BattlePlayController::OnFinishBattlePlay()
{
    if (!HasWinner()) {
        Debug::LogError("no winner");
        return;
    }
    scene::ui::OverlayController* overlay = scene::ui::OverlayController::Current();
    if (!overlay)
        return;
    // The window's callback captures this pointer and the flag by value, so it shows this record
    // even if _battle is replaced meanwhile.
    const std::shared_ptr<const Result> battle = _battle;
    const bool live = _isLiveBattle;
    try {
        overlay->ShowFullscreen<BattleReport>(BattleReport::TAG, [battle, live](BattleReport& report) {
            report.Init(*battle, live);
            report.SetCloseAction([] { scene::transitions::Transitions::BackInstant(); });
        });
    } catch (const std::exception& e) {
        Debug::LogException(e, "battle report");
    }
    // The player saw this battle's report: the one the server's event queued goes.
    if (live && overlay->feedback)
        overlay->feedback->DiscardBattleReport(battle->battleID);
}

void BattlePlayController::Clear()
{
    // The routines work with the units on the stages, so they stop before the stages are emptied.
    StopAllRoutines();
    defenderStages.Clear();
    attackerStages.Clear();
    _attackerUnits.clear();
    _defenderUnits.clear();
}

void BattlePlayController::PrepareForIntro(bool introRunning)
{
    _introRunning = introRunning;
    // Before the playback first showed, the HUD part it will bind.
    if (BattlePlayHud* shown = _hud ? _hud.Get() : BattlePlayHud::Current()) {
        if (shown->closeButton)
            shown->closeButton->SetInteractable(!introRunning);
        if (shown->introUserOverlay)
            shown->introUserOverlay->SetActive(introRunning);
    }
}

void BattlePlayController::OnCloseClick()
{
    if (_introRunning)
        return;
    // OnFinishBattlePlay discards the queued report for a live battle only. Clearing the flag
    // keeps that report for a player who leaves early.
    _isLiveBattle = false;
    scene::transitions::Transitions::BackInstant();
}

} // namespace battle
