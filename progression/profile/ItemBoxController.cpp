/*
 * Builds the item buttons of the avatar editor and keeps their state in step with the selection.
 * Init makes buttons for both sexes from the catalogue; Refresh then hides those of the other sex
 * and marks owned and selected ones. A change of body therefore needs Refresh alone, while an item
 * that newly enters the grid needs Init first.
 */
#include "progression/profile/ItemBoxController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "progression/profile/AvatarItemController.h"
#include "progression/profile/AvatarPageController.h"

namespace vorlApp::progression {

const std::map<std::string, int> ItemBoxController::slotOrder = {
    {"shirt", 1}, {"lowerBody", 2}, {"upperBody", 3}, {"hat", 4}, {"gun", 5}, {"eye", 6}, {"scar", 7}, {"cigar", 8}};

std::vector<AvatarOutfits::Item> ItemBoxController::GridItems()
{
    std::vector<AvatarOutfits::Item> items;
    auto con = models::Models::con();
    if (!con)
        return items;
    // The slotOrder test also protects the sort below, where at() would throw for an unlisted
    // slot.
    for (const auto& [id, item] : con->avatarItems)
        if (item.slot != "avatar" && slotOrder.contains(item.slot) && (item.IsBuyable() || AvatarOutfits::Owned(item.id)))
            items.push_back(item);
    // Sex is compared as text, so "female" comes before "male". Within one sex a shirt (1)
    // precedes a hat (4), and equal design numbers keep the catalogue's order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a.sex != b.sex)
            return a.sex < b.sex;
        const int sa = slotOrder.at(a.slot);
        const int sb = slotOrder.at(b.slot);
        if (sa != sb)
            return sa < sb;
        return a.slotID < b.slotID;
    });
    return items;
}

void ItemBoxController::Init()
{
    engine::GameObject* container = avatarItemContainer.Get();
    if (!container || !editor || !buttonTemplate)
        return;
    // The pool is created once, on the first Init that has everything wired, and reused by later
    // ones.
    if (!_itemPool)
        _itemPool = core::GOPool<AvatarItemController>::Create(buttonTemplate);
    _itemPool->Mark();
    for (const auto& item : GridItems())
        _itemPool->AddTo(*container).Init(*editor, item);
    _itemPool->Trim();
}

std::vector<AvatarItemController*> ItemBoxController::Buttons()
{
    std::vector<AvatarItemController*> buttons;
    if (_itemPool)
        for (AvatarItemController& button : *_itemPool)
            buttons.push_back(&button);
    return buttons;
}

void ItemBoxController::Refresh(const AvatarOutfits::Selection& actives)
{
    auto body = actives.find("avatar");
    // Without a body the grid falls back to "male", as the editor's SelectedSex does.
    const std::string sex = body != actives.end() ? body->second.sex : std::string("male");
    for (AvatarItemController* button : Buttons()) {
        const auto& item = button->item();
        if (!item)
            continue;
        if (item->sex != sex) {
            button->Hide();
            continue;
        }
        auto selected = actives.find(item->slot);
        // Ownership is asked anew on each Refresh. Selected means that the slot holds this very
        // id, not just some item.
        button->Show(AvatarOutfits::Owned(item->id), selected != actives.end() && selected->second.id == item->id);
    }
}

} // namespace vorlApp::progression
