#pragma once

#include <cstdint>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// "setAvatarItems": "params", the JSON text {"items": [the ids the avatar shall wear],
// "price": the coins for the items of the editor's cart, 0 when all are owned}.
class SetAvatarItems final : public AbstractUpdate<DefaultResult> {
public:
    SetAvatarItems(const std::vector<std::int32_t>& avatarItems, std::int32_t coinPrice);
};

} // namespace vorlApp::core::actions
