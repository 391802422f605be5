#pragma once

#include <optional>

#include "core/TimerHandle.h"
#include "store/shop/AShopItem.h"
#include "store/shop/DurationItemModel.h"

namespace engine {
class Text;
}

namespace vorlApp::store {

// A duration item: always buyable, since buying an owned one extends it; while it runs, its
// remaining time counts down on the tile.
class ShopItemDuration final : public AShopItem {
public:
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Text> endDuration;
    engine::WeakRef<engine::Text> itemName;
    engine::WeakRef<engine::Text> duration;
    engine::WeakRef<engine::Text> price;

    void Init(DurationItemModel item);
    void UpdateState() override;
    const DurationItemModel& item() const { return *_item; }

    bool IsBuyable() const override { return true; }
    void Buy() override;
    models::Picture GetIcon() const override { return _item ? _item->icon() : nullptr; }
    std::string GetDescription() const override { return _item ? _item->description() : std::string(); }

protected:
    void OnDisable() override { _timer.Reset(); }

private:
    std::optional<DurationItemModel> _item;
    core::TimerHandle _timer;
};

} // namespace vorlApp::store
