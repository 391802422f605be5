/*
 * Tests promises by settling them by hand and looking at what their continuations did. No frames
 * are needed: continuations run inside the call that settles the promise, or at once if it is
 * settled already. Values pass down a chain of Then, errors skip to the next Catch, and All, Race
 * and Sequence combine several promises into one. Errors that nobody handles end up in the
 * captured log, so several tests also check that it stays empty.
 */
#include "../scene/SceneTestSupport.h"

#include "engine/async/Promise.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Promise;

// An exception_ptr can be read only by throwing it again. The pointer must not be null, and an
// exception not derived from std::exception would leave this function.
std::string Message(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class PromiseTest : public ::testing::Test {
protected:
    enginetest::CapturedLog log;
};

TEST_F(PromiseTest, ThenChainsValuesAndWaitsForReturnedPromises)
{
    Promise<int> source;
    Promise<std::string> inner;
    std::vector<std::string> seen;
    Promise<std::string> result = source.Then([](int v) { return v * 2; })
                                      .Then([&](int v) {
                                          seen.push_back("doubled " + std::to_string(v));
                                          // Returning a promise makes the chain wait for it and
                                          // pass on its value, so the next step receives a string
                                          // and not a promise.
                                          return inner;
                                      })
                                      .Then([&](const std::string& s) { seen.push_back("inner " + s); return s + "!"; });
    EXPECT_TRUE(result.IsPending());
    // Runs the first two steps before it returns: 21 becomes 42, then the chain stops at the inner
    // promise.
    source.Resolve(21);
    EXPECT_EQ(seen, (std::vector<std::string>{"doubled 42"}));
    EXPECT_TRUE(result.IsPending());
    // The chain was given a copy of this promise; settling it here reaches the copy, so copies
    // share one state.
    inner.Resolve("done");
    EXPECT_EQ(seen, (std::vector<std::string>{"doubled 42", "inner done"}));

    std::string final;
    result.Then([&](const std::string& s) { final = s; });
    EXPECT_EQ(final, "done!") << "a settled promise runs a new continuation at once";

    bool ran = false;
    Promise<void>::Resolved().Then([&] { ran = true; }).Done();
    EXPECT_TRUE(ran);
}

TEST_F(PromiseTest, RejectionSkipsThensUntilACatch)
{
    Promise<int> source;
    int thens = 0;
    std::string caught;
    Promise<int> recovered = source.Then([&](int v) { ++thens; return v; })
                                 .Then([&](int v) { ++thens; return v + 1; })
                                 .Catch([&](std::exception_ptr e) {
                                     caught = Message(e);
                                     // The returned value repairs the chain: what follows is
                                     // resolved with -1.
                                     return -1;
                                 });
    source.Reject(std::runtime_error("offline"));
    // Neither step ran, the second one included, although it was not attached to the rejected
    // promise itself.
    EXPECT_EQ(thens, 0);
    EXPECT_EQ(caught, "offline");
    int value = 0;
    recovered.Then([&](int v) { value = v; });
    EXPECT_EQ(value, -1);

    // A throwing continuation rejects what follows; a Catch without a value ends in Promise<void>.
    Promise<void> handled = Promise<int>::Resolved(1)
                                .Then([](int) -> int { throw std::invalid_argument("bad level"); })
                                .Catch([&](std::exception_ptr e) { caught = Message(e); });
    EXPECT_EQ(caught, "bad level");
    // The handler returned normally, so the error counts as dealt with.
    EXPECT_TRUE(handled.IsResolved());

    // A Catch on a resolved promise passes the value through.
    int passed = 0;
    // The handler would give 0, so the 5 shows that it was not called.
    Promise<int>::Resolved(5).Catch([](std::exception_ptr) { return 0; }).Then([&](int v) { passed = v; });
    EXPECT_EQ(passed, 5);
    // Each rejection above reached a Catch, so nothing is reported as unhandled.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PromiseTest, SettlesOnlyOnce)
{
    Promise<int> p;
    int calls = 0;
    int value = 0;
    p.Then([&](int v) { ++calls; value = v; });
    p.Resolve(1);
    // The first outcome stands. This call and the rejection after it change nothing and leave one
    // warning each.
    p.Resolve(2);
    p.Reject(std::runtime_error("late time-out"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(p.IsResolved());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(PromiseTest, AllGathersInInputOrderAndFailsFast)
{
    Promise<int> a, b, c;
    std::vector<int> values;
    Promise<int>::All({a, b, c}).Then([&](const std::vector<int>& v) { values = v; });
    // Settles in the order c, a, b to show that the result follows the list and not the time of
    // arrival.
    c.Resolve(3);
    a.Resolve(1);
    EXPECT_TRUE(values.empty());
    b.Resolve(2);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));

    Promise<void> x, y;
    std::string error;
    Promise<void>::All({x, y}).Catch([&](std::exception_ptr e) { error = Message(e); });
    // The second in the list fails first, and its error is the one passed on; the later failure is
    // ignored.
    y.Reject(std::runtime_error("y failed"));
    x.Reject(std::runtime_error("x failed"));
    EXPECT_EQ(error, "y failed");

    bool empty = false;
    // With nothing to wait for, the result is there at once as an empty list.
    Promise<int>::All({}).Then([&](const std::vector<int>& v) { empty = v.empty(); });
    EXPECT_TRUE(empty);
    EXPECT_TRUE(log.lines.empty()) << "inputs All has observed are not reported";
}

TEST_F(PromiseTest, RaceTakesTheFirstToSettle)
{
    Promise<std::string> slow, fast;
    std::string winner;
    Promise<std::string>::Race({slow, fast}).Then([&](const std::string& s) { winner = s; });
    fast.Resolve("fast");
    // Comes too late to change the winner.
    slow.Resolve("slow");
    EXPECT_EQ(winner, "fast");

    Promise<int> failing, other;
    std::string error;
    Promise<int>::Race({failing, other}).Catch([&](std::exception_ptr e) { error = Message(e); return 0; });
    failing.Reject(std::runtime_error("first"));
    other.Resolve(1);
    EXPECT_EQ(error, "first");

    // With no entrants nothing could ever settle the race, so it is rejected instead of staying
    // pending.
    Promise<int>::Race({}).Catch([&](std::exception_ptr e) { error = Message(e); return 0; });
    EXPECT_EQ(error, "Race needs at least one promise");
}

TEST_F(PromiseTest, SequenceRunsStepsInTurnAndStopsAtTheFirstFailure)
{
    std::vector<std::string> steps;
    std::vector<Promise<void>> pending(3);
    std::vector<std::function<Promise<void>()>> functions;
    // The index is captured by value because later steps run after the loop has ended. Each step
    // returns a promise that the test settles itself, which shows that the next step waits for it.
    for (int i = 0; i < 3; ++i)
        functions.push_back([&, i] {
            steps.push_back("step " + std::to_string(i));
            return pending[i];
        });
    bool done = false;
    Promise<void>::Sequence(functions).Then([&] { done = true; });
    // The first step starts at once; the others have not been called.
    EXPECT_EQ(steps, (std::vector<std::string>{"step 0"}));
    pending[0].Resolve();
    EXPECT_EQ(steps.size(), 2u);
    pending[1].Resolve();
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_FALSE(done);
    pending[2].Resolve();
    EXPECT_TRUE(done);

    steps.clear();
    std::string error;
    // The second step throws instead of returning a promise. That counts as a rejection, so the
    // third step is never called.
    Promise<void>::Sequence({[&] { steps.push_back("a"); return Promise<void>::Resolved(); },
                             [&]() -> Promise<void> { throw std::runtime_error("no free sector"); },
                             [&] { steps.push_back("c"); return Promise<void>::Resolved(); }})
        .Catch([&](std::exception_ptr e) { error = Message(e); });
    EXPECT_EQ(steps, (std::vector<std::string>{"a"}));
    EXPECT_EQ(error, "no free sector");
}

TEST_F(PromiseTest, UnhandledRejectionsAreLogged)
{
    // Done closes a chain, so an error arriving there is logged.
    Promise<int>::Rejected(std::runtime_error("at done")).Done();
    { Promise<int>::Rejected(std::runtime_error("nobody looked")); }
    // Leaves no line in the log, because the Catch comes before Done.
    Promise<int>::Rejected(std::runtime_error("caught")).Catch([](std::exception_ptr) { return 0; }).Done();
    // A handler given to Done has no following promise that could carry its exception, so it is
    // logged.
    Promise<int>::Resolved(1).Done([](int) { throw std::logic_error("handler broke"); });
    {
        // The block ends the promise's life, and with it the last chance to observe the error. The
        // source counts as observed through its Then, so one line is logged for the chain's end
        // and none for the source.
        Promise<int> dropped;
        dropped.Then([](int v) { return v; }); // the chain's end is never observed
        dropped.Reject(std::runtime_error("end of chain"));
    }

    // An ASSERT, because the lines below read four entries by index.
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0].second, "unhandled promise rejection: at done");
    EXPECT_EQ(log.lines[1].second, "unobserved rejected promise: nobody looked");
    EXPECT_EQ(log.lines[2].second, "promise handler in Done: handler broke");
    EXPECT_EQ(log.lines[3].second, "unobserved rejected promise: end of chain");
}

TEST_F(PromiseTest, FinallyRunsEitherWayAndPassesTheOutcomeOn)
{
    int finals = 0;
    int value = 0;
    Promise<int>::Resolved(4).Finally([&] { ++finals; }).Then([&](int v) { value = v; });
    std::string error;
    Promise<int>::Rejected(std::runtime_error("lost")).Finally([&] { ++finals; }).Catch([&](std::exception_ptr e) {
        error = Message(e);
        return 0;
    });
    // Ran once for the value and once for the error; the 4 and the message then reached the next
    // step unchanged.
    EXPECT_EQ(finals, 2);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(error, "lost");
}

} // namespace
