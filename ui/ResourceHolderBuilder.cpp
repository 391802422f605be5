/*
 * Creates the ResourceHolder object and fills it from the sprite library before it is enabled.
 * Pictures the manifest names one by one are sorted into the arrays by the part before the first
 * "/", the group logos are added by number, and a family function finds the pictures of other ids
 * when they are looked up. The object is activated last, because enabling the holder builds its
 * bundles from these arrays.
 */
#include "ui/ResourceHolderBuilder.h"

#include <map>
#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "models/Models.h"
#include "ui/AvatarItemArt.h"
#include "ui/ResourceHolder.h"

namespace scene::ui {

ResourceHolder& BuildResourceHolder(engine::GameObject* parent)
{
    auto& object = engine::GameObject::Create("ResourceHolder", parent);
    object.SetActive(false);
    auto& holder = object.AddComponent<ResourceHolder>();
    holder.emptySprite = engine::SpriteLibrary::Get("empty");

    const std::map<std::string, ResourceHolder::Sprites*> arrays{
        {"achievements", &holder.achievements}, {"quests", &holder.quests}, {"questRewards", &holder.questRewards},
        {"ranks", &holder.ranks}, {"challengeRanks", &holder.challengeRanks}, {"resources", &holder.resources},
        {"mapImages", &holder.mapImages}, {"buildings", &holder.buildings}, {"buildingIcons", &holder.buildingIcons},
        {"units", &holder.units}, {"unitIcons", &holder.unitIcons}, {"unitIconsGreen", &holder.unitIconsGreen},
        {"unitIconsRed", &holder.unitIconsRed}, {"paymentBgCoins", &holder.paymentBgCoins},
        {"boosterIcons", &holder.boosterIcons}, {"logoGroupBackground", &holder.logoGroupBackground},
        {"logoGroupForeground", &holder.logoGroupForeground}, {"logoGroupMiddle", &holder.logoGroupMiddle},
        {"premiumIcons", &holder.premiumIcons}, {"durationIcons", &holder.durationIcons},
        {"skinImages", &holder.skinImages}, {"skinIcons", &holder.skinIcons},
        {"decorationImages", &holder.decorationImages}, {"rewardImages", &holder.rewardImages},
        {"avatarBg", &holder.avatarBg}, {"avatarFrame", &holder.avatarFrame}, {"avatarItems", &holder.avatarItems},
        {"avatarIcons", &holder.avatarIcons},
    };
    for (const std::string& name : engine::SpriteLibrary::Names()) {
        // "quests/7" goes into quests, where the holder files it under 7. A name without "/"
        // belongs to no array, and one with "{n}" stands for a whole family, which holder.family
        // serves.
        const auto slash = name.find('/');
        if (slash == std::string::npos || name.find("{n}") != std::string::npos)
            continue;
        auto array = arrays.find(name.substr(0, slash));
        if (array != arrays.end())
            array->second->push_back(engine::SpriteLibrary::Get(name));
    }
    // The group logos are numbered families of the art: the sets offer the numbers 1 to their size.
    const std::pair<const char*, ResourceHolder::Sprites*> logoSets[] = {{"logoGroupBackground", &holder.logoGroupBackground},
        {"logoGroupMiddle", &holder.logoGroupMiddle}, {"logoGroupForeground", &holder.logoGroupForeground}};
    // In the order of logoSets, since both are read with the same index. Backgrounds run from
    // "logoGroupBackground/1" to "logoGroupBackground/12", foregrounds up to 20.
    const int logoSetSizes[] = {LOGO_BACKGROUNDS, LOGO_MIDDLES, LOGO_FOREGROUNDS};
    for (std::size_t set = 0; set < 3; ++set)
        for (int number = 1; number <= logoSetSizes[set]; ++number)
            logoSets[set].second->push_back(engine::SpriteLibrary::Get(std::string(logoSets[set].first) + "/" + std::to_string(number)));
    holder.groupMemberStatus = {engine::SpriteLibrary::Get("icon_profile"), engine::SpriteLibrary::Get("icon_medal"),
        engine::SpriteLibrary::Get("icon_trophy")};
    // Runs at lookup time, so an avatar name follows the configuration of that moment; the other
    // kinds are named plainly, as in "quests/41". The null for a picture the art lacks makes the
    // bundle log the key and give its fallback.
    holder.family = [](const std::string& array, int id) -> ResourceHolder::Sprite {
        const std::string name = AvatarItemArt::IsAvatarArray(array)
            ? AvatarItemArt::PictureName(array, id, vorlApp::models::Models::con().get())
            : array + "/" + std::to_string(id);
        return engine::SpriteLibrary::Has(name) ? engine::SpriteLibrary::Get(name) : nullptr;
    };
    object.SetActive(true);
    return holder;
}

} // namespace scene::ui
