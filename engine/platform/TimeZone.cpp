/*
 * Asks ICU for the default zone's offset at an instant and shifts the instant by it to find the
 * local date.
 */
#include "engine/platform/TimeZone.h"

#include <memory>

#include <unicode/timezone.h>

namespace engine {

TimeSpan UtcOffset(DateTime instant, TimeZoneChoice zone)
{
    if (zone == TimeZoneChoice::Utc)
        return TimeSpan::zero();
    std::unique_ptr<icu::TimeZone> local(icu::TimeZone::createDefault());
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0, dst = 0;
    // ICU counts in milliseconds, DateTime in microseconds.
    const double ms = static_cast<double>(instant.time_since_epoch().count()) / 1000.0;
    local->getOffset(ms, false, raw, dst, status);
    if (U_FAILURE(status))
        return TimeSpan::zero();
    return std::chrono::milliseconds(static_cast<long long>(raw) + dst);
}

std::chrono::year_month_day CalendarDate(DateTime instant, TimeZoneChoice zone)
{
    auto shifted = instant + UtcOffset(instant, zone);
    // Flooring keeps times before 1970 on the right day; 23:30 UTC at +2 hours gives the next
    // date.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(shifted));
}

} // namespace engine
