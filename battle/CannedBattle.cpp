/*
 * Fills a battle result with consistent made-up data, without asking a server. Both sides get
 * equal stacks in matching positions, each turn repeats the same exchange of shots, and the end
 * amounts follow from the turns and kills. The winner is copied from the options, not worked out
 * from the amounts.
 */
#include "battle/CannedBattle.h"

#include <algorithm>
#include <string>

#include "base/ServerClock.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/NpcProfile.h"
#include "models/profiles/UserProfile.h"

namespace battle {
namespace {

// Index i in both lists is also the position, so entry i of one list faces entry i of the other.
constexpr const char* BATTLE_TYPES[] = {"trooper", "engineer", "support", "assault", "recon", "specops"};
constexpr const char* DEFENSE_TYPES[] = {"trooper2", "gunner", "support2", "assault2", "sniper", "response"};

} // namespace

std::shared_ptr<vorlApp::core::actions::GetBattleInfoResult> CannedBattle::Make(const Options& options)
{
    auto result = std::make_shared<vorlApp::core::actions::GetBattleInfoResult>();
    result->status = "ok";
    result->battleID = 4242;
    result->sectorID = options.sectorID;
    result->winner = options.winner;
    auto attacker = std::make_shared<vorlApp::models::profiles::UserProfile>();
    // Without a loaded user the attacker stays a profile with its default values.
    if (auto user = vorlApp::models::Models::user()) {
        attacker->SetUserID(user->userID());
        attacker->SetName(user->name());
        attacker->SetRank(user->rank());
        attacker->SetImage(user->image());
    }
    result->attacker = attacker;
    result->defender = std::make_shared<vorlApp::models::profiles::NpcProfile>("mafia");
    // The upper limit is the length of both type lists; a larger count would read past their ends.
    // A negative count gives no stacks.
    const int stacks = std::clamp(options.stacks, 0, 6);
    for (int i = 0; i < stacks; ++i) {
        result->battle.attacker.startUnits.InsertOrAssign(BATTLE_TYPES[i], options.unitsPerStack);
        result->battle.attacker.positions.InsertOrAssign(BATTLE_TYPES[i], i);
        result->battle.defender.startUnits.InsertOrAssign(DEFENSE_TYPES[i], options.unitsPerStack);
        result->battle.defender.positions.InsertOrAssign(DEFENSE_TYPES[i], i);
    }
    result->battle.attacker.skin = "default";
    result->battle.defender.skin = "default";
    for (int turn = 0; turn < options.turns; ++turn) {
        vorlApp::core::actions::GetBattleInfoTurnStruct row;
        for (int i = 0; i < stacks; ++i) {
            // Shooter and target share the index, and both sides shoot in every turn.
            row.a.push_back({i, i, options.killsPerShot});
            row.d.push_back({i, i, options.killsPerShot});
        }
        result->battle.turns.push_back(std::move(row));
    }
    for (int i = 0; i < stacks; ++i) {
        // With the defaults, 30 - 6 * 2 leaves 18. With 20 turns the kills would be 40, so the
        // amount stops at 0, though the turn rows still carry all shots.
        const int left = std::max(0, options.unitsPerStack - options.turns * options.killsPerShot);
        result->battle.attacker.endUnits.InsertOrAssign(BATTLE_TYPES[i], left);
        result->battle.defender.endUnits.InsertOrAssign(DEFENSE_TYPES[i], left);
    }
    const engine::DateTime now = vorlApp::core::ServerClock::Now();
    result->dtStart = now - std::chrono::minutes(5);
    // A running battle ends 5 minutes from now; a decided one ended a minute ago, after lasting 4
    // minutes.
    result->dtEnd = options.winner == "none" ? now + std::chrono::minutes(5) : now - std::chrono::minutes(1);
    return result;
}

} // namespace battle
