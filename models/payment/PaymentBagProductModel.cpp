/*
 * Reads one bag item from JSON and turns it into a line of localized text. The item's class picks
 * both the class text and the key pattern for the item text.
 */
#include "models/payment/PaymentBagProductModel.h"

#include <fmt/format.h>

#include "engine/codec/JsonReader.h"
#include "models/Localization.h"

namespace vorlApp::models::payment {

std::string PaymentBagProductModel::ToLocalizedString() const
{
    std::string classText;
    std::string itemText;
    if (clazz == "booster") {
        classText = Localization::Get("booster");
        itemText = Localization::Get(fmt::format("booster_{}_title", type));
    } else if (clazz == "durationItem") {
        classText = Localization::Get("durationItem");
        itemText = Localization::Get(fmt::format("shop_items_duration_title_{}", type));
    } else if (clazz == "premiumItem") {
        classText = Localization::Get("premiumItem");
        itemText = Localization::Get(fmt::format("shop_items_premium_title_{}", type));
    }
    // Three boosters of type "x" give "3 x ", the class text, ": " and the text of
    // "booster_x_title". An unknown class leaves "3 x : ".
    return fmt::format("{} x {}: {}", amount, classText, itemText);
}

void from_json(const engine::Json& json, PaymentBagProductModel& product)
{
    engine::ReadMember(json, "amount", product.amount);
    engine::ReadMember(json, "clazz", product.clazz);
    engine::ReadMember(json, "type", product.type);
}

} // namespace vorlApp::models::payment
