/*
 * Drives NextModelManager with timers ticked by hand, so that a test decides how many seconds of a
 * job have passed. A town with a running recruitment goes in through Models::Apply, the manager
 * registers a tick for it, and each tick may raise the job's completed count and announce the
 * town. Whether a registration is alive shows whether a job is being followed. Start() may come
 * before or after the town is applied, because a town already loaded is taken up as well.
 */
#include "EconomyTest.h"

#include "models/NextModelManager.h"
#include "models/Town.h"

namespace vorlApp::models::test {
namespace {

// Count-up timers ticked by hand, one registration at a time as the manager uses them.
class ManualUpTimers : public NextModelManager::IUpTimers {
public:
    // The manager owns this handle, and destroying it is what stops the ticks. The destructor
    // clears _live only if it still points here, so an old handle that dies after a newer one was
    // made cannot hide the newer one.
    struct Registration : IRegistration {
        ManualUpTimers* owner;
        NextModelManager::TickDelegate tick;
        ~Registration() override
        {
            if (owner->_live == this)
                owner->_live = nullptr;
        }
    };

    std::unique_ptr<IRegistration> RegisterUpTimer(engine::DateTime start, NextModelManager::TickDelegate tick) override
    {
        // Entries stay after their registration ends, so the size counts how often a job was taken
        // up.
        starts.push_back(start);
        auto registration = std::make_unique<Registration>();
        registration->owner = this;
        registration->tick = std::move(tick);
        _live = registration.get();
        return registration;
    }

    bool Running() const { return _live != nullptr; }
    void Tick(double passed)
    {
        // A failed ASSERT returns from Tick alone and the calling test goes on, which is also why
        // Tick has to return void.
        ASSERT_TRUE(_live);
        auto tick = _live->tick; // the tick may end its own registration
        tick(passed);
    }

    std::vector<engine::DateTime> starts;

private:
    // Not owned, and null once the latest registration is destroyed.
    Registration* _live = nullptr;
};

class NextModelManagerTest : public EconomyTest {
protected:
    static Town::NextEntry Job(int num, double seconds)
    {
        Town::NextEntry job;
        job.num = num;
        job.dtStart = At("2026-01-01T12:00:00Z");
        // Zero or negative seconds are allowed and give a job that ends at or before its start.
        job.dtEnd = job.dtStart + engine::FromSeconds(seconds);
        return job;
    }

    // The fixture town with a battle recruitment of ten units over 100 s from NOW, and more jobs.
    static std::shared_ptr<Town> TownWithRecruitment(int nextID = 9002, bool second = false)
    {
        engine::Json json = Fixture("town");
        // 12:00:00 to 12:01:40 is 100 s for ten units, so one unit is done every 10 s.
        engine::Json job = {{"nextID", nextID}, {"clazz", "unitBattle"}, {"type", "trooper"}, {"num", 10},
            {"total", 10}, {"dtStart", "2026-01-01T12:00:00Z"}, {"dtEnd", "2026-01-01T12:01:40Z"}};
        json["next"][std::to_string(nextID)] = job;
        if (second) {
            // The second job is a copy with the same times, so only its ID tells it from the
            // first.
            job["nextID"] = nextID + 1;
            json["next"][std::to_string(nextID + 1)] = job;
        }
        return Decode<Town>(json);
    }

    void Start()
    {
        manager = NextModelManager::Init(timers);
        townChanges = Town::Changed.Add([this] { ++townAnnouncements; });
        combined = Models::AddListener(Models::Types::town, [this](Models::Types types) { combinedCalls.push_back(types); });
        // Counting starts here, so anything announced during the set-up is left out.
        townAnnouncements = 0;
        combinedCalls.clear();
    }

    std::int32_t Completed(std::int32_t nextID) { return Entry(Models::town()->next, nextID).completed; }

