#pragma once

#include <string>

#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/constants/PremiumItem.h"

namespace vorlApp::store {

// A premium item of the rules catalogue as its tile shows it; owned whatever its value says.
class PremiumItemModel {
public:
    explicit PremiumItemModel(models::constants::PremiumItem item) : _itemData(std::move(item)) {}

    const std::string& type() const { return _itemData.type; }
    const models::Picture& icon() const { return _itemData.icon; }
    std::string name() const { return models::Localization::Get("shop_items_premium_title_" + type()); }
    std::string description() const { return models::Localization::Get("shop_items_premium_description_" + type()); }
    int price() const { return _itemData.coin; }
    bool isActive() const
    {
        auto user = models::Models::user();
        return user && user->premiumItems.find(type()) != user->premiumItems.end();
    }

private:
    models::constants::PremiumItem _itemData;
};

} // namespace vorlApp::store
