#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/ChangeEventSource.h"
#include "models/PictureRegistry.h"
#include "models/constants/Achievement.h"
#include "models/constants/AvatarItem.h"
#include "models/constants/BoosterItem.h"
#include "models/constants/Building.h"
#include "models/constants/DurationItem.h"
#include "models/constants/Game.h"
#include "models/constants/Outpost.h"
#include "models/constants/PaymentItem.h"
#include "models/constants/PremiumItem.h"
#include "models/constants/Quest.h"
#include "models/constants/Sector.h"
#include "models/constants/SkinItem.h"
#include "models/constants/TownDecoration.h"
#include "models/constants/TradeWare.h"
#include "models/constants/Unit.h"
#include "models/constants/UnitPosition.h"

namespace vorlApp::models {

// The server's rules catalogue (answer member "con"): what every building, unit, achievement,
// quest, shop item, avatar item, outpost and decoration is, and the global game numbers. Every
// decoding also builds the ordered lists of battle and defense units. The last catalogue is kept
// in a file of the folder "data" between runs.
class Constants : public ChangeEventSource<Constants> {
public:
    using Game = constants::Game;
    using Building = constants::Building;
    using Unit = constants::Unit;
    using Achievement = constants::Achievement;
    using Quest = constants::Quest;
    using SkinItem = constants::SkinItem;
    using BoosterItem = constants::BoosterItem;
    using PremiumItem = constants::PremiumItem;
    using DurationItem = constants::DurationItem;
    using UnitPosition = constants::UnitPosition;
    using TradeWare = constants::TradeWare;
    using Outpost = constants::Outpost;
    using AvatarItem = constants::AvatarItem;
    using TownDecoration = constants::TownDecoration;
    using PaymentItem = constants::PaymentItem;
    using Sector = constants::Sector;

    // Every file of earlier catalogues, whatever client version wrote it.
    static constexpr const char* FILE_PATTERN = "constants*.data";

    Game game;
    engine::OrderedMap<std::string, Building> buildings;
    engine::OrderedMap<std::string, Unit> units;
    engine::OrderedMap<int, Achievement> achievements;
    engine::OrderedMap<int, Quest> quests;
    // Entry r - 1 is the number of rank points at which rank r begins.
    std::vector<int> ranks;
    engine::OrderedMap<std::string, SkinItem> skinItems;
    engine::OrderedMap<std::string, BoosterItem> boosterItems;
    engine::OrderedMap<std::string, PremiumItem> premiumItems;
    engine::OrderedMap<std::string, DurationItem> durationItems;
    std::vector<UnitPosition> battlePositions;
    std::vector<UnitPosition> defensePositions;
    engine::OrderedMap<std::string, TradeWare> tradeWares;
    engine::OrderedMap<int, Outpost> outposts;
    engine::OrderedMap<int, AvatarItem> avatarItems;
    engine::OrderedMap<int, TownDecoration> townDecorations;
    // Per player iteration, the loot of that region: ware name -> amount.
    engine::OrderedMap<int, engine::OrderedMap<std::string, int>> townMapLoot;
    // Entry r is the number of challenge rank points at which challenge rank r is left.
    std::vector<int> challengeRanks;
    // Per challenge level (index level - 1): the number of each defense unit, in defense order.
    std::vector<std::vector<int>> challengeUnits;
    std::vector<int> challengeRankPoints;
    std::vector<engine::OrderedMap<std::string, int>> challengeAwards;
    std::vector<PaymentItem> paymentItems;
    // Attached once the sprite registry has loaded: the rank pictures by rank, and the member,
    // officer and leader pictures of groups.
    std::map<int, Picture> rankIcons;
    std::vector<Picture> groupMemberStatusIcons;

    Models::Types type() const override { return Models::Types::con; }

    // The catalogue's units of each type of the battle order (trooper, engineer, support,
    // assault, recon, specops), respectively the defense order (trooper2, gunner, support2,
    // assault2, sniper, response), in catalogue order; a type without a unit adds nothing.
    const std::vector<Unit>& battleUnits() const { return _battleUnits; }
    const std::vector<Unit>& defenseUnits() const { return _defenseUnits; }
    // The fixed pairs of battle and defense unit types, in battle order.
    static const engine::OrderedMap<std::string, std::string>& battleUnit2defenseUnit();
    static const engine::OrderedMap<std::string, std::string>& defenseUnit2battleUnit();

    // Gives the records their pictures from the loaded registry, in a fixed order: unit type icons,
    // building pictures and effect icons, building icons, ranks, boosters, member status, premium,
    // duration and skin items. A name of the unit icons, buildings, building icons or boosters the
    // catalogue lacks is a data error: a KeyNotFoundException ends the attaching at that step.
    void AttachPictures(const IPictureRegistry& registry);
    // The picture of a rank; a KeyNotFoundException for a rank without one.
    const Picture& GetRankSprite(int rank) const;

    // "constants-" + the client version + ".data".
    static std::string FileName();
    // The catalogue of the file, or an empty one (version -1) when there is no readable file.
    static std::shared_ptr<Constants> TryReadFromFile();
    // Replaces every catalogue file with this catalogue; returns whether it was written.
    bool SaveToFile() const;

private:
    friend void from_json(const engine::Json& json, Constants& model);
    friend bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Constants& model);

    // Runs at the end of every decoding.
    void OnDeserialized();

    std::vector<Unit> _battleUnits;
    std::vector<Unit> _defenseUnits;
};

// Lenient, like every snapshot: a value that is no object, or a broken "version", gives version -1
// with a warning, and the hub ignores it. A member of the wrong kind is read as absent, and an
// entry of a map or list that does not convert is left out, both with a warning.
void from_json(const engine::Json& json, Constants& model);
// from_json straight from the text (engine/codec/JsonFromTokens.h), for the large answers; false
// only at a fault of the text, after which the model is to be thrown away.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Constants& model);
// The catalogue as JSON with the model bit as "type", as the cache file holds it.
void to_json(engine::Json& json, const Constants& model);

} // namespace vorlApp::models
