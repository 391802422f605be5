/*
 * Joins a skin's catalogue data with what the current user owns. The data is the model's own copy,
 * fixed from construction on. The state is not stored but looked up on each call, so a tile that
 * asks again after a purchase sees the change without a new model.
 */
#pragma once

#include <string>

#include "engine/codec/OrderedMap.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/constants/SkinItem.h"

namespace vorlApp::store {

enum class SkinItemState { NOT_BOUGHT = 0, BOUGHT = 1, ACTIVE = 2 };

// A unit skin of the rules catalogue as its tile shows it.
class SkinItemModel {
public:
    explicit SkinItemModel(models::constants::SkinItem item) : _itemData(std::move(item)) {}

    const std::string& type() const { return _itemData.type; }
    // Like type() and effects(), this returns a reference into the model, valid only as long as
    // the model lives.
    const models::Picture& image() const { return _itemData.image; }
    const engine::OrderedMap<std::string, double>& effects() const { return _itemData.effects; }
    int price() const { return _itemData.coin; }
    std::string description() const { return models::Localization::Get("shop_items_skins_description_" + type()); }
    SkinItemState state() const
    {
        auto user = models::Models::user();
        // Without a user the skin counts as not bought, the same as one missing from the user's
        // skins.
        if (!user)
            return SkinItemState::NOT_BOUGHT;
        auto owned = user->skinItems.find(type());
        if (owned == user->skinItems.end())
            return SkinItemState::NOT_BOUGHT;
        // An entry means the skin is owned, and its value tells whether it is in use: true gives
        // ACTIVE, false BOUGHT.
        return owned->second ? SkinItemState::ACTIVE : SkinItemState::BOUGHT;
    }

private:
    models::constants::SkinItem _itemData;
};

} // namespace vorlApp::store
