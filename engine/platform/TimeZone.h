#pragma once

#include <chrono>

#include "engine/platform/Time.h"

namespace engine {

// Which clock face a UTC instant is shown on: the device's local time zone (from TZ or the system
// setting) or UTC itself.
enum class TimeZoneChoice { Local, Utc };

// The zone's offset from UTC at that instant (daylight saving time included).
TimeSpan UtcOffset(DateTime instant, TimeZoneChoice zone);
// The calendar date the zone shows at that instant.
std::chrono::year_month_day CalendarDate(DateTime instant, TimeZoneChoice zone);

} // namespace engine
