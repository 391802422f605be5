#include "models/UserLinks.h"

#include "core/Errors.h"
#include "engine/codec/Json.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/profiles/GroupProfile.h"

#include <fmt/format.h>

namespace vorlApp::models {

namespace {

const engine::Json* Member(const engine::Json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const engine::Json* GroupMembers()
{
    std::shared_ptr<const Group> group = Models::group();
    return group ? Member(group->raw, "members") : nullptr;
}

} // namespace

int UserLinks::GroupID()
{
    std::shared_ptr<const Group> group = Models::group();
    return group ? engine::ReadOr(group->raw, "groupID", 0) : 0;
}

std::string UserLinks::GroupImage()
{
    std::shared_ptr<const Group> group = Models::group();
    return group ? engine::ReadOr(group->raw, "image", "") : std::string();
}

std::shared_ptr<const profiles::IGroupProfile> UserLinks::GroupProfile()
{
    std::shared_ptr<const Group> group = Models::group();
    if (!group)
        return nullptr;
    auto profile = std::make_shared<profiles::GroupProfile>();
    from_json(group->raw, *profile);
    return profile;
}

std::optional<int> UserLinks::MemberGroupRank(int userID)
{
    const engine::Json* members = GroupMembers();
    if (!members || !members->is_object())
        return std::nullopt;
    for (auto it = members->begin(); it != members->end(); ++it) {
        if (engine::ParseIntegerKey<int>(it.key()) == userID)
            return engine::ReadOr(it.value(), "groupRank", 0);
    }
    return std::nullopt;
}

std::optional<int> UserLinks::GroupBossID()
{
    const engine::Json* members = GroupMembers();
    if (!members || !members->is_object())
        return std::nullopt;
    for (const engine::Json& member : *members) {
        if (engine::ReadOr(member, "groupRank", 0) == 1)
            return engine::ReadOr(member, "userID", 0);
    }
    return std::nullopt;
}

std::optional<int> UserLinks::BuildingLevel(std::string_view type)
{
    std::shared_ptr<const Town> town = Models::town();
    if (!town)
        return std::nullopt;
    const engine::Json* buildings = Member(town->raw, "buildings");
    const engine::Json* building = buildings ? Member(*buildings, type) : nullptr;
    if (!building || !building->is_object())
        throw KeyNotFoundException(fmt::format("the town has no building \"{}\"", type));
    return engine::ReadOr(*building, "level", 0);
}

std::vector<std::string> UserLinks::BuiltBuildings()
{
    std::vector<std::string> built;
    std::shared_ptr<const Town> town = Models::town();
    const engine::Json* buildings = town ? Member(town->raw, "buildings") : nullptr;
    if (!buildings || !buildings->is_object())
        return built;
    for (auto it = buildings->begin(); it != buildings->end(); ++it) {
        if (engine::ReadOr(it.value(), "level", 0) > 0)
            built.push_back(it.key());
    }
    return built;
}

std::vector<int> UserLinks::RankThresholds()
{
    std::shared_ptr<const Constants> con = Models::con();
    return con ? con->ranks : std::vector<int>();
}

} // namespace vorlApp::models
