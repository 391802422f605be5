#include "ui/UiController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "ui/UiTest.h"

namespace {

using engine::GameObject;
using scene::ui::UiController;

class UiControllerTest : public uitest::UiTest {
protected:
    UiController::InitializedDelegate Note(std::string name)
    {
        return [this, name] { journal.push_back(name); };
    }

    UiController& StartRoot()
    {
        UiController& root = GameObject::Create("UI").AddComponent<UiController>();
        Frames(1);
        return root;
    }
};

TEST_F(UiControllerTest, WaitingHandlersRunOnceInOrderAtTheFirstUserModelAndLateOnesAtOnce)
{
    engine::Subscription a = UiController::InitializedEvent.Add(Note("a"));
    engine::Subscription b1 = UiController::InitializedEvent.Add(Note("b"));
    engine::Subscription b2 = UiController::InitializedEvent.Add(Note("b"));
    engine::Subscription dropped = UiController::InitializedEvent.Add(Note("dropped"));
    engine::Subscription failing = UiController::InitializedEvent.Add([] { throw std::runtime_error("boom"); });
    engine::Subscription last = UiController::InitializedEvent.Add([this] {
        journal.push_back("last");
        // Added while the waiting ones run: called at once.
        engine::Subscription inner = UiController::InitializedEvent.Add(Note("inner"));
        EXPECT_FALSE(inner);
    });
    dropped.Reset();
    EXPECT_TRUE(a);

    StartRoot();
    EXPECT_TRUE(journal.empty()) << "a root without a user model is not ready";
    EXPECT_FALSE(UiController::IsInitialized());

    ApplyUser(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "b", "last", "inner"}));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_FALSE(a);

    ApplyUser(2);
    engine::Subscription late = UiController::InitializedEvent.Add(Note("late"));
    EXPECT_FALSE(late);
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(journal.back(), "late");
}

TEST_F(UiControllerTest, ReadinessEndsWithTheRootAndTheNextRootRunsWhatWaitsMeanwhile)
{
    ApplyUser(1);
    UiController& root = StartRoot();
    EXPECT_TRUE(UiController::IsInitialized());
    engine::Object::Destroy(root.GetGameObject());
    Frames(1);
    EXPECT_EQ(UiController::Instance(), nullptr);
    EXPECT_FALSE(UiController::IsInitialized()) << "nothing may reach for an overlay that is gone";
    EXPECT_TRUE(UiController::WasEverInitialized());

    engine::Subscription kept = UiController::InitializedEvent.Add(Note("kept"));
    engine::Subscription owner = UiController::InitializedEvent.Add(Note("owner gone"));
    owner.Reset();
    StartRoot();
    EXPECT_EQ(journal, (std::vector<std::string>{"kept"})) << "the user model is there already";
    engine::Subscription again = UiController::InitializedEvent.Add(Note("again"));
    EXPECT_EQ(journal.back(), "again");
}

TEST_F(UiControllerTest, ShowAllWithoutARootIsAnUnassignedReference)
{
    try {
        UiController::ShowAll(true);
        FAIL() << "no error";
    } catch (const vorlApp::UnassignedReferenceException& e) {
        EXPECT_STREQ(e.what(), "no instance set for UiController");
    }
    EXPECT_EQ(UiController::overlay(), nullptr);
}

} // namespace
