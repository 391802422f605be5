// Reading the player's snapshot and its nested records.

#include "models/User.h"

#include "base/Debug.h"
#include "engine/codec/Iso8601.h"
#include "models/RecordMembers.h"
#include "models/RecordMembersFromText.h"
#include "models/SnapshotJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlApp::models {

namespace {

// Members of the player's profile that the client computes from the group and town models.
constexpr std::array<std::string_view, 8> COMPUTED_MEMBERS = {
    "group", "groupRank", "groupID", "groupImage", "latestAchievements", "friendStatus", "townDecorations",
    "builtBuildings"};

constexpr std::string_view MODEL_NAME = "user";

// The computed members the snapshot names, which are said after the members' warnings.
template<class Named>
void WarnOfComputedMembers(Named named)
{
    // The index goes along with the name because the two readings know the named members
    // differently: from_json asks the parsed object by name, from_tokens looks up a flag it set by
    // position.
    for (std::size_t index = 0; index < COMPUTED_MEMBERS.size(); ++index) {
        const std::string_view member = COMPUTED_MEMBERS[index];
        if (named(index, member))
            core::Debug::LogWarning(fmt::format("user: \"{}\" is computed by the client; the snapshot's value is ignored", member));
    }
}

} // namespace

void from_json(const engine::Json& json, User& model)
{
    // The version is set before the object check, so a value that is no object still gets one
    // while its members stay untouched.
    model.version = ReadSnapshotVersion(json, MODEL_NAME);
    if (!json.is_object())
        return;
    MemberWarnings warnings(MODEL_NAME);
    ParsedMembers read(json, warnings);
    VisitMembers(model, read);
    warnings.Say();
    // This comes after warnings.Say() so that both readings log their lines in the same order.
    WarnOfComputedMembers([&](std::size_t, std::string_view member) { return json.contains(member); });
}

// Fills the model straight from the text and falls back to parsing the whole value when the first
// token opens no object, a member throws, or the members come back as Repeated. The result is
// false when the text itself cannot be read through.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, User& model)
{
    using Token = engine::JsonTokenReader::Token;
    // Taken before anything is consumed, because the fallbacks parse the same value again from
    // here.
    const std::size_t start = reader.TokenStart();
    auto readParsed = [&](std::optional<engine::Json> parsed) {
        if (!parsed)
            return false;
        // A failed direct reading may have filled some members already, so the parsed one starts
        // from a fresh User.
        model = User();
        from_json(*parsed, model);
        return true;
    };
    if (first != Token::BeginObject)
        return readParsed(engine::ReadJsonValue(reader, first));
    // The object is already open here, so this depth counts it; the catch block below uses it to
    // find the object's end.
    const std::size_t depth = reader.Depth();
    MemberWarnings warnings(MODEL_NAME);
    // The parsed object's "version" is the last one the text names.
    engine::Json version = engine::Json::object();
    // Flags instead of immediate warnings: the lines come out after the members' own, in the order
    // of COMPUTED_MEMBERS, and once even for a name that occurs twice.
    std::array<bool, COMPUTED_MEMBERS.size()> computed{};
    auto other = [&](engine::JsonTokenReader& in, std::string_view key, Token value) {
        if (key == "version") {
            auto parsed = engine::ReadJsonValue(in, value);
            if (!parsed)
                return false;
            // Assignment replaces an earlier value: "version" 4 followed by "version" 7 leaves 7.
            version["version"] = std::move(*parsed);
            return true;
        }
        auto found = std::find(COMPUTED_MEMBERS.begin(), COMPUTED_MEMBERS.end(), key);
        if (found != COMPUTED_MEMBERS.end())
            computed[std::size_t(found - COMPUTED_MEMBERS.begin())] = true;
        // A computed or unknown member's value still has to be consumed, or the reader would not
        // stand at the next member.
        return in.SkipValue(value);
    };
    engine::MembersRead read = engine::MembersRead::Fault;
    try {
        read = ReadMembersFromText(reader, first, model, warnings, other);
    } catch (const std::exception&) {
        // A friend's profile that cannot be read: the parsed reading throws the same, after the
        // lines it says first.
        while (reader.Depth() >= depth) {
            // Closes what the exception left open. If the object was at depth 3 and the throw came
            // at 5, the loop runs until the depth is 2, just past the object.
            if (!reader.SkipRest())
                return false;
        }
        return readParsed(engine::ParseReadValue(reader, start));
    }
    switch (read) {
    case engine::MembersRead::Read:
        break;
    case engine::MembersRead::Fault:
        return false;
    case engine::MembersRead::Repeated:
        return readParsed(engine::ParseReadValue(reader, start));
    }
    // If the text named no version, this passes an empty object, so the absence is handled as in
    // the parsed reading.
    model.version = ReadSnapshotVersion(version, MODEL_NAME);
    warnings.Say();
    WarnOfComputedMembers([&](std::size_t index, std::string_view) { return computed[index]; });
    return true;
}

void from_json(const engine::Json& json, User::Friend& record)
{
    ReadParsedRecord(json, record, MODEL_NAME);
}

void from_json(const engine::Json& json, User::UserAchievement& record)
{
    ReadParsedRecord(json, record, MODEL_NAME);
}

void from_json(const engine::Json& json, User::UserQuest& record)
{
    ReadParsedRecord(json, record, MODEL_NAME);
}

void from_json(const engine::Json& json, User::UserQuest::QuestObjective& record)
{
    ReadParsedRecord(json, record, MODEL_NAME);
}

void from_json(const engine::Json& json, User::XmasEvent& record)
{
    ReadParsedRecord(json, record, MODEL_NAME);
}

void from_json(const engine::Json& json, User::HalloweenEvent& record)
{
    ReadParsedRecord(json, record, MODEL_NAME);
}

} // namespace vorlApp::models
