#include "models/Constants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/FileSerializer.h"
#include "base/Version.h"
#include "engine/codec/JsonFromTokens.h"
#include "engine/platform/Log.h"
#include "models/SnapshotJson.h"
#include "models/constants/RecordJson.h"

namespace vorlApp::models {
namespace {

// A damaged copy is read as none: the server's next one replaces it, since its version is higher.
constexpr std::string_view REBUILT = "it is rebuilt from the server's next copy";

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

void Warn(const std::string& text)
{
    engine::Log::Warning(fmt::format("{}: {}", MODEL_NAME, text));
}

// What is said of a member of the wrong kind or with entries that do not convert.
std::string Report(const char* key, bool rightKind, const char* kind, std::size_t skipped)
{
    if (!rightKind)
        return fmt::format("\"{}\" is not {}; read as none", key, kind);
    if (skipped > 0)
        return fmt::format("{} entries of \"{}\" do not convert and are left out", skipped, key);
    return {};
}

// The catalogue's members, named once for both readers below: Value for a record or number, Object
// for a map, List for an array.
constexpr auto MEMBERS = [](Constants& model, auto& read) {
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
};

// Reads the members of one catalogue snapshot. A member of the wrong kind or an entry that does
// not convert is logged by its key (never its content) and read as absent.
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
            Say(Report(key, member->is_object(), "an object", engine::ReadOrderedMap(*member, target)));
    }

    template<class T>
    void List(const char* key, std::vector<T>& target) const
    {
        if (const engine::Json* member = Find(key))
            Say(Report(key, member->is_array(), "an array", constants::ReadList(*member, target)));
    }

private:
    const engine::Json* Find(const char* key) const
    {
        auto found = _json.find(key);
        return found == _json.end() || found->is_null() ? nullptr : &*found;
    }

    static void Say(const std::string& text)
    {
        if (!text.empty())
            Warn(text);
    }

    const engine::Json& _json;
};

// The same, straight from the text: one member at a time, the one whose key the reader has just
// read. What is to be said is kept by the member's place in MEMBERS and said at the end, in that
// order, as MemberReader says it.
class TokenMemberReader {
public:
    static constexpr std::size_t COUNT = 22;

    TokenMemberReader(engine::JsonTokenReader& reader, std::array<std::string, COUNT>& said) : _reader(reader), _said(said) {}

    // Reads the member with this key and value; false when MEMBERS has no such member.
    bool Read(Constants& model, std::string_view key, engine::JsonTokenReader::Token value)
    {
        _key = key;
        _value = value;
        _place = 0;
        _matched = COUNT;
        MEMBERS(model, *this);
        return _matched != COUNT;
    }

    // Where the last member read stands in MEMBERS.
    std::size_t Place() const { return _matched; }

    template<class T>
    void Value(const char* key, T& target)
    {
        if (Mine(key) && !engine::TryGetFromTokens(_reader, _value, target))
            _said[_matched] = fmt::format("\"{}\" does not convert; read as none", key);
    }

    template<class K, class V>
    void Object(const char* key, engine::OrderedMap<K, V>& target)
    {
        if (Mine(key)) {
            const bool rightKind = _value == engine::JsonTokenReader::Token::BeginObject;
            _said[_matched] = Report(key, rightKind, "an object", engine::ReadOrderedMapFromTokens(_reader, _value, target));
        }
    }

    template<class T>
    void List(const char* key, std::vector<T>& target)
    {
        if (Mine(key)) {
            const bool rightKind = _value == engine::JsonTokenReader::Token::BeginArray;
            _said[_matched] = Report(key, rightKind, "an array", constants::ReadListFromTokens(_reader, _value, target));
        }
    }

private:
    // A null member is no member at all.
    bool Mine(const char* key)
    {
        const std::size_t place = _place++;
        if (_matched != COUNT || _key != key)
            return false;
        _matched = place;
        return _value != engine::JsonTokenReader::Token::Null;
    }

    engine::JsonTokenReader& _reader;
    std::array<std::string, COUNT>& _said;
    std::string_view _key;
    engine::JsonTokenReader::Token _value = engine::JsonTokenReader::Token::Null;
    std::size_t _place = 0;
    std::size_t _matched = COUNT;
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
    if (auto loaded = core::FileSerializer<Constants>().Load(FileName(), REBUILT))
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
        MemberReader read(json);
        MEMBERS(model, read);
    }
    model.OnDeserialized();
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Constants& model)
{
    using Token = engine::JsonTokenReader::Token;
    const std::size_t start = reader.TokenStart();
    // Anything but an object, and an object that names a member twice (its last value counts),
    // is read as the parsed value.
    auto readParsed = [&](std::optional<engine::Json> parsed) {
        if (!parsed)
            return false;
        from_json(*parsed, model);
        return true;
    };
    if (first != Token::BeginObject)
        return readParsed(engine::ReadJsonValue(reader, first));
    model = Constants();
    std::array<std::string, TokenMemberReader::COUNT> said;
    TokenMemberReader read(reader, said);
    std::uint32_t seen = 0;
    engine::Json version = engine::Json::object();
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        if (token != Token::Key)
            return false;
        const std::string key(reader.Text());
        const Token value = reader.Next();
        bool repeated = false;
        if (key == "version") {
            repeated = version.contains("version");
            auto parsed = engine::ReadJsonValue(reader, value);
            if (!parsed)
                return false;
            version["version"] = std::move(*parsed);
        } else if (read.Read(model, key, value)) {
            repeated = seen & (1u << read.Place());
            seen |= 1u << read.Place();
        } else if (!reader.SkipValue(value)) {
            return false;
        }
        if (repeated) {
            if (!reader.SkipRest())
                return false;
            return readParsed(engine::ParseReadValue(reader, start));
        }
    }
    if (reader.Failed())
        return false;
    model.version = ReadSnapshotVersion(version, MODEL_NAME);
    for (const std::string& text : said)
        if (!text.empty())
            Warn(text);
    model.OnDeserialized();
    return true;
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