    // Declared before manager so that it is destroyed after it: a registration still held by the
    // manager reaches back through its raw owner pointer when it dies.
    std::shared_ptr<ManualUpTimers> timers = std::make_shared<ManualUpTimers>();
    std::unique_ptr<NextModelManager> manager;
    ChangeSubscription townChanges;
    ChangeSubscription combined;
    int townAnnouncements = 0;
    std::vector<Models::Types> combinedCalls;
};

TEST_F(NextModelManagerTest, CompletedIsTheShareOfTheJobsTimeWithinZeroAndNum)
{
    struct Case {
        int num;
        double seconds, passed;
        int completed;
    };
    // The share is cut down to whole units: 10 * 35 / 100 is 3.5 and gives 3, and 99.99 s still
    // gives 9. Past the end it stays at num.
    const Case cases[] = {
        {10, 100, 35, 3},
        {10, 100, 99.99, 9},
        {10, 100, 100, 10},
        {10, 100, 150, 10},
        {10, 0, -20, 10},  // a job that ends where it starts is complete
        {10, -5, 0, 10},   // as is one that ends before it starts
        {10, 100, -5, 0},  // a server clock before the start counts nothing,
        {10, 100, -50, 0}, // however far behind
        {0, 100, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.num << " units over " << c.seconds << " s, " << c.passed << " s passed");
        Town::NextEntry job = Job(c.num, c.seconds);
        // No case expects -1, so a count that was never written cannot pass for a 0.
        job.completed = -1;
        NextModelManager::UpdateCompleted(job, c.passed);
        EXPECT_EQ(job.completed, c.completed);
    }

    Town::NextEntry job = Job(10, 100);
    clock->SetUtc(job.dtStart + std::chrono::seconds(35));
    NextModelManager::UpdateCompleted(job);
    EXPECT_EQ(job.completed, 3) << "from the server clock";
    // The clock still stands 35 s after the start, and a delta of -40 s puts the server 5 s before
    // it, so the count drops from 3 back to 0.
    core::ServerClock::SetDelta(std::chrono::seconds(-40));
    NextModelManager::UpdateCompleted(job);
    EXPECT_EQ(job.completed, 0);
}

TEST_F(NextModelManagerTest, FollowsTheRecruitmentAndAnnouncesEachChangeOfTheCountOnce)
{
    Start();
    Models::Apply({.town = TownWithRecruitment()}, Models::ApplyOrder::Answer);
    ASSERT_TRUE(timers->Running());
    EXPECT_EQ(timers->starts, std::vector{At("2026-01-01T12:00:00Z")});
    townAnnouncements = 0;
    combinedCalls.clear();

    // A tick carries the seconds since the job's start, not since the last tick: 35, then 36.5,
    // then 100.
    timers->Tick(35);
    EXPECT_EQ(Completed(9002), 3);
    EXPECT_EQ(townAnnouncements, 1);
    EXPECT_EQ(combinedCalls, std::vector{Models::Types::town});
    EXPECT_EQ(Entry(Models::town()->GetUnits(), "trooper"), 12 + 3 - 10);

    timers->Tick(36.5);
    EXPECT_EQ(townAnnouncements, 1) << "the count did not change";

    timers->Tick(100);
    EXPECT_EQ(Completed(9002), 10);
    EXPECT_EQ(townAnnouncements, 2);
    EXPECT_FALSE(timers->Running()) << "a complete job is no longer followed";
}

TEST_F(NextModelManagerTest, AJobGoneFromTheTownStopsTheCompleterAtTheNextTick)
{
    Models::Apply({.town = TownWithRecruitment()}, Models::ApplyOrder::Answer);
    Start(); // the loaded town is taken up at once
    ASSERT_TRUE(timers->Running());

    auto later = Decode<Town>(Fixture("town"));
    // The job is missing from this town, and the version is set so that the hub takes it as the
    // newer one.
    later->version = 2;
    Models::Apply({.town = later}, Models::ApplyOrder::Answer);
    EXPECT_TRUE(timers->Running());
    // Cleared after Apply, so that only an announcement made by the tick itself would count.
    townAnnouncements = 0;
    timers->Tick(50);
    EXPECT_FALSE(timers->Running());
    EXPECT_EQ(townAnnouncements, 0);
}

TEST_F(NextModelManagerTest, TheJobIsFoundAgainInAReplacedTownAndTheNextOneWaitsForAChange)
{
    Start();
    Models::Apply({.town = TownWithRecruitment(9002, true)}, Models::ApplyOrder::Answer);
    ASSERT_EQ(timers->starts.size(), 1u);

    auto replaced = TownWithRecruitment(9002, true);
    replaced->version = 2;
    Models::Apply({.town = replaced}, Models::ApplyOrder::Answer);
    EXPECT_EQ(timers->starts.size(), 1u) << "still following 9002";
    timers->Tick(100);
    // Read through the replacing town: the tick has to write to the town now loaded, not to the
    // one in which the job was first found.
    EXPECT_EQ(Entry(replaced->next, 9002).completed, 10);
    EXPECT_FALSE(timers->Running()) << "9003 is taken up only at the next change of the town";

    // Any accepted change of the town makes the manager look for a job again, and here that is
    // 9003.
    auto third = TownWithRecruitment(9003);
    third->version = 3;
    Models::Apply({.town = third}, Models::ApplyOrder::Answer);
    EXPECT_TRUE(timers->Running());
    EXPECT_EQ(timers->starts.size(), 2u);
}

TEST_F(NextModelManagerTest, ASecondInitOnlyWarns)
{
    manager = NextModelManager::Init(timers);
    // Captured only after the first Init, so the single line must come from the second.
    CapturedLog log;
    auto other = std::make_shared<ManualUpTimers>();
    EXPECT_EQ(NextModelManager::Init(other), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines.at(0).second.find("NextModelManager::Init() already called"), std::string::npos);
    Models::Apply({.town = TownWithRecruitment()}, Models::ApplyOrder::Answer);
    EXPECT_TRUE(timers->Running());
    EXPECT_FALSE(other->Running());
}

} // namespace
} // namespace vorlApp::models::test
