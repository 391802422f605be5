/*
 * Checks the static event that tells handlers when the UI is ready. Handlers added early wait for
 * SetInitialized, later ones are called inside Add, and destroying the root discards those still
 * waiting. The handlers write to the journal, whose order the tests compare.
 */
#include "ui/UiController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneTestSupport.h"
#include "support/Statics.h"

namespace {

using engine::GameObject;
using scene::ui::UiController;

class UiControllerTest : public enginetest::RuntimeTest {
protected:
    // The event and the instance are static and outlive a test, so they are reset on both sides of
    // it.
    UiControllerTest() { testing_support::ResetStatics(); }
    ~UiControllerTest() override { testing_support::ResetStatics(); }

    UiController::InitializedDelegate Note(std::string name)
    {
        // The handler holds a pointer to the fixture, so it must not be called after the test is
        // gone.
        return [this, name] { journal.push_back(name); };
    }
};

TEST_F(UiControllerTest, WaitingHandlersRunOnceInOrderWhenReadyAndLateOnesAtOnce)
{
    engine::Subscription a = UiController::InitializedEvent.Add(Note("a"));
    engine::Subscription b1 = UiController::InitializedEvent.Add(Note("b"));
    engine::Subscription b2 = UiController::InitializedEvent.Add(Note("b"));
    engine::Subscription dropped = UiController::InitializedEvent.Add(Note("dropped"));
    // Throws in the middle of the run: the handler after it must still be called, and the message
    // ends up in the log.
    engine::Subscription failing = UiController::InitializedEvent.Add([] { throw std::runtime_error("boom"); });
    engine::Subscription last = UiController::InitializedEvent.Add([this] {
        journal.push_back("last");
        // Added while the waiting ones run: called at once.
        engine::Subscription inner = UiController::InitializedEvent.Add(Note("inner"));
        EXPECT_FALSE(inner);
    });
    dropped.Reset();
    EXPECT_TRUE(a);
    EXPECT_TRUE(journal.empty());

    UiController::SetInitialized();
    // "b" appears twice because equal handlers are not merged. "inner" follows "last" because it
    // is added after that entry was written.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "b", "last", "inner"}));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_FALSE(a);

    // A second call must not run anything again: the five entries stay as they are and "late"
    // becomes the sixth.
    UiController::SetInitialized();
    engine::Subscription late = UiController::InitializedEvent.Add(Note("late"));
    EXPECT_FALSE(late);
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(journal.back(), "late");
}

TEST_F(UiControllerTest, DestroyingTheRootDropsTheWaitingHandlers)
{
    UiController& root = GameObject::Create("UI").AddComponent<UiController>();
    EXPECT_EQ(UiController::Instance(), &root);
    engine::Subscription waiting = UiController::InitializedEvent.Add(Note("waiting"));
    engine::Object::Destroy(root.GetGameObject());
    // Destroy takes effect with the frame, which clears the instance and empties the waiting
    // subscription.
    Frames(1);
    EXPECT_EQ(UiController::Instance(), nullptr);
    EXPECT_FALSE(waiting);
    UiController::SetInitialized();
    EXPECT_TRUE(journal.empty());
}

} // namespace
