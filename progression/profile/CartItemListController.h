#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "progression/profile/AvatarOutfits.h"

namespace vorlApp::progression {

class CartItemController;

// The avatar editor's cart: one place per slot, in a fixed order; the body has none.
class CartItemListController final : public engine::Component {
public:
    static const std::vector<std::string> slotOrder;

    // Set in the layout (the builder makes one entry per slot of slotOrder).
    std::map<std::string, engine::WeakRef<CartItemController>> _items;

    void Refresh(const AvatarOutfits::Selection& newItems);
};

} // namespace vorlApp::progression
