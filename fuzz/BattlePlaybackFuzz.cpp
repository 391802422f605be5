// The battle playback staging and playing a record made from the input's bytes: stacks with any
// count (negative too) on any slot index, turn rows naming any shooter, target and kills, and any
// winner and end, played headless to its end (or for two minutes of game time) in the computer
// gang's location, then cleared.
//   byte 0: the winner (attacker, defender, none); byte 1: the end, in seconds from now (signed)
//   then 6 + 6 stacks, attacker then defender, 3 bytes each: count (signed 16 bits), slot (signed)
//   then rows of 4 bytes: side (even: the attacker shoots), shooter, target (signed), kills (signed)
//   a row with side 0xFF starts the next turn
#include "FuzzSupport.h"

#include "battle/BattleFieldBuilder.h"
#include "battle/BattlePlayController.h"
#include "battle/CannedBattle.h"
#include "battle/LocationBattleController.h"
#include "battle/BattleController.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "base/ServerClock.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "town/BattleLocationTowns.h"
#include "town/TownController.h"
#include "town/TownViewBuilder.h"

#include <memory>

namespace {

constexpr const char* BATTLE_TYPES[] = {"trooper", "engineer", "support", "assault", "recon", "specops"};
constexpr const char* DEFENSE_TYPES[] = {"trooper2", "gunner", "support2", "assault2", "sniper", "response"};

// Six attack and six defence units that fare alike against each other, and six slots a side.
std::shared_ptr<vorlApp::models::Constants> Rules()
{
    engine::Json con = {{"version", 1}, {"units", engine::Json::object()}, {"battlePositions", engine::Json::array()},
                        {"defensePositions", engine::Json::array()}};
    for (int i = 0; i < 6; ++i) {
        engine::Json power = engine::Json::object();
        engine::Json defensePower = engine::Json::object();
        for (int j = 0; j < 6; ++j) {
            power[DEFENSE_TYPES[j]] = 10 + j;
            defensePower[BATTLE_TYPES[j]] = 12 - j;
        }
        con["units"][BATTLE_TYPES[i]] = {{"type", BATTLE_TYPES[i]}, {"clazz", "battle"}, {"power", power}};
        con["units"][DEFENSE_TYPES[i]] = {{"type", DEFENSE_TYPES[i]}, {"clazz", "defense"}, {"power", defensePower}};
        con["battlePositions"].push_back({{"position", i}, {"effectValue", 1.0 - 0.1 * i}});
        con["defensePositions"].push_back({{"position", i}, {"effectValue", 1.0 - 0.1 * i}});
    }
    auto rules = std::make_shared<vorlApp::models::Constants>();
    from_json(con, *rules);
    return rules;
}

// The scene, once: the town, the six locations and their battle fields.
struct Stage {
    Stage() : runtime(std::make_unique<engine::ManualClock>())
    {
        vorlApp::models::Models::Apply({.con = Rules()}, vorlApp::models::Models::ApplyOrder::Answer);
        auto& root = engine::GameObject::Create("GameController");
        auto& town = vorlApp::town::BuildTownView(root);
        auto locations = vorlApp::town::BuildBattleLocationTowns(root);
        battle::BattleFieldBuilder::Build(root, town, locations);
        view = &locations.npc;
        location = dynamic_cast<battle::LocationBattleController*>(view->battleController);
        view->GetGameObject().SetActive(true);
        runtime.Step(0.1);
    }

    engine::Runtime runtime;
    vorlApp::town::ABattleLocationTown* view = nullptr;
    battle::LocationBattleController* location = nullptr;
};

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}
    bool More() const { return _at < _size; }
    std::uint8_t Byte() { return _at < _size ? _data[_at++] : 0; }
    int Signed() { return static_cast<std::int8_t>(Byte()); }
    int Signed16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(Byte() | (Byte() << 8))); }

private:
    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _at = 0;
};

std::shared_ptr<vorlApp::core::actions::GetBattleInfoResult> Record(Reader& in)
{
    auto record = battle::CannedBattle::Make({.stacks = 0, .turns = 0});
    static const char* const winners[] = {"attacker", "defender", "none"};
    record->winner = winners[in.Byte() % 3];
    record->dtEnd = vorlApp::core::ServerClock::Now() + std::chrono::seconds(in.Signed());
    for (auto* side : {&record->battle.attacker, &record->battle.defender}) {
        const char* const* types = side == &record->battle.attacker ? BATTLE_TYPES : DEFENSE_TYPES;
        for (int i = 0; i < 6; ++i) {
            const int count = in.Signed16();
            const int slot = in.Signed();
            // A zero count leaves the type out, a zero slot places it on slot 0.
            if (count != 0)
                side->startUnits.InsertOrAssign(types[i], count);
            if (slot != -128)
                side->positions.InsertOrAssign(types[i], slot);
        }
    }
    record->battle.turns.emplace_back();
    while (in.More() && record->battle.turns.size() < 12) {
        const std::uint8_t side = in.Byte();
        if (side == 0xFF) {
            record->battle.turns.emplace_back();
            continue;
        }
        const vorlApp::core::actions::GetBattleInfoTurnStruct::Row row{in.Signed(), in.Signed(), in.Signed()};
        (side % 2 == 0 ? record->battle.turns.back().a : record->battle.turns.back().d).push_back(row);
    }
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    static Stage stage;
    Reader in(data, size);
    auto record = Record(in);
    if (battle::BattlePlayController* play = stage.location->ShowPlay()) {
        play->SetData(record);
        // Two minutes of game time in large steps; a live battle without a winner waits on.
        for (int frame = 0; frame < 240 && play->battlePlay() && play->battlePlay()->state != battle::BattlePlay::STATE::DONE; ++frame)
            stage.runtime.Step(0.5);
    }
    stage.location->HideViews();
    stage.location->Clear();
    stage.runtime.Step(0.1);
    return 0;
}
