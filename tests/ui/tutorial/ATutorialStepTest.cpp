/*
 * Checks how a tutorial step is marked as done in two places: the player's tutorial list, which
 * comes from the server, and a preference on the device. Either mark is enough for IsCompleted,
 * while Complete and Reset change both and send a request. The fixture swaps in a preferences
 * object of its own and records the requests, so a test can compare both places and the traffic
 * after each call.
 */
#include "models/HubTest.h"
#include "models/PlayerFixtures.h"

#include "engine/platform/Preferences.h"
#include "ui/tutorial/ATutorialStep.h"

#include <optional>

namespace vorlApp::tutorial::test {
namespace {

using models::User;
using models::test::ModifyUser;
using Json = engine::Json;

// A minimal concrete step. Its key "energy" is the entry in the player's list, the name of the
// preference and the argument of the requests.
class EnergyStep : public ATutorialStep {
public:
    EnergyStep() : ATutorialStep("energy", "Build power plants.") {}
};

class ATutorialStepTest : public models::test::HubTest {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the preferences are swapped while the
        // hub fixture is in place.
        HubTest::SetUp();
        _previous = engine::Preferences::SetInstance(std::make_shared<engine::Preferences>());
    }
    void TearDown() override
    {
        engine::Preferences::SetInstance(std::move(_previous));
        HubTest::TearDown();
    }

    // Delivers a player as a decoded server answer. The tests raise the version from 1 to 2 when
    // they send a second list for the same player.
    static void ApplyTutorial(int version, std::vector<std::string> done)
    {
        models::test::ApplyAnswer(models::test::Decode<User>(Json{{"version", version}, {"tutorial", done}}));
    }

    static engine::Preferences& Preferences() { return engine::Preferences::Instance(); }

    EnergyStep step;
    models::test::RecordedRequests requests;

private:
    std::shared_ptr<engine::Preferences> _previous;
};

TEST_F(ATutorialStepTest, EitherMarkCompletesTheStep)
{
    // An empty optional means that the source is absent: without serverList no player is applied,
    // and without preference no key is written. That differs from an empty list, which gives a
    // player with no finished steps.
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> serverList;
        std::optional<int> preference;
        bool completed;
    };
    const Case cases[] = {
        {"neither", std::vector<std::string>{"intro"}, std::nullopt, false},
        {"completed on another device", std::vector<std::string>{"intro", "energy"}, std::nullopt, true},
        {"marked on this device only", std::vector<std::string>{}, 1, true},
        {"a preference other than 1", std::vector<std::string>{}, 2, false},
        {"no player yet, marked here", std::nullopt, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both places are emptied before each case. Otherwise a mark from the case before would
        // complete the step, and version 1 would meet a player that already has it.
        models::Models::ResetForTests();
        Preferences().DeleteAll();
        if (c.serverList)
            ApplyTutorial(1, *c.serverList);
        if (c.preference)
            Preferences().SetInt("energy", *c.preference);
        EXPECT_EQ(step.IsCompleted(), c.completed);
    }
}

TEST_F(ATutorialStepTest, CompleteMarksBothPlacesOnceAndTellsTheServerEachTime)
{
    ApplyTutorial(1, {"intro"});
    int announced = 0;
    auto changed = User::Changed.Add([&] { ++announced; });
    // Discards calls made while subscribing, so that the counts below come from Complete.
    announced = 0;

    step.Complete();
    EXPECT_EQ(models::Models::user()->tutorial, (std::vector<std::string>{"intro", "energy"}));
    EXPECT_EQ(Preferences().GetInt("energy"), 1);
    EXPECT_EQ(announced, 1) << "the local change is announced";
    // The second call finds both marks set. It adds no entry and announces nothing, yet it sends
    // its request again.
    step.Complete();
    EXPECT_EQ(models::Models::user()->tutorial.size(), 2u) << "listed once";
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(requests.sent, (std::vector{ModifyUser("tutorialComplete", "energy"), ModifyUser("tutorialComplete", "energy")}));

    // A newer list without "energy" removes the player's mark; the preference written by Complete
    // is what still counts.
    ApplyTutorial(2, {"intro"});
    EXPECT_TRUE(step.IsCompleted()) << "the device's mark outlives a server list that lacks the step";
}

TEST_F(ATutorialStepTest, ResetTakesBothMarksAwayAndTellsTheServer)
{
    // Both marks are set beforehand, because a Reset that missed either of them would leave the
    // step completed.
    ApplyTutorial(1, {"energy", "intro"});
    Preferences().SetInt("energy", 1);

    // Reset returns the step itself, so calls can be chained.
    EXPECT_EQ(&step.Reset(), &step);
    EXPECT_EQ(models::Models::user()->tutorial, std::vector<std::string>{"intro"});
    EXPECT_FALSE(Preferences().HasKey("energy"));
    EXPECT_FALSE(step.IsCompleted());
    EXPECT_EQ(requests.sent, std::vector{ModifyUser("tutorialReset", "energy")});
}

TEST_F(ATutorialStepTest, WithoutAPlayerTheDeviceMarkAloneKeepsTheStepDone)
{
    // No player has been applied here, so there is no list to extend. The preference is written
    // and the request sent all the same.
    step.Complete();
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(requests.sent, std::vector{ModifyUser("tutorialComplete", "energy")});
    step.Reset();
    EXPECT_FALSE(step.IsCompleted());
}

} // namespace
} // namespace vorlApp::tutorial::test
