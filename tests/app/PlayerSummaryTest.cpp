/*
 * Checks the text lines that describe a player's town and transports. The models are filled from
 * JSON through from_json, and the current time is passed in as a fixed value, so the remaining
 * times can be compared exactly.
 */
#include "app/PlayerSummary.h"

#include <gtest/gtest.h>

#include "engine/codec/Iso8601.h"
#include "engine/codec/Json.h"
#include "models/Map.h"
#include "models/Town.h"

namespace {

// Dereferences the parser's result unchecked, so it is only for literals that are valid ISO 8601.
engine::DateTime At(const char* iso)
{
    return *engine::ParseIso8601(iso);
}

// The lawyer has level 0 and is left out. "main" stays before "gym", as in the JSON, where sorting
// by name would swap them.
TEST(PlayerSummary, DescribesBuiltBuildingsJobsAndTransportsInServerOrder)
{
    vorlApp::models::Town town;
    from_json(engine::Json::parse(R"({"version": 1, "townID": 5,
        "buildings": {"main": {"type": "main", "level": 3}, "lawyer": {"type": "lawyer", "level": 0},
                      "gym": {"type": "gym", "level": 2}},
        "next": {"7": {"nextID": 7, "clazz": "building", "type": "gym", "num": 1,
                       "dtStart": "2026-01-01T10:00:00Z", "dtEnd": "2026-01-01T11:05:00Z"}}})"),
        town);
    vorlApp::models::Map map;
    from_json(engine::Json::parse(R"({"version": 1, "transports": {"whisky": {"wareType": "whisky",
        "status": "active", "amount": 120, "dtStart": "2026-01-01T09:00:00Z", "dtEnd": "2026-01-01T10:04:10Z"}}})"),
        map);

    // The job ends at 11:05:00, 65 minutes later, hence "01h 05m"; the transport ends at 10:04:10,
    // hence "04m 10s".
    auto now = At("2026-01-01T10:00:00Z");
    EXPECT_EQ(vorlApp::PlayerSummary::DescribeBuildings(town), "buildings: main 3, gym 2");
    EXPECT_EQ(vorlApp::PlayerSummary::DescribeJobs(town, now), "running jobs: building gym x1 (01h 05m left)");
    EXPECT_EQ(vorlApp::PlayerSummary::DescribeTransports(map, now), "transports: whisky active 120, 04m 10s left");
    EXPECT_EQ(vorlApp::PlayerSummary::DescribeJobs(vorlApp::models::Town{}, now), "running jobs: none");
}

} // namespace
