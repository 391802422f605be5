/*
 * Answers picture lookups by the name of a set, such as "unitIconsNamed", from the current
 * ResourceHolder. Two tables map the set names to pointers to members, one for sets keyed by id
 * and one for those keyed by text; a lookup applies such a pointer to the holder of the moment, so
 * nothing here is tied to one holder. Readers register through WhenLoaded first, because a lookup
 * without a holder throws.
 */
#include "ui/ResourcePictures.h"

#include <map>
#include <stdexcept>

#include "ui/ResourceHolder.h"

namespace scene::ui {
namespace {

using IdSet = ResourceBundle<int> ResourceHolder::*;
using NameSet = ResourceBundle<std::string> ResourceHolder::*;

// A new bundle keyed by id needs an entry here, or its name is refused. std::less<> lets a
// string_view be looked up without making a string.
const std::map<std::string, IdSet, std::less<>>& IdSets()
{
    static const std::map<std::string, IdSet, std::less<>> sets{
        {"achievementsNamed", &ResourceHolder::achievementsNamed}, {"questsNamed", &ResourceHolder::questsNamed},
        {"ranksNamed", &ResourceHolder::ranksNamed}, {"challengeRanksNamed", &ResourceHolder::challengeRanksNamed},
        {"mapImagesNamed", &ResourceHolder::mapImagesNamed},
        {"logoGroupBackgroundNamed", &ResourceHolder::logoGroupBackgroundNamed},
        {"logoGroupForegroundNamed", &ResourceHolder::logoGroupForegroundNamed},
        {"logoGroupMiddleNamed", &ResourceHolder::logoGroupMiddleNamed},
        {"decorationImagesNamed", &ResourceHolder::decorationImagesNamed}, {"avatarBgNamed", &ResourceHolder::avatarBgNamed},
        {"avatarFrameNamed", &ResourceHolder::avatarFrameNamed}, {"avatarItemsNamed", &ResourceHolder::avatarItemsNamed},
        {"avatarIconsNamed", &ResourceHolder::avatarIconsNamed},
    };
    return sets;
}

const std::map<std::string, NameSet, std::less<>>& NameSets()
{
    static const std::map<std::string, NameSet, std::less<>> sets{
        {"questRewardsNamed", &ResourceHolder::questRewardsNamed}, {"resourcesNamed", &ResourceHolder::resourcesNamed},
        {"buildingsNamed", &ResourceHolder::buildingsNamed}, {"buildingIconsNamed", &ResourceHolder::buildingIconsNamed},
        {"unitsNamed", &ResourceHolder::unitsNamed}, {"unitIconsNamed", &ResourceHolder::unitIconsNamed},
        {"unitIconsGreenNamed", &ResourceHolder::unitIconsGreenNamed}, {"unitIconsRedNamed", &ResourceHolder::unitIconsRedNamed},
        {"paymentBgCoinsNamed", &ResourceHolder::paymentBgCoinsNamed}, {"boosterIconsNamed", &ResourceHolder::boosterIconsNamed},
        {"premiumIconsNamed", &ResourceHolder::premiumIconsNamed}, {"durationIconsNamed", &ResourceHolder::durationIconsNamed},
        {"skinImagesNamed", &ResourceHolder::skinImagesNamed}, {"skinIconsNamed", &ResourceHolder::skinIconsNamed},
        {"rewardImagesNamed", &ResourceHolder::rewardImagesNamed},
    };
    return sets;
}

// Gives the pointer to member, not the bundle. A text set asked for by id is refused like an
// unknown name: "unitsNamed" is not in IdSets.
template<class Sets>
auto Member(const Sets& sets, std::string_view set)
{
    auto found = sets.find(set);
    if (found == sets.end())
        throw std::invalid_argument("the sprite registry has no set " + std::string(set));
    return found->second;
}

// Lookups run inside the load event or after it, so a registry is there.
const ResourceHolder& Holder()
{
    const ResourceHolder* holder = ResourceHolder::Instance();
    if (!holder)
        throw std::logic_error("no sprite registry");
    return *holder;
}

} // namespace

engine::Subscription ResourcePictures::WhenLoaded(LoadedHandler handler)
{
    // The handler gets this object, not the holder, so this object must live until the handler has
    // run or its token is reset.
    return ResourceHolder::LoadResourceEvent.Add([this, handler = std::move(handler)](ResourceHolder&) {
        if (handler)
            handler(*this);
    });
}

vorlApp::models::Picture ResourcePictures::ByName(std::string_view set, const std::string& key) const
{
    return (Holder().*Member(NameSets(), set))[key];
}

// The first lookup of an id the family covers adds its picture to the bundle, though the holder is
// const here.
vorlApp::models::Picture ResourcePictures::ById(std::string_view set, int key) const
{
    return (Holder().*Member(IdSets(), set))[key];
}

// A copy in key order, which for text puts "10" before "9".
std::vector<std::pair<std::string, vorlApp::models::Picture>> ResourcePictures::Named(std::string_view set) const
{
    const auto& bundle = Holder().*Member(NameSets(), set);
    return {bundle.begin(), bundle.end()};
}

// Ids in ascending order, but only those filed so far: an id that only the family covers appears
// after its first lookup.
std::vector<std::pair<int, vorlApp::models::Picture>> ResourcePictures::Numbered(std::string_view set) const
{
    const auto& bundle = Holder().*Member(IdSets(), set);
    return {bundle.begin(), bundle.end()};
}

std::vector<vorlApp::models::Picture> ResourcePictures::GroupMemberStatus() const
{
    return Holder().groupMemberStatus;
}

} // namespace scene::ui
