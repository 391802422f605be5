/*
 * Converts a booster to and from JSON and looks up its two texts by keys built from its type.
 */
#include "models/constants/BoosterItem.h"

#include "models/Localization.h"
#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

// The icon is not named here, so it is neither read nor written. When a key occurs twice, the
// token reader resets the whole record, icon included, so pictures have to be attached after
// decoding.
constexpr auto MEMBERS = [](auto& booster, auto&& member) {
    member("type", booster.type);
    member("charges", booster.charges);
    member("coin", booster.coin);
    member("effects", booster.effects);
};

} // namespace

std::string BoosterItem::title() const
{
    return Localization::Get("booster_" + type + "_title");
}

std::string BoosterItem::description() const
{
    return Localization::Get("booster_" + type + "_description");
}

void from_json(const engine::Json& json, BoosterItem& booster)
{
    ReadMembers(json, booster, "booster item", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, BoosterItem& booster)
{
    return ReadMembersFromTokens(reader, first, booster, "booster item", MEMBERS);
}

void to_json(engine::Json& json, const BoosterItem& booster)
{
    WriteMembers(json, booster, MEMBERS);
}

} // namespace vorlApp::models::constants
