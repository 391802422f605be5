/*
 * Checks how model snapshots read their version from JSON. A whole number that fits 32 bits is
 * taken, a missing or null one gives -1 without a word, and anything else gives -1 and one log
 * line. Wares is the exception: it ignores the number in the text and counts its own snapshots.
 */
#include "HubTest.h"

#include "models/All.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Map.h"
#include "models/Payment.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"

namespace vorlApp::models::test {
namespace {

using Types = Models::Types;
using Json = nlohmann::ordered_json;

using SnapshotJsonTest = HubTest;

TEST_F(SnapshotJsonTest, VersionIsReadLenientlyAndBadInputGivesNoData)
{
    struct Case {
        const char* json;
        int version;
        bool warns;
    };
    // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits, and -2147483649
    // would turn into the largest int. Both have to be refused instead. A null version is silent,
    // but a snapshot that is null as a whole warns.
    const Case cases[] = {
        {R"({"version":12,"name":"x"})", 12, false},
        {R"({"version":0})", 0, false},
        {R"({"version":2147483647})", 2147483647, false},
        {R"({})", -1, false},
        {R"({"version":null})", -1, false},
        {R"({"version":"12"})", -1, true},
        {R"({"version":12.5})", -1, true},
        {R"({"version":4294967297})", -1, true},
        {R"({"version":-2147483649})", -1, true},
        {R"([{"version":3}])", -1, true},
        {R"("user")", -1, true},
        {R"(null)", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        CapturedLog log;
        User user = Json::parse(c.json).get<User>();
        EXPECT_EQ(user.version, c.version);
        ASSERT_EQ(log.lines.size(), c.warns ? 1u : 0u);
        if (c.warns) {
            EXPECT_NE(log.lines[0].second.find("user:"), std::string::npos) << log.lines[0].second;
        }
    }
}

TEST_F(SnapshotJsonTest, EveryModelTypeReadsItsVersionAndNamesItsBit)
{
    const Json json = Json::parse(R"({"version":3})");
    EXPECT_EQ(json.get<User>().type(), Types::user);
    EXPECT_EQ(json.get<Town>().type(), Types::town);
    EXPECT_EQ(json.get<Map>().type(), Types::map);
    EXPECT_EQ(json.get<Group>().type(), Types::group);
    EXPECT_EQ(json.get<All>().type(), Types::all);
    EXPECT_EQ(json.get<Constants>().type(), Types::con);
    EXPECT_EQ(json.get<Payment>().type(), Types::payment);
    EXPECT_EQ(json.get<Wares>().type(), Types::wares);
    // Wares is missing from this list because it does not take the 3 from the text.
    for (int version : {json.get<User>().version, json.get<Town>().version, json.get<Map>().version,
             json.get<Group>().version, json.get<All>().version, json.get<Constants>().version,
             json.get<Payment>().version})
        EXPECT_EQ(version, 3);
}

TEST_F(SnapshotJsonTest, WaresCountsItsOwnVersionsSoEachNewSnapshotReplacesTheLast)
{
    auto first = std::make_shared<Wares>(Json::parse(R"({"version":50})").get<Wares>());
    auto second = std::make_shared<Wares>(Json::parse(R"({"version":3})").get<Wares>());
    // The text said 50. The expected 1 and 2 need a count that starts afresh for this test.
    EXPECT_EQ(first->version, 1);
    EXPECT_EQ(second->version, 2);

    Wares::MaybeUpdate(first);
    Wares::MaybeUpdate(second);
    EXPECT_EQ(Models::wares(), second);

    CapturedLog log;
    Wares broken = Json::parse("[]").get<Wares>();
    EXPECT_EQ(broken.version, -1) << "a broken snapshot must not replace a good one";
    // The broken snapshot used up no number, so the next good one is 3 and not 4.
    EXPECT_EQ(Json::parse("{}").get<Wares>().version, 3);
}

} // namespace
} // namespace vorlApp::models::test
