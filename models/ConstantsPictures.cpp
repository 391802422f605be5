// The pictures of the rules catalogue, attached once the sprite registry has loaded.

#include <fmt/format.h>

#include "base/Errors.h"
#include "models/Constants.h"

namespace vorlApp::models {
namespace {

// Finds the entry by key and returns a reference into the map, so a caller can assign through it.
// A missing key throws; `what` only names the kind of entry in the message.
template<class Map>
auto& Entry(Map& map, const std::string& key, const char* what)
{
    auto* found = map.Find(key);
    if (!found)
        throw KeyNotFoundException(fmt::format("the sprite registry names the {} \"{}\", which the catalogue lacks", what, key));
    return *found;
}

} // namespace

// The order matters in one place: the unit lists copy from `units`, so `units` must have its icons
// first. A throw part way leaves the pictures attached up to then in place.
void Constants::AttachPictures(const IPictureRegistry& registry)
{
    for (const auto& [type, icon] : registry.Named("unitIconsNamed")) {
        Entry(units, type, "unit").typeIcon = icon;
        // One icon serves a battle unit and the defense unit paired with it. A type without a pair
        // here is an error, while a pair that `units` does not hold is skipped.
        const std::string* pair = battleUnit2defenseUnit().Find(type);
        if (!pair)
            throw KeyNotFoundException(fmt::format("the unit type icon \"{}\" is not of a battle unit", type));
        if (Unit* defense = units.Find(*pair))
            defense->typeIcon = icon;
    }
    // The two lists hold unit objects of their own, which the loop above does not touch, so the
    // icon is copied over by type.
    for (auto* list : {&_battleUnits, &_defenseUnits})
        for (Unit& unit : *list)
            if (const Unit* found = units.Find(unit.type))
                unit.typeIcon = found->typeIcon;

    for (const auto& [type, image] : registry.Named("buildingsNamed")) {
        Building& building = Entry(buildings, type, "building");
        building.image = image;
        // A building without a resource gets its image and no effect icons.
        if (building.resource.empty())
            continue;
        // With the resource "wood", a production building shows "wood" and "woodDepot", a storage
        // building only "woodDepot".
        if (building.clazz == "production") {
            building.primaryEffectIcon = registry.ByName("resourcesNamed", building.resource);
            building.secondaryEffectIcon = registry.ByName("resourcesNamed", building.resource + "Depot");
        } else if (building.clazz == "storage") {
            building.primaryEffectIcon = registry.ByName("resourcesNamed", building.resource + "Depot");
        } else {
            // Other classes look in the same picture set, but by the building's type instead of
            // its resource.
            building.primaryEffectIcon = registry.ByName("resourcesNamed", building.type);
        }
    }
    // The art also has icons of building types this catalogue may not hold (the town shows them
    // on its buildings); those are no fault of either.
    for (const auto& [type, icon] : registry.Named("buildingIconsNamed"))
        if (Building* building = buildings.Find(type))
            building->iconTransparent = icon;

    // emplace keeps an entry that exists, so without clearing, a second call would leave the old
    // pictures in place.
    rankIcons.clear();
    // The numbered pictures go in first and the loop below only fills gaps. It includes
    // ranks.size() itself, so 10 ranks cover the numbers 0 to 10.
    for (const auto& [rank, icon] : registry.Numbered("ranksNamed"))
        rankIcons.emplace(rank, icon);
    // The registry may picture ranks by a family, whose members exist once asked for.
    for (int rank = 0; rank <= static_cast<int>(ranks.size()); ++rank)
        if (!rankIcons.contains(rank))
            rankIcons.emplace(rank, registry.ById("ranksNamed", rank));

    for (const auto& [type, icon] : registry.Named("boosterIconsNamed"))
        Entry(boosterItems, type, "booster").icon = icon;

    std::vector<Picture> status = registry.GroupMemberStatus();
    if (status.size() < 3)
        throw KeyNotFoundException("the sprite registry has fewer than three member status pictures");
    // The size check above makes begin() + 3 valid; pictures beyond the third are dropped.
    groupMemberStatusIcons.assign(status.begin(), status.begin() + 3);

    // From here on the catalogue leads: each item asks for the picture of its own type, instead of
    // the registry's names being looked up in the catalogue.
    for (auto& [type, item] : premiumItems)
        item.icon = registry.ByName("premiumIconsNamed", type);
    for (auto& [type, item] : durationItems)
        item.icon = registry.ByName("durationIconsNamed", type);
    for (auto& [type, item] : skinItems) {
        item.image = registry.ByName("skinImagesNamed", type);
        item.icon = registry.ByName("skinIconsNamed", type);
    }
}

// The reference points into rankIcons, so it must not be kept across another AttachPictures, which
// clears that map.
const Picture& Constants::GetRankSprite(int rank) const
{
    auto found = rankIcons.find(rank);
    if (found == rankIcons.end())
        throw KeyNotFoundException(fmt::format("no picture of rank {}", rank));
    return found->second;
}

} // namespace vorlApp::models
