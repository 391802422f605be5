/*
 * Fills the reward cell of a quest row. Caption and claim button follow the player's completion
 * flag, while picture and amount come from the quest's catalogue entry, so a completed quest the
 * catalogue lacks still shows its claim button. The picture lookup is static because the reward
 * popup uses it too.
 */
#include "progression/quests/QuestReward.h"

#include <cmath>

#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "progression/quests/QuestCatalogue.h"
#include "town/PageParts.h"
#include "ui/ResourceHolder.h"

namespace vorlApp::progression {

using town::PageParts;

void QuestReward::SetData(const models::User::UserQuest& quest)
{
    const models::constants::Quest* con = QuestCatalogue::Find(quest.questID);
    SetCaption(quest.completed());
    SetButton(quest.completed());
    SetIcon(GetIcon(con ? &con->reward : nullptr));
    if (con)
        SetAmount(con->reward.amount);
    else
        PageParts::SetText(amount.Get(), "");
}

void QuestReward::SetCaption(bool questCompleted)
{
    PageParts::SetText(caption.Get(), models::Localization::Get(questCompleted ? "questReward.claim" : "questReward.caption"));
}

void QuestReward::SetAmount(float value)
{
    // 2.5 has the floor 2 and so keeps its decimal, while 40 equals its floor and shows none.
    const bool whole = std::floor(value) == value;
    PageParts::SetText(amount.Get(), engine::Culture::Current().FormatNumber(static_cast<double>(value), whole ? "N0" : "N1"));
}

void QuestReward::SetButton(bool enabled)
{
    PageParts::SetActive(claimButton.Get(), enabled);
}

void QuestReward::SetIcon(const Sprite& sprite)
{
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(sprite);
        // GetIcon gives null until the registry has loaded; the image is then switched off, and a
        // later call with a sprite switches it on again.
        image->SetEnabled(sprite != nullptr);
    }
}

QuestReward::Sprite QuestReward::GetIcon(const models::constants::Quest::QuestReward* reward)
{
    const scene::ui::ResourceHolder* resources = scene::ui::ResourceHolder::Instance();
    if (!resources || !resources->Loaded())
        return nullptr;
    if (!reward)
        return resources->emptySprite;
    const std::string& clazz = reward->clazz;
    const std::string& type = reward->type;
    if (clazz == "resource" || clazz == "production")
        return resources->resourcesNamed.Item(type);
    if (clazz == "units" || clazz == "virtual" || clazz == "booster")
        return resources->questRewardsNamed.Item(type);
    if (clazz == "building") {
        auto con = models::Models::con();
        // A building the constants do not list, or any building while there are no constants,
        // takes its picture from the quest reward set instead.
        if (con && con->buildings.Contains(type))
            return resources->buildingIconsNamed.Item(type);
        return resources->questRewardsNamed.Item(type);
    }
    if (clazz == "durationItem")
        return resources->durationIconsNamed.Item(type);
    // The key carries a prefix: the type "tree" is looked up as "deco_tree".
    if (clazz == "decoration")
        return resources->questRewardsNamed.Item("deco_" + type);
    return resources->emptySprite;
}

} // namespace vorlApp::progression
