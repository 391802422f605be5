/*
 * Tests the town's background movement by building small scenes in code, stepping frames and
 * watching what changes: walking figures, spawned cars, a waypoint walker and blinking police
 * lights. Objects that need settings are made inactive, given their components and fields, and
 * activated last. Each test then samples the state after every frame or after a few, so times are
 * known to within one frame, 0.1 s unless a test passes its own length.
 */
#include "engine/physics/NavGraph.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneTestSupport.h"
#include "town/ambient/CarController.h"
#include "town/ambient/PedestrianController.h"
#include "town/ambient/PoliceCarBlink.h"
#include "town/ambient/TrafficController.h"
#include "town/ambient/Walk.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using engine::GameObject;
using engine::Vector3;
using vorlApp::town::PedestrianController;

class AmbientLifeTest : public enginetest::RuntimeTest {};

// A figure on a straight lane between the given places.
PedestrianController& Figure(std::vector<GameObject*>& places, std::initializer_list<Vector3> at)
{
    auto graph = std::make_shared<engine::NavGraph>();
    for (const Vector3& point : at) {
        graph->AddPoint(point);
        auto& place = GameObject::Create("Place");
        place.GetTransform().SetPosition(point);
        places.push_back(&place);
    }
    // Links each point to the next: three places give the edges 0-1 and 1-2, a single place gives
    // none.
    for (std::size_t k = 0; k + 1 < at.size(); ++k)
        graph->Connect(k, k + 1);
    auto& figure = GameObject::Create("Figure");
    // Inactive until the end, so that the walker does not start before its agent and positions are
    // set.
    figure.SetActive(false);
    auto& agent = figure.AddComponent<engine::NavMeshAgent>();
    agent.SetGraph(graph);
    agent.SetSpeed(1);
    auto& walker = figure.AddComponent<PedestrianController>();
    walker.navMeshAgent = &agent;
    walker.positions = places;
    figure.SetActive(true);
    return walker;
}

TEST_F(AmbientLifeTest, AFigureWithTwoPlacesWalksBackAndForthBetweenThem)
{
    std::vector<GameObject*> places;
    PedestrianController& walker = Figure(places, {{0, 0, 0}, {3, 0, 0}});
    Frames(1);
    // Holds the index after the first frame, then one entry for each change seen, so its size less
    // one is the number of changes.
    std::vector<int> visited{walker.CurrentPositionIndex()};
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        if (walker.CurrentPositionIndex() != visited.back())
            visited.push_back(walker.CurrentPositionIndex());
    }
    // 20 s at one unit a second over three units: several crossings, each to the other end.
    ASSERT_GE(visited.size(), 5u);
    for (std::size_t k = 1; k < visited.size(); ++k)
        EXPECT_NE(visited[k], visited[k - 1]);
    // The walker must still be on the lane from x = 0 to x = 3, with 0.01 allowed for rounding.
    const float x = walker.GetTransform().Position().x;
    EXPECT_GE(x, -0.01f);
    EXPECT_LE(x, 3.01f);
}

TEST_F(AmbientLifeTest, AFigureWithOnePlaceFailsItsStartAndStaysIdle)
{
    std::vector<GameObject*> places;
    PedestrianController& walker = Figure(places, {{1, 0, 1}});
    // Activation alone may not run the start, so a few frames pass before the log and the path are
    // checked.
    Frames(5);
    EXPECT_TRUE(log.Contains("Pedestrians need at least two positions"));
    EXPECT_FALSE(walker.navMeshAgent->HasPath());
}

