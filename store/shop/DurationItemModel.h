/*
 * Wraps one duration item and answers a tile's questions about it. The title and description are
 * looked up on each call by keys that end in the item's type, and the active state is read from
 * the current user, so none of these is cached.
 */
#pragma once

#include <string>

#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/constants/DurationItem.h"

namespace vorlApp::store {

// A duration item of the rules catalogue as its tile shows it.
class DurationItemModel {
public:
    explicit DurationItemModel(models::constants::DurationItem item) : _itemData(std::move(item)) {}

    const std::string& type() const { return _itemData.type; }
    const models::Picture& icon() const { return _itemData.icon; }
    std::string name() const { return models::Localization::Get("shop_items_duration_title_" + type()); }
    std::string description() const { return models::Localization::Get("shop_items_duration_description_" + type()); }
    int price() const { return _itemData.coin; }
    int duration() const { return _itemData.duration; }
    bool isActive() const
    {
        // Active means only that durationItems has an entry for this type; what the entry holds is
        // not looked at. Without a user the answer is false.
        auto user = models::Models::user();
        return user && user->durationItems.find(type()) != user->durationItems.end();
    }

private:
    models::constants::DurationItem _itemData;
};

} // namespace vorlApp::store
