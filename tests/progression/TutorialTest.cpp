/*
 * Checks when each tutorial hint is shown and when it counts as completed. Init() offers a step
 * and tells whether it shows; completing it leaves a mark in the device's preferences and sends a
 * request to the server, and either the mark or the server's list is enough afterwards. The tests
 * set up the town, group or user first, offer the steps, and then compare the answers with the
 * recorded requests. Steps are reached by name or through their own accessors, and both lead to
 * the same object.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "engine/platform/Preferences.h"
#include "models/PlayerFixtures.h"
#include "progression/ProgressionRegistration.h"
#include "progression/tutorial/Tutorial.h"
#include "support/CapturedLog.h"
#include "support/WorldFixture.h"

namespace {

using vorlApp::models::test::ModifyUser;
using vorlApp::models::test::SentRequest;
using vorlApp::tutorial::ATutorialStep;
using vorlApp::tutorial::Tutorial;
using worldtest::Models;

class TutorialTest : public worldtest::WorldTest {
protected:
    TutorialTest()
    {
        // Preferences are one shared instance, and completed steps leave marks in it. An empty one
        // for each test keeps the marks of one test from completing steps in the next; the
        // destructor puts the old instance back.
        _previous = engine::Preferences::SetInstance(std::make_shared<engine::Preferences>());
        // The fixture player has seen every hint; these tests start before any.
        ApplyWorld([](engine::Json& user) { user["tutorial"] = {"intro"}; });
    }
    ~TutorialTest() override { engine::Preferences::SetInstance(std::move(_previous)); }

    void SetLevel(const std::string& building, int level)
    {
        Replace<vorlApp::models::Town>("town", [&](engine::Json& town) { town["buildings"][building]["level"] = level; });
    }

    // Records what the steps send, in order, so tests can also prove that nothing was sent.
    vorlApp::models::test::RecordedRequests requests;

private:
    std::shared_ptr<engine::Preferences> _previous;
};

// The fixture town has a gym at level 1 and a lawyer at level 0, its energy suffices, and the
// player has 150 rank points in region 5.
TEST_F(TutorialTest, TheStepsDecideAsTheirRulesSay)
{
    struct Case {
        const char* step;
        bool shows;
        bool completedAfter;
    };
    // Showing and completing are separate answers. With the gym at level 1, noGym completes
    // without being shown, while groupNoLawyer does both at lawyer level 0. A step whose condition
    // fails, such as lawyerReady, stays open for a later offer. Eight rows end completed, which
    // gives the eight requests counted below.
    const Case cases[] = {
        {"noGym", false, true},           // gym 1: completed unseen
        {"groupNoLawyer", true, true},    // lawyer 0: completed and shown
        {"training", true, true},
        {"lawyerReady", false, false},
        {"outpostMenu", true, true},
        {"outpostAvailable", true, true}, // region 5 is past outpost 1
        {"pvp", true, true},
        {"avatar", true, true},
        {"profile", true, true},
        {"energy", false, false},
    };
    for (const Case& c : cases) {
        ATutorialStep& step = Tutorial::Step(c.step);
        EXPECT_EQ(step.Init(), c.shows) << c.step;
        EXPECT_EQ(step.IsCompleted(), c.completedAfter) << c.step;
    }
    EXPECT_EQ(requests.sent.size(), 8u) << "one tutorialComplete for each completed step";
}

TEST_F(TutorialTest, NoGymAndGroupNoLawyerCompleteAtTheirFirstOfferEvenUnseen)
{
    // With both buildings at level 1 neither hint has anything to say, yet the first offer still
    // completes them.
    SetLevel("lawyer", 1);
    EXPECT_FALSE(Tutorial::GroupNoLawyerStep().Init());
    EXPECT_FALSE(Tutorial::NoGymStep().Init());
    EXPECT_TRUE(Tutorial::GroupNoLawyerStep().IsCompleted());
    EXPECT_TRUE(Tutorial::NoGymStep().IsCompleted());
    // The device's mark is a 1 stored under the step's name.
    EXPECT_EQ(engine::Preferences::Instance().GetInt("noGym", 0), 1);
    EXPECT_EQ(requests.sent, (std::vector<SentRequest>{ModifyUser("tutorialComplete", "groupNoLawyer"),
                                                      ModifyUser("tutorialComplete", "noGym")}));
}

TEST_F(TutorialTest, ShopAndTheSoloGroupWarHintNeverComplete)
{
    // A group ID of 0 means that the player has no group, which the solo hint needs and the
    // grouped one refuses.
    Replace<vorlApp::models::Group>("group", [](engine::Json& group) { group["groupID"] = 0; });
    for (ATutorialStep* step : {&Tutorial::ShopStep(), &Tutorial::GroupWarSectorSoloStep()}) {
        // The second offer matters: a step that had completed at the first would not show again.
        for (int offer = 0; offer < 2; ++offer) {
            EXPECT_TRUE(step->Init()) << step->name();
            EXPECT_EQ(step->Continue(), nullptr);
            EXPECT_FALSE(step->IsCompleted()) << step->name();
        }
    }
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_FALSE(Tutorial::GroupWarSectorGroupedStep().Init()) << "the grouped hint needs a group";
}

TEST_F(TutorialTest, EitherTheServersListOrTheDevicesMarkCompletesAStep)
{
    // The two sources are set apart, "avatar" only on the server's list and "profile" only on the
    // device, so each check rests on one of them.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["tutorial"] = {"avatar"}; });
    engine::Preferences::Instance().SetInt("profile", 1);
    EXPECT_TRUE(Tutorial::AvatarStep().IsCompleted()) << "completed on another device";
    EXPECT_TRUE(Tutorial::ProfileStep().IsCompleted()) << "the server's list lacks it";
    EXPECT_FALSE(Tutorial::PVPStep().IsCompleted());

    // Reset() clears the device's mark and tells the server. It is the only request, so neither
    // setting the mark nor asking IsCompleted() sends anything.
    Tutorial::ProfileStep().Reset();
    EXPECT_FALSE(Tutorial::ProfileStep().IsCompleted());
    EXPECT_EQ(requests.sent, (std::vector<SentRequest>{ModifyUser("tutorialReset", "profile")}));
}

TEST_F(TutorialTest, AnUnknownStepNameIsAnError)
{
    try {
        // "intro" is in the player's list of seen hints but is no step that can be asked for.
        Tutorial::Step("intro");
        FAIL() << "no error";
    } catch (const vorlApp::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "illegal tutorial step called: intro");
    }
}

TEST_F(TutorialTest, AMissingBuildingCountsAsLevelZeroAndAnEmptyOutpostTableAsNoOutpost)
{
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) {
        town["buildings"].erase("gym");
        town["buildings"].erase("lawyer");
    });
    testing_support::CapturedLog log;
    EXPECT_TRUE(Tutorial::NoGymStep().Init());
    EXPECT_FALSE(Tutorial::TrainingStep().Init());
    EXPECT_FALSE(Tutorial::LawyerReadyStep().Init());
    EXPECT_TRUE(log.Contains("the town has no building \"gym\""));
    EXPECT_TRUE(log.Contains("the town has no building \"lawyer\""));

    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["iteration"] = 12; });
    EXPECT_TRUE(Tutorial::OutpostAvailableStep().Init());
    // Works on a copy because the applied constants are shared, and raises the version so that the
    // copy differs from the set already applied.
    auto con = std::make_shared<vorlApp::models::Constants>(*Models::con());
    con->outposts = {};
    con->version += 1;
    Models::Apply({.con = con}, Models::ApplyOrder::Answer);
    // The offer above completed the step. Without the reset, the refusal below could come from
    // that and would say nothing about the empty table.
    Tutorial::OutpostAvailableStep().Reset();
    EXPECT_FALSE(Tutorial::OutpostAvailableStep().Init());
}

TEST_F(TutorialTest, EveryStepIsOfferedByNameAndMadeWhenFirstAsked)
{
    vorlApp::progression::Register();
    // Every listed name must have a registered step and the other way round, so a new step has to
    // be added in both places.
    EXPECT_EQ(ATutorialStep::Registry().Tags(), Tutorial::StepNames());
    EXPECT_EQ(Tutorial::StepNames().size(), 13u);
    ATutorialStep* shop = ATutorialStep::Find("shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop, &Tutorial::ShopStep());
    // The text key is "shopView" although the step is called "shop", so a key cannot be derived
    // from the name.
    EXPECT_EQ(shop->text(), vorlApp::models::Localization::Get("tutorial.step.shopView"));
    EXPECT_TRUE(Tutorial::AvatarStep().useFemaleSpeaker());
    EXPECT_FALSE(Tutorial::PVPStep().useFemaleSpeaker());
}

} // namespace
