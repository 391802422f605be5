/*
 * Steps a runtime on a manual clock by hand and checks how frame time is cut into fixed steps. A
 * component counts those steps and logs its hooks to the fixture's journal, from which the order
 * within a frame is read. Rigidbodies are then moved over the same steps.
 */
#include "../scene/SceneTestSupport.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Runtime;
using engine::Vector3;

// Counts its fixed steps and writes the order of its hooks.
class Stepper : public engine::Component {
public:
    explicit Stepper(std::vector<std::string>& journal) : _journal(journal) {}
    int steps = 0;
    double stepDelta = 0;

protected:
    void FixedUpdate() override
    {
        ++steps;
        // Read inside the hook, this is the fixed step of 0.02; after the frame the same call
        // gives the frame's 0.05 again.
        stepDelta = Runtime::Current().DeltaTime();
        _journal.push_back("FixedUpdate");
    }
    void Update() override { _journal.push_back("Update"); }

private:
    std::vector<std::string>& _journal;
};

class FixedStep : public enginetest::RuntimeTest {
};

TEST_F(FixedStep, StepsOfTwoHundredthsRunBeforeUpdateOnTheScaledTime)
{
    auto& stepper = GameObject::Create("Walker").AddComponent<Stepper>(journal);
    std::vector<int> perFrame;
    for (int i = 0; i < 4; ++i) {
        const int before = stepper.steps;
        runtime.Step(0.05);
        perFrame.push_back(stepper.steps - before);
    }
    // 0.05 s frames hold two and a half steps: the halves add up.
    EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3}));
    EXPECT_DOUBLE_EQ(stepper.stepDelta, 0.02);
    EXPECT_DOUBLE_EQ(runtime.DeltaTime(), 0.05);
    EXPECT_NEAR(runtime.FixedTime(), 0.2, 1e-9);
    // Entries 0 and 1 are the first frame's two fixed steps, so its Update comes third.
    EXPECT_EQ(journal[0], "FixedUpdate");
    EXPECT_EQ(journal[2], "Update");

    runtime.SetTimeScale(0.5);
    stepper.steps = 0;
    // Ten frames of 0.1 s at half speed make 0.5 s of scaled time, which is 25 steps of 0.02.
    Frames(10, 0.1);
    EXPECT_EQ(stepper.steps, 25);

    // A stalled frame makes up at most a third of a second.
    runtime.SetTimeScale(1);
    stepper.steps = 0;
    runtime.Step(10);
    // A third of a second holds 16.67 steps, and only whole ones run.
    EXPECT_EQ(stepper.steps, 16);
}

TEST_F(FixedStep, BodiesMoveByTheirVelocityAfterTheFixedUpdates)
{
    GameObject& car = GameObject::Create("Car");
    auto& body = car.AddComponent<Rigidbody>();
    body.SetVelocity({2, 0, -1});
    GameObject& parked = GameObject::Create("Parked");
    auto& kinematic = parked.AddComponent<Rigidbody>();
    kinematic.SetKinematic(true);
    kinematic.SetVelocity({5, 0, 0});
    // Half a second at (2, 0, -1) gives (1, 0, -0.5); the kinematic body keeps its place despite
    // its velocity.
    Frames(5, 0.1);
    EXPECT_TRUE(Vector3::Approximately(car.GetTransform().Position(), {1, 0, -0.5f}, 1e-4f));
    EXPECT_EQ(parked.GetTransform().Position(), Vector3::ZERO);

    car.SetActive(false);
    Frames(5, 0.1);
    EXPECT_TRUE(Vector3::Approximately(body.Position(), {1, 0, -0.5f}, 1e-4f));
    // The one still counted is the kinematic body, as deactivating the car took its body out.
    EXPECT_EQ(Rigidbody::ActiveCount(), 1u);
}

} // namespace
