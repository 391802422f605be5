/*
 * Writes the title at once, but fills the reward rows in a callback on the resource holder's load
 * event, because their pictures come from that holder. The row pool is created on the first fill
 * and kept for later ones.
 */
#include "map/SectorDetails.h"

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/ResourceHolder.h"

namespace vorlApp::map {

void SectorDetails::SetRegion(const std::string& name, const engine::OrderedMap<std::string, int>& loot)
{
    if (engine::Text* title = titleText.Get())
        title->SetText(models::Localization::Get("map.targetDetails", {"name", name}));
    // The callback can run after this method has returned, so it owns a copy of the pairs instead
    // of referring to `loot`.
    std::vector<std::pair<std::string, int>> rows;
    for (const auto& [key, amount] : loot)
        rows.emplace_back(key, amount);
    _picturesLoaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([this, rows = std::move(rows)](scene::ui::ResourceHolder& holder) {
        engine::GameObject* container = lootContainer.Get();
        if (!container)
            return;
        if (!_lootPool)
            _lootPool.emplace(core::GOPool<SectorDetailLoot>::Create(lootTemplate));
        // Mark, one AddTo per reward and Trim make up one refill and must stay in this order.
        _lootPool->Mark();
        for (const auto& [key, amount] : rows) {
            SectorDetailLoot& row = _lootPool->AddTo(*container);
            if (engine::Image* icon = row.iconImage.Get())
                icon->SetSprite(holder.rewardImagesNamed.Item(key));
            if (engine::Text* text = row.amountText.Get())
                text->SetText(std::to_string(amount));
        }
        _lootPool->Trim();
    });
}

} // namespace vorlApp::map
