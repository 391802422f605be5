/*
 * Checks how the runtime spreads a change of the application's pause state: enabled components
 * hear of it in order, once per real change, and one that throws neither stops the rest nor the
 * runtime. The listeners write to the fixture's journal, and the exception is looked for in the
 * captured log.
 */
#include "SceneTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

class ApplicationPause : public enginetest::RuntimeTest {};

struct Listener : engine::Component {
    Journal& journal;
    bool fail = false;
    explicit Listener(Journal& j) : journal(j) {}
    void OnApplicationPause(bool paused) override
    {
        // Written before the throw, so a failing listener still shows that it was reached.
        journal.push_back(Name() + (paused ? ".paused" : ".resumed"));
        if (fail)
            throw std::runtime_error("listener failed");
    }
};

TEST_F(ApplicationPause, EachChangeReachesEveryEnabledComponentOnceAndAFailingOneOnlyItself)
{
    auto& first = engine::GameObject::Create("first").AddComponent<Listener>(journal);
    engine::GameObject::Create("second").AddComponent<Listener>(journal);
    auto& off = engine::GameObject::Create("off").AddComponent<Listener>(journal);
    off.SetEnabled(false);
    // Stays set for the resume too, so "second.resumed" proves that the call goes on past the
    // failure both times.
    first.fail = true;

    runtime.SetApplicationPaused(true);
    // Repeats the current state, and the journal must gain nothing from it.
    runtime.SetApplicationPaused(true);
    EXPECT_TRUE(runtime.ApplicationPaused());
    Frames(1);
    runtime.SetApplicationPaused(false);
    EXPECT_EQ(journal, (Journal{"first.paused", "second.paused", "first.resumed", "second.resumed"}));
    EXPECT_TRUE(log.Contains("OnApplicationPause of"));
    EXPECT_TRUE(log.Contains("listener failed"));
}

} // namespace
