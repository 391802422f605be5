#pragma once

#include <optional>
#include <string>

#include "core/GOPool.h"
#include "engine/codec/OrderedMap.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "map/SectorDetailLoot.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace vorlApp::map {

// The loot panel shown while the current region is zoomed: the region's name and what liberating
// it brings, one row per reward.
class SectorDetails : public engine::Component {
public:
    // Set up by the builder.
    engine::WeakRef<engine::Text> titleText;
    engine::WeakRef<engine::GameObject> lootContainer;
    engine::Prefab lootTemplate;

    // `loot` maps a reward key to its amount, in the order shown.
    void SetRegion(const std::string& name, const engine::OrderedMap<std::string, int>& loot);
    // The rows of the last refill.
    int RowCount() const { return _lootPool ? _lootPool->Count() : 0; }

private:
    std::optional<core::GOPool<SectorDetailLoot>> _lootPool;
    engine::Subscription _picturesLoaded;
};

} // namespace vorlApp::map
