#include "models/Constants.h"

#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/FileSerializer.h"
#include "base/Version.h"
#include "engine/platform/Log.h"
#include "models/SnapshotJson.h"
#include "models/constants/RecordJson.h"

namespace vorlApp::models {
namespace {

constexpr std::string_view MODEL_NAME = "con";

// The fixed pairs the client carries: the battle order on the left, the defense order on the right.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> UNIT_PAIRS{{
    {"trooper", "trooper2"},
    {"engineer", "gunner"},
    {"support", "support2"},
    {"assault", "assault2"},
    {"recon", "sniper"},
    {"specops", "response"},
}};

// Reads the members of one catalogue snapshot. A member of the wrong kind or an entry that does
// not convert is logged by its key, never by its content, and read as absent.
class MemberReader {
public:
    explicit MemberReader(const engine::Json& json) : _json(json) {}

    template<class T>
    void Value(const char* key, T& target) const
    {
        const engine::Json* member = Find(key);
        if (member && !engine::json_detail::TryGet(*member, target))
            Warn(fmt::format("\"{}\" does not convert; read as none", key));
    }

    template<class K, class V>
    void Object(const char* key, engine::OrderedMap<K, V>& target) const
    {
        if (const engine::Json* member = Find(key))
            Report(key, member->is_object(), "an object", engine::ReadOrderedMap(*member, target));
    }

    template<class T>
    void List(const char* key, std::vector<T>& target) const
    {
        if (const engine::Json* member = Find(key))
            Report(key, member->is_array(), "an array", constants::ReadList(*member, target));
    }

private:
    const engine::Json* Find(const char* key) const
    {
        auto found = _json.find(key);
        return found == _json.end() || found->is_null() ? nullptr : &*found;
    }

    static void Report(const char* key, bool rightKind, const char* kind, std::size_t skipped)
    {
        if (!rightKind)
            Warn(fmt::format("\"{}\" is not {}; read as none", key, kind));
        else if (skipped > 0)
            Warn(fmt::format("{} entries of \"{}\" do not convert and are left out", skipped, key));
    }

    static void Warn(const std::string& text) { engine::Log::Warning(fmt::format("{}: {}", MODEL_NAME, text)); }

    const engine::Json& _json;
};

std::vector<Constants::Unit> UnitsInOrder(const Constants& model, bool defense)
{
    std::vector<Constants::Unit> ordered;
    for (const auto& pair : UNIT_PAIRS) {
        const std::string_view type = defense ? pair.second : pair.first;
        for (const auto& [key, unit] : model.units) {
            if (unit.type == type)
                ordered.push_back(unit);
        }
    }
    return ordered;
}

engine::OrderedMap<std::string, std::string> PairMap(bool fromDefense)
{
    engine::OrderedMap<std::string, std::string> map;
    for (const auto& [battle, defense] : UNIT_PAIRS)
        map.InsertOrAssign(std::string(fromDefense ? defense : battle), std::string(fromDefense ? battle : defense));
    return map;
}

} // namespace

const engine::OrderedMap<std::string, std::string>& Constants::battleUnit2defenseUnit()
{
    static const auto map = PairMap(false);
    return map;
}

const engine::OrderedMap<std::string, std::string>& Constants::defenseUnit2battleUnit()
{
    static const auto map = PairMap(true);
    return map;
}

void Constants::OnDeserialized()
{
    _battleUnits = UnitsInOrder(*this, false);
    _defenseUnits = UnitsInOrder(*this, true);
}

std::string Constants::FileName()
{
    return fmt::format("constants-{}.data", AppVersion());
}

std::shared_ptr<Constants> Constants::TryReadFromFile()
{
    if (auto loaded = core::FileSerializer<Constants>().Load(FileName()))
        return std::make_shared<Constants>(std::move(*loaded));
    return std::make_shared<Constants>();
}

bool Constants::SaveToFile() const
{
    return core::FileSerializer<Constants>().SaveOne(FileName(), FILE_PATTERN, *this);
}

void from_json(const engine::Json& json, Constants& model)
{
    model = Constants();
    model.version = ReadSnapshotVersion(json, MODEL_NAME);
    if (json.is_object()) {
        const MemberReader read(json);
        read.Value("game", model.game);
        read.Object("buildings", model.buildings);
        read.Object("units", model.units);
        read.Object("achievements", model.achievements);
        read.Object("quests", model.quests);
        read.List("ranks", model.ranks);
        read.Object("skinItems", model.skinItems);
        read.Object("boosterItems", model.boosterItems);
        read.Object("premiumItems", model.premiumItems);
        read.Object("durationItems", model.durationItems);
        read.List("battlePositions", model.battlePositions);
        read.List("defensePositions", model.defensePositions);
        read.Object("tradeWares", model.tradeWares);
        read.Object("outposts", model.outposts);
        read.Object("avatarItems", model.avatarItems);
        read.Object("townDecorations", model.townDecorations);
        read.Object("townMapLoot", model.townMapLoot);
        read.List("challengeRanks", model.challengeRanks);
        read.List("challengeUnits", model.challengeUnits);
        read.List("challengeRankPoints", model.challengeRankPoints);
        read.List("challengeAwards", model.challengeAwards);
        read.List("paymentItems", model.paymentItems);
    }
    model.OnDeserialized();
}

void to_json(engine::Json& json, const Constants& model)
{
    json = engine::Json::object();
    json["version"] = model.version;
    json["type"] = static_cast<int>(model.type());
    json["game"] = model.game;
    json["buildings"] = model.buildings;
    json["units"] = model.units;
    json["achievements"] = model.achievements;
    json["quests"] = model.quests;
    json["ranks"] = model.ranks;
    json["skinItems"] = model.skinItems;
    json["boosterItems"] = model.boosterItems;
    json["premiumItems"] = model.premiumItems;
    json["durationItems"] = model.durationItems;
    json["battlePositions"] = model.battlePositions;
    json["defensePositions"] = model.defensePositions;
    json["tradeWares"] = model.tradeWares;
    json["outposts"] = model.outposts;
    json["avatarItems"] = model.avatarItems;
    json["townDecorations"] = model.townDecorations;
    json["townMapLoot"] = model.townMapLoot;
    json["challengeRanks"] = model.challengeRanks;
    json["challengeUnits"] = model.challengeUnits;
    json["challengeRankPoints"] = model.challengeRankPoints;
    json["challengeAwards"] = model.challengeAwards;
    json["paymentItems"] = model.paymentItems;
}

} // namespace vorlApp::models
