/*
 * Converts a product's price list to and from JSON and finds the price text for a currency.
 */
#include "models/constants/PaymentItem.h"

#include "models/constants/Lookup.h"
#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

constexpr auto MEMBERS = [](auto& item, auto&& member) {
    member("productID", item.productID);
    member("prices", item.prices);
};

} // namespace

const std::string& PaymentItem::GetPriceByCurrency(std::string_view currency) const
{
    // Find reports a missing currency as null, which lets the fallback run; At throws
    // KeyNotFoundException, naming the product, when "USD" is missing too. Either reference points
    // into prices.
    if (const std::string* price = prices.Find(currency))
        return *price;
    return At(prices, "USD", "prices of " + productID);
}

void from_json(const engine::Json& json, PaymentItem& item)
{
    ReadMembers(json, item, "payment item", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, PaymentItem& item)
{
    return ReadMembersFromTokens(reader, first, item, "payment item", MEMBERS);
}

void to_json(engine::Json& json, const PaymentItem& item)
{
    WriteMembers(json, item, MEMBERS);
}

} // namespace vorlApp::models::constants
