// The pictures of the rules catalogue, attached once the sprite registry has loaded.

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/Debug.h"
#include "base/Errors.h"
#include "models/Constants.h"

namespace vorlApp::models {
namespace {

// The art may picture more types than a catalogue lists (a newer art set, a smaller world): those
// pictures are left out, named in one warning, and the rest of the catalogue gets its pictures.
template<class Map>
auto* Entry(Map& map, const std::string& key, const char* what, std::vector<std::string>& unused)
{
    auto* found = map.Find(key);
    if (!found)
        unused.push_back(fmt::format("{} \"{}\"", what, key));
    return found;
}

} // namespace

void Constants::AttachPictures(const IPictureRegistry& registry)
{
    std::vector<std::string> unused;
    for (const auto& [type, icon] : registry.Named("unitIconsNamed")) {
        Unit* unit = Entry(units, type, "unit", unused);
        const std::string* pair = battleUnit2defenseUnit().Find(type);
        if (!unit || !pair) {
            if (unit)
                unused.push_back(fmt::format("type icon \"{}\" of no battle unit", type));
            continue;
        }
        unit->typeIcon = icon;
        if (Unit* defense = units.Find(*pair))
            defense->typeIcon = icon;
    }
    for (auto* list : {&_battleUnits, &_defenseUnits})
        for (Unit& unit : *list)
            if (const Unit* found = units.Find(unit.type))
                unit.typeIcon = found->typeIcon;

    for (const auto& [type, image] : registry.Named("buildingsNamed")) {
        Building* found = Entry(buildings, type, "building", unused);
        if (!found)
            continue;
        Building& building = *found;
        building.image = image;
        if (building.resource.empty())
            continue;
        if (building.clazz == "production") {
            building.primaryEffectIcon = registry.ByName("resourcesNamed", building.resource);
            building.secondaryEffectIcon = registry.ByName("resourcesNamed", building.resource + "Depot");
        } else if (building.clazz == "storage") {
            building.primaryEffectIcon = registry.ByName("resourcesNamed", building.resource + "Depot");
        } else {
            building.primaryEffectIcon = registry.ByName("resourcesNamed", building.type);
        }
    }
    for (const auto& [type, icon] : registry.Named("buildingIconsNamed"))
        if (Building* building = Entry(buildings, type, "building icon", unused))
            building->iconTransparent = icon;

    rankIcons.clear();
    for (const auto& [rank, icon] : registry.Numbered("ranksNamed"))
        rankIcons.emplace(rank, icon);
    // The registry may picture ranks by a family, whose members exist once asked for.
    for (int rank = 0; rank <= static_cast<int>(ranks.size()); ++rank)
        if (!rankIcons.contains(rank))
            rankIcons.emplace(rank, registry.ById("ranksNamed", rank));

    for (const auto& [type, icon] : registry.Named("boosterIconsNamed"))
        if (BoosterItem* booster = Entry(boosterItems, type, "booster", unused))
            booster->icon = icon;

    std::vector<Picture> status = registry.GroupMemberStatus();
    if (status.size() < 3)
        throw KeyNotFoundException("the sprite registry has fewer than three member status pictures");
    groupMemberStatusIcons.assign(status.begin(), status.begin() + 3);

    for (auto& [type, item] : premiumItems)
        item.icon = registry.ByName("premiumIconsNamed", type);
    for (auto& [type, item] : durationItems)
        item.icon = registry.ByName("durationIconsNamed", type);
    for (auto& [type, item] : skinItems) {
        item.image = registry.ByName("skinImagesNamed", type);
        item.icon = registry.ByName("skinIconsNamed", type);
    }
    if (!unused.empty())
        core::Debug::LogWarning(fmt::format("pictures of types the rules catalogue lacks, left out: {}", fmt::join(unused, ", ")));
}

const Picture& Constants::GetRankSprite(int rank) const
{
    auto found = rankIcons.find(rank);
    if (found == rankIcons.end())
        throw KeyNotFoundException(fmt::format("no picture of rank {}", rank));
    return found->second;
}

} // namespace vorlApp::models