TEST_F(AmbientLifeTest, ASpawnerWaitsItsMinimumTimeBetweenCopiesAndTheCarsDriveOffAndGo)
{
    // A fixed seed makes the random waits the same in every run.
    engine::Random::InitState(7);
    auto& road = GameObject::Create("Road");
    road.SetActive(false);
    auto& traffic = road.AddComponent<vorlApp::town::TrafficController>();
    traffic.minTime = 5;
    traffic.maxTime = 10;
    traffic.cars.emplace_back("Car", [](GameObject& car) {
        auto& drive = car.AddComponent<vorlApp::town::CarController>();
        // Equal bounds leave one possible speed, which the count of cars at the end relies on.
        drive.minSpeed = 1;
        drive.maxSpeed = 1;
    });
    auto& point = GameObject::Create("Point", &road);
    traffic.spawnPoints = {&point.GetTransform()};
    road.SetActive(true);

    std::vector<double> spawned;
    std::size_t cars = 0;
    // 600 frames are 60 s. With waits of at most 10 s, copies are due by about 10, 20, 30 and 40 s
    // at the latest, hence at least four below.
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        // The spawn point is a child of the road too, so it is taken off the count.
        const std::size_t now = road.GetTransform().ChildCount() - 1;
        // A higher count than in the frame before is taken as a spawn; a lower one means that a
        // car has gone and records nothing.
        if (now > cars)
            spawned.push_back(runtime.TimeSinceStart());
        cars = now;
    }
    ASSERT_GE(spawned.size(), 4u);
    EXPECT_GE(spawned.front(), 5 - 1e-6);
    for (std::size_t k = 1; k < spawned.size(); ++k) {
        // The spawns are seen at frame ends, so a gap may be off by one frame of 0.1 s: 4.9 to
        // 10.1 s passes. The 1e-6 covers rounding.
        EXPECT_GE(spawned[k] - spawned[k - 1], 5 - 0.1 - 1e-6);
        EXPECT_LE(spawned[k] - spawned[k - 1], 10 + 0.1 + 1e-6);
    }
    // A car at one unit a second is gone after 15 s: at most two are on the road at a time.
    EXPECT_LE(cars, 3u);
}

TEST_F(AmbientLifeTest, AWaypointWalkerGoesRoundItsWaypoints)
{
    auto& figure = GameObject::Create("Walker");
    figure.SetActive(false);
    figure.AddComponent<engine::Rigidbody>();
    auto& walk = figure.AddComponent<vorlApp::town::Walk>();
    for (const Vector3& at : {Vector3{4, 0, 0}, Vector3{4, 0, 4}}) {
        auto& point = GameObject::Create("Waypoint");
        point.GetTransform().SetPosition(at);
        walk.Waypoints.push_back(&point.GetTransform());
    }
    walk.Speed = 2;
    figure.SetActive(true);
    // A set, since just the indices seen matter here, not their order or how often each came up.
    std::set<int> reached;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        reached.insert(walk.CurrentWaypoint());
    }
    // Equality also fails on an index outside the two waypoints, not just on a missing one.
    EXPECT_EQ(reached, (std::set<int>{0, 1}));
}

TEST_F(AmbientLifeTest, ThePoliceLightsTakeTurnsEveryHalfSecond)
{
    auto& car = GameObject::Create("Police");
    car.SetActive(false);
    auto& red = GameObject::Create("Red", &car).AddComponent<engine::Light>();
    auto& blue = GameObject::Create("Blue", &car).AddComponent<engine::Light>();
    auto& blink = car.AddComponent<vorlApp::town::PoliceCarBlink>();
    blink.redLight = &red;
    blink.blueLight = &blue;
    car.SetActive(true);
    std::vector<int> toggles;
    // Read after activation and before the first frame, so that a change made in frame 1 is
    // recorded as a toggle.
    bool wasRed = red.Enabled();
    // Frames of 1/8 s add up exactly.
    for (int frame = 1; frame <= 20; ++frame) {
        Frames(1, 0.125);
        // Exactly one of the two lights is on after every frame, the first included.
        EXPECT_NE(red.Enabled(), blue.Enabled());
        if (red.Enabled() != wasRed)
            toggles.push_back(frame);
        wasRed = red.Enabled();
    }
    // The start turns red off, the first call at once turns it on, then one call every 0.5 s
    // (4 frames).
    ASSERT_GE(toggles.size(), 5u);
    // The second change recorded must come by frame 2, so both opening changes fall within the
    // first quarter second.
    EXPECT_LE(toggles[1], 2);
    // The first gap checked is between toggles[2] and toggles[3]; the one after the opening
    // changes is left open. Toggles at frames 1, 2, 6, 10, 14 and 18 would pass, with 10 - 6 = 4
    // checked first.
    for (std::size_t k = 3; k < toggles.size(); ++k)
        EXPECT_EQ(toggles[k] - toggles[k - 1], 4);
}

} // namespace
