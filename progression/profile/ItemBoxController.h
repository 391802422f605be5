#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/GOPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "progression/profile/AvatarOutfits.h"

namespace engine {
class GameObject;
}

namespace vorlApp::progression {

class AvatarItemController;
class AvatarPageController;

// The avatar editor's grid of items that can be bought or are owned, of the selected body's sex.
class ItemBoxController final : public engine::Component {
public:
    // Where each slot's items stand; a slot not listed ("hair") has no place in the grid.
    static const std::map<std::string, int> slotOrder;

    AvatarPageController* editor = nullptr;
    engine::Prefab buttonTemplate;
    engine::WeakRef<engine::GameObject> avatarItemContainer;

    // Rebuilds the buttons from the catalogue.
    void Init();
    void Refresh(const AvatarOutfits::Selection& actives);

    // The grid's items in order: by sex, then slot, then design.
    static std::vector<AvatarOutfits::Item> GridItems();
    std::vector<AvatarItemController*> Buttons();

private:
    std::optional<core::GOPool<AvatarItemController>> _itemPool;
};

} // namespace vorlApp::progression
