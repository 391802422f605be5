/*
 * Walks an agent over a small hand-made graph and checks where it stands after a number of frames.
 * A destination only becomes a pending request; the next runtime step works out the path and
 * already walks along it. The tests therefore set the agent up, step the runtime, then read
 * position, remaining distance and path state.
 */
#include "../scene/SceneTestSupport.h"

#include "engine/physics/NavGraph.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::NavGraph;
using engine::NavMeshAgent;
using engine::NavPathStatus;
using engine::Vector3;

bool Near(Vector3 a, Vector3 b)
{
    return Vector3::Approximately(a, b, 1e-3f);
}

// A street with a corner, a yard behind a wall reached only over a ladder (an off-mesh link), and
// an island nobody can reach:
//
//   (0,0,10) d ---- e (10,0,10)   yard: f (20,0,0) - g (30,0,0)
//            |                    ladder from c to f
//   (0,0,0)  a ---- b ---- c (10,0,0)
std::shared_ptr<NavGraph> Town()
{
    auto graph = std::make_shared<NavGraph>();
    const auto a = graph->AddPoint({0, 0, 0});
    const auto b = graph->AddPoint({5, 0, 0});
    const auto c = graph->AddPoint({10, 0, 0});
    const auto d = graph->AddPoint({0, 0, 10});
    const auto e = graph->AddPoint({10, 0, 10});
    const auto f = graph->AddPoint({20, 0, 0});
    const auto g = graph->AddPoint({30, 0, 0});
    // Never connected to another point, which makes it the island.
    graph->AddPoint({0, 0, 50});
    graph->Connect(a, b);
    graph->Connect(b, c);
    graph->Connect(a, d);
    graph->Connect(d, e);
    graph->Connect(f, g);
    graph->AddLink(c, f, NavGraph::LinkDirection::OneWay);
    return graph;
}

class NavigationTest : public enginetest::RuntimeTest {
protected:
    // The base class has built the runtime before the object is created, and walker must stay
    // declared ahead of agent, which is initialised from it.
    NavigationTest() : walker(GameObject::Create("Pedestrian")), agent(walker.AddComponent<NavMeshAgent>()) { agent.SetGraph(Town()); }

    // Frames until the agent has no path, at most limit.
    int WalkUntilArrived(int limit = 200)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.Step(0.1);
            // The pending check keeps a request whose path is not worked out yet from counting as
            // an arrival.
            if (!agent.HasPath() && !agent.PathPending())
                return frame;
        }
        // No arrival within the limit; callers test for a result above 0 to rule this out.
        return -1;
    }

    GameObject& walker;
    NavMeshAgent& agent;
};

TEST_F(NavigationTest, WalksTheShortestWayAroundTheCornerAtItsSpeed)
{
    // Warping puts the agent on the nearest place of the graph, here on the edge from a to b. The
    // destination below is likewise pulled from (10, 0, 11) to e.
    ASSERT_TRUE(agent.Warp({4, 0, -1}));
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {4, 0, 0}));
    agent.SetSpeed(2);
    ASSERT_TRUE(agent.SetDestination({10, 0, 11}));
    EXPECT_TRUE(agent.PathPending());
    // Until the path is known the distance reads as infinite, so it cannot be mistaken for having
    // arrived.
    EXPECT_TRUE(std::isinf(agent.RemainingDistance()));

    runtime.Step(0.1);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    // 4 back to the corner, 10 up, 10 across, less the 0.2 walked in the first frame.
    EXPECT_NEAR(agent.RemainingDistance(), 23.8f, 1e-3);
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {3.8f, 0, 0}));
    EXPECT_GT(Vector3::Dot(walker.GetTransform().Forward(), Vector3::LEFT), 0.0f);

    // 24 units at 2 a second: arrived in the 120th frame, the path dropped.
    EXPECT_EQ(WalkUntilArrived(), 119);
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {10, 0, 10}));
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

TEST_F(NavigationTest, WaitsAtALinkUntilItIsCompletedUnlessItCrossesByItself)
{
    agent.Warp({9, 0, 0});
    agent.SetSpeed(10);
    agent.SetAutoTraverseOffMeshLink(false);
    agent.SetDestination({25, 0, 0});
    // At one unit a frame the first frame reaches c; the other two show that the agent waits there
    // with its path kept.
    Frames(3);
    EXPECT_TRUE(agent.IsOnOffMeshLink());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {10, 0, 0}));

    // Completing the link places the agent at its far end, f, at once, and the rest of the path is
    // then walked as usual.
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {20, 0, 0}));
    EXPECT_GT(WalkUntilArrived(), 0);
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {25, 0, 0}));

    // The link leads one way only: back is as near as the yard allows.
    agent.SetDestination({9, 0, 0});
    runtime.Step(0.1);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    // A partial path also ends and is dropped, at f, the yard's closest point to the street.
    WalkUntilArrived();
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {20, 0, 0}));

    // Warping needs no route, so it brings the agent back to the street where walking could not.
    agent.Warp({9, 0, 0});
    agent.SetAutoTraverseOffMeshLink(true);
    agent.SetDestination({25, 0, 0});
    EXPECT_GT(WalkUntilArrived(), 0);
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {25, 0, 0}));
}

TEST_F(NavigationTest, StopsShortByTheStoppingDistanceAndHoldsWhenStopped)
{
    agent.Warp({0, 0, 0});
    agent.SetStoppingDistance(1);
    agent.SetDestination({10, 0, 0});
    Frames(30);
    // Standing at the stopping distance does not drop the path, so WalkUntilArrived would run to
    // its limit here; a fixed number of frames is used instead.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.RemainingDistance(), 1.0f, 1e-3);
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {9, 0, 0}));

    // With the stopping distance gone the last unit is free to walk, so only the stop holds the
    // agent. The path survives it, and no new destination is needed afterwards.
    agent.SetStoppingDistance(0);
    agent.SetStopped(true);
    Frames(5);
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {9, 0, 0}));
    agent.SetStopped(false);
    EXPECT_GT(WalkUntilArrived(), 0);
    EXPECT_TRUE(Near(walker.GetTransform().Position(), {10, 0, 0}));
}

TEST_F(NavigationTest, WithoutAGraphNothingMovesAndOneWarningIsLogged)
{
    agent.SetGraph(nullptr);
    EXPECT_FALSE(agent.SetDestination({1, 0, 0}));
    EXPECT_FALSE(agent.Warp({1, 0, 0}));
    Frames(2);
    EXPECT_EQ(walker.GetTransform().Position(), Vector3::ZERO);
    // Two refused calls and two frames share a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

} // namespace
