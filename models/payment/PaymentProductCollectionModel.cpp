/*
 * Reads a coin collection from JSON and works out its state, both collectible and days left,
 * against the server clock rather than the device's.
 */
#include "models/payment/PaymentProductCollectionModel.h"

#include <cmath>
#include <limits>

#include "base/ServerClock.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::models::payment {

bool PaymentProductCollectionModel::IsCollectible() const
{
    // The check for a next collection time must stay before the dereference. A time equal to now
    // already counts as reached.
    return IsBought() && dtNextCollection && *dtNextCollection <= core::ServerClock::Now();
}

std::int32_t PaymentProductCollectionModel::GetDaysLeft() const
{
    // Returning here keeps the dereference of dtBought below valid.
    if (!IsBought())
        return 0;
    constexpr double SECONDS_PER_DAY = 86400.0;
    double left = (double(duration) - engine::ToSeconds(core::ServerClock::Now() - *dtBought)) / SECONDS_PER_DAY;
    // With a duration of 604800 seconds and 2.5 days gone, 4.5 becomes 4. Half a day past the end,
    // -0.5 becomes 0, so 0 does not prove that the collection still runs.
    double days = std::trunc(left);
    // Dates up to the year 9999 keep this far inside the int32 range; the clamp guards the cast.
    if (days <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (days >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(days);
}

void from_json(const engine::Json& json, PaymentProductCollectionModel& product)
{
    // The cast picks the base overload; without it this function would call itself endlessly.
    from_json(json, static_cast<PaymentProductModel&>(product));
    engine::ReadMember(json, "duration", product.duration);
    engine::ReadMember(json, "coinsInstant", product.coinsInstant);
    engine::ReadMember(json, "coinsPerCollect", product.coinsPerCollect);
    engine::ReadMember(json, "dtBought", product.dtBought);
    engine::ReadMember(json, "dtNextCollection", product.dtNextCollection);
}

} // namespace vorlApp::models::payment
