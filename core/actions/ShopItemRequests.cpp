/*
 * Builds the shop requests; each constructor checks its item type against one table of the loaded
 * catalogue before it adds the field.
 */
#include "core/actions/ShopItemRequests.h"

#include "base/Errors.h"
#include "models/Constants.h"
#include "models/Models.h"

namespace vorlApp::core::actions {
namespace {

// A pointer to a member table of Constants, so that one check serves tables of different item
// classes.
template<class Item>
using ItemTable = engine::OrderedMap<std::string, Item> models::Constants::*;

// The result is a view of the caller's string, which must outlive it.
template<class Item>
std::string_view CheckedType(const std::string& type, ItemTable<Item> table)
{
    // The shared pointer keeps this catalogue alive for the whole lookup.
    std::shared_ptr<const models::Constants> con = models::Models::con();
    if (!con || !((*con).*table).Contains(type))
        throw ArgumentException("type = " + type);
    return type;
}

} // namespace

BuyDurationItem::BuyDurationItem(const std::string& type) : AbstractUpdate<DefaultResult>("buyDurationItem")
{
    AddField("type", CheckedType(type, &models::Constants::durationItems));
}

BuyPremiumItem::BuyPremiumItem(const std::string& type) : AbstractUpdate<DefaultResult>("buyPremiumItem")
{
    AddField("type", CheckedType(type, &models::Constants::premiumItems));
}

BuySkinItem::BuySkinItem(const std::string& type) : AbstractUpdate<DefaultResult>("buySkinItem")
{
    AddField("type", CheckedType(type, &models::Constants::skinItems));
}

ActivateSkinItem::ActivateSkinItem(const std::string& type) : AbstractUpdate<DefaultResult>("activateSkinItem")
{
    AddField("type", CheckedType(type, &models::Constants::skinItems));
}

} // namespace vorlApp::core::actions
