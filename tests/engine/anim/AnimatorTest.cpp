/*
 * Drives an animator through runtime frames and checks the poses, events and state changes that
 * result. The fixture builds a small tree, an animated Panel with a child Box, and the tests add
 * states, clips, parameters and transitions in code before stepping time. The effects are read
 * back from the objects themselves, from a journal of strings written by state behaviours and
 * event handlers, and from the captured log. Time moves only when a test steps frames, 0.1 s each
 * unless it passes another length, so the expected values can be worked out by hand. The first
 * state added is the default one and starts without a call to Play.
 */
#include "../scene/SceneTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::AnimatorStateBehaviour;
using engine::AnimatorStateInfo;
using engine::Color;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;
using Journal = std::vector<std::string>;

// Stands for a widget with an alpha and a colour, as a canvas group or an image has them.
class Tint : public engine::Component {
public:
    // Clip tracks take this setter as a member pointer and call it on the component found at the
    // track's path.
    void SetAlpha(float alpha) { this->alpha = alpha; }
    void SetColor(const Color& color) { this->color = color; }
    // Starts outside the range the clips write, so an alpha of 0 in a test proves that a pose was
    // applied.
    float alpha = -1;
    Color color;
};

// Turns the behaviour callbacks into text, so that one comparison checks their order, the state's
// name and its time together.
class Journaling : public AnimatorStateBehaviour {
public:
    explicit Journaling(Journal& journal) : _journal(journal) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { Write("enter", state); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override { Write("update", state); }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override { Write("exit", state); }

private:
    // Cuts the time to four characters instead of rounding it: 0.5 is printed as "0.500000" and
    // kept as "0.50". The width suits times below 10.
    void Write(const char* what, const AnimatorStateInfo& state)
    {
        _journal.push_back(std::string(what) + " " + std::string(state.name) + " " + std::to_string(state.normalizedTime).substr(0, 4));
    }
    // Held by reference, so the journal has to outlive the last callback the animator makes.
    Journal& _journal;
};

class AnimatorTest : public enginetest::RuntimeTest {
protected:
    // The members are initialised in the order of their declaration: the panel has to exist before
    // the box can become its child and before the animator is added to it.
    AnimatorTest() : object(GameObject::Create("Panel")), box(GameObject::Create("Box", &object)), animator(object.AddComponent<Animator>())
    {
        tint = &box.AddComponent<Tint>();
    }

    // The animator sits on this object, so track paths start below it: "Box" is the child and an
    // empty path is the object itself.
    GameObject& object;
    GameObject& box;
    Animator& animator;
    Tint* tint = nullptr;
};

TEST(AnimationCurve, EvaluatesBetweenAndBeyondItsKeys)
{
    // The keys are out of order on purpose; the curve has to sort them by time. Between keys it
    // interpolates, so 0.25 lies halfway from 0 to 2 and gives 1.
    const AnimationCurve<float> linear{{0.5f, 2}, {0, 0}, {1, 4}};
    // A constant curve holds a key's value until the next key is reached: still 1 at 0.75, then 3
    // exactly at 1.
    const auto steps = AnimationCurve<float>::Constant({{0, 1}, {1, 3}});
    const AnimationCurve<bool> flag{{0, false}, {0.5f, true}};
    struct Case {
        float time;
        float linear;
        float steps;
        bool flag;
    };
    // The times -1 and 9 lie outside the keys, where the first and last values hold. A bool curve
    // switches exactly on its key, so 0.5 already gives true.
    for (const Case& c : {Case{-1, 0, 1, false}, Case{0.25f, 1, 1, false}, Case{0.5f, 2, 1, true}, Case{0.75f, 3, 1, true},
                          Case{1, 4, 3, true}, Case{9, 4, 3, true}}) {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(linear.Evaluate(c.time), c.linear);
        EXPECT_FLOAT_EQ(steps.Evaluate(c.time), c.steps);
        EXPECT_EQ(flag.Evaluate(c.time), c.flag);
    }
    // Without keys the curve falls back to the zero value and does not fail.
    EXPECT_FLOAT_EQ(AnimationCurve<float>{}.Evaluate(3), 0);
}

TEST_F(AnimatorTest, ClipKeyframesAlphaPositionScaleColourAndActivity)
{
    auto clip = std::make_shared<AnimationClip>("SlideIn");
    clip->AddTrack("Box", &Tint::SetAlpha, {{0, 0}, {0.4f, 1}});
    clip->AddTrack("Box", &Tint::SetColor, {{0, Color::BLACK}, {0.4f, Color::WHITE}});
    clip->AddPosition("Box", {{0, {0, -100, 0}}, {0.4f, {0, 0, 0}}});
    // The empty path addresses the animator's own object.
    clip->AddScale("", {{0, Vector3::ONE * 0.5f}, {0.4f, Vector3::ONE}});
    GameObject& badge = GameObject::Create("Badge", &box);
    // The path goes down two levels. A bool cannot be blended, so the badge stays hidden until the
    // key at 0.3 s is reached.
    clip->AddActive("Box/Badge", AnimationCurve<bool>{{0, false}, {0.3f, true}});
    animator.AddState("SlideIn", clip);
    animator.Play("SlideIn");

    // Play writes the first pose at once.
    EXPECT_FLOAT_EQ(tint->alpha, 0);
    // The key at 0 has been applied although no frame has run yet; a new object would otherwise
    // still be active here.
    EXPECT_FALSE(badge.ActiveSelf());
    Frames(1);
    Frames(1);
    // Two frames make 0.2 s of a 0.4 s clip, so each blended value is halfway: alpha 0.5, height
    // -50, and scale 0.75 between 0.5 and 1.
    EXPECT_FLOAT_EQ(tint->alpha, 0.5f);
    EXPECT_FLOAT_EQ(tint->color.r, 0.5f);
    EXPECT_TRUE(Vector3::Approximately(box.GetTransform().LocalPosition(), {0, -50, 0}));
    EXPECT_TRUE(Vector3::Approximately(object.GetTransform().LocalScale(), Vector3::ONE * 0.75f));
    EXPECT_FALSE(badge.ActiveSelf());
    Frames(1);
    EXPECT_TRUE(badge.ActiveSelf());

    // A clip that does not loop holds its last pose.
    Frames(5);
    EXPECT_FLOAT_EQ(tint->alpha, 1);
    // The pose stops at the last key but the time runs on: eight frames are 0.8 s, twice the
    // length of 0.4 s.
    EXPECT_GT(animator.GetCurrentStateInfo().normalizedTime, 1.5f);
}

TEST_F(AnimatorTest, LoopingClipWrapsAndMissingTargetsAreLoggedOnce)
{
    // The second argument makes the clip loop.
    auto clip = std::make_shared<AnimationClip>("Pulse", true);
    clip->AddTrack("Box", &Tint::SetAlpha, {{0, 0}, {1, 1}});
    clip->AddTrack("Nowhere", &Tint::SetAlpha, {{0, 0}, {1, 1}});
    animator.AddState("Pulse", clip);
    // Thirteen frames make 1.3 s on a clip of 1 s. The pose uses the fraction, 0.3, while the
    // normalised time keeps the finished round, 1.3. The sum of many small steps is not exact,
    // hence the tolerance.
    Frames(13, 0.1);
    EXPECT_NEAR(tint->alpha, 0.3f, 1e-4);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 1.3f, 1e-4);
    // The track without a target is met at each of the thirteen updates, yet gives a single
    // warning, and the valid track beside it still plays.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("\"Nowhere\""));
}

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimeWithTheStateOfTheirClip)
{
    auto fadeIn = std::make_shared<AnimationClip>("PanelFadeIn");
    fadeIn->AddEvent(0, "Started");
    fadeIn->AddEvent(0.25f, "HideWhenDone");
    // Stretches the clip beyond its last event, which would otherwise lie at its very end.
    fadeIn->SetLength(0.5f);
    auto pulse = std::make_shared<AnimationClip>("Pulse", true);
    pulse->SetLength(0.5f);
    // An event on the end of a looping clip has to fire once per round, neither lost nor doubled
    // where the time wraps.
    pulse->AddEvent(0.5f, "Beat");
    animator.AddState("PanelFadeIn", fadeIn);
    animator.AddState("Pulse", pulse);

    Journal fired;
    auto record = [&](const AnimationEvent& e) {
        // Notes the event, the frame it fired in and the state it came from, for example
        // "Started@1 PanelFadeIn".
        fired.push_back(e.functionName + "@" + std::to_string(runtime.FrameCount()) + " " + std::string(e.animatorStateInfo.name));
    };
    auto s1 = animator.AddEventHandler("Started", record);
    auto s2 = animator.AddEventHandler("HideWhenDone", record);
    auto s3 = animator.AddEventHandler("Beat", record);

    // Frames of 0.05 s: time reaches 0.25 at the fifth update, whatever the rounding of the sums.
    Frames(20, 0.05);
    // The twenty frames cover 1 s, twice the clip's length, and still each event has fired once,
    // because this clip does not loop.
    EXPECT_EQ(fired, (Journal{"Started@1 PanelFadeIn", "HideWhenDone@5 PanelFadeIn"}));

    fired.clear();
    animator.Play("Pulse");
    // One long step from 0 to 1.2 s passes the end of the 0.5 s loop at 0.5 and at 1.0, so the
    // event fires twice within frame 21.
    Frames(1, 1.2);
    EXPECT_EQ(fired, (Journal{"Beat@21 Pulse", "Beat@21 Pulse"}));
    Frames(1, 0.3);
    // The time goes from 1.2 to 1.5 s and lands on the third end of the loop.
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(AnimatorTest, EventHandlerThatHidesTheObjectEndsTheUpdateAndAThrowingOneOnlyItself)
{
    auto fadeOut = std::make_shared<AnimationClip>("PanelFadeOut");
    fadeOut->AddEvent(0.1f, "Boom");
    fadeOut->AddEvent(0.2f, "HideWhenDone");
    // Shares its time with the event before it, so that only the order of adding puts it after the
    // handler that hides the object.
    fadeOut->AddEvent(0.2f, "After");
    animator.AddState("PanelFadeOut", fadeOut);
    Journal fired;
    // Registered before the second handler of the same event, which must still be called after
    // this one has thrown.
    auto boom = animator.AddEventHandler("Boom", [](const AnimationEvent&) { throw std::runtime_error("boom"); });
    auto boomToo = animator.AddEventHandler("Boom", [&](const AnimationEvent&) { fired.push_back("Boom"); });
    auto hide = animator.AddEventHandler("HideWhenDone", [&](const AnimationEvent& e) {
        fired.push_back("HideWhenDone");
        // The playing state is PanelFadeOut, so the comparison is false and the object is
        // deactivated in the middle of the animator's update.
        object.SetActive(e.animatorStateInfo.IsName("PanelFadeIn"));
    });
    auto after = animator.AddEventHandler("After", [&](const AnimationEvent&) { fired.push_back("After"); });

    Frames(1, 0.3);
    // The 0.3 s step passes both event times, but "After" is missing: once the object is hidden,
    // the rest of the events are dropped.
    EXPECT_EQ(fired, (Journal{"Boom", "HideWhenDone"}));
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(log.Contains("boom"));
    // Adds both levels, so the test asks for one report of the exception without fixing its level.
    EXPECT_EQ(log.Count(LogLevel::Exception) + log.Count(LogLevel::Error), 1u);

    // Shown again, the animator starts its default state anew and its events fire again.
    fired.clear();
    object.SetActive(true);
    Frames(1, 0.3);
    EXPECT_EQ(fired, (Journal{"Boom", "HideWhenDone"}));
}

TEST_F(AnimatorTest, EventWithoutHandlerIsLoggedOnce)
{
    auto clip = std::make_shared<AnimationClip>("Loop", true);
    clip->SetLength(0.1f);
    clip->AddEvent(0.05f, "Nobody");
    animator.AddState("Loop", clip);
    // Five frames of 0.1 s take the 0.1 s loop past its event in each frame, and still there is
    // one warning.
    Frames(5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("\"Nobody\""));
}

TEST_F(AnimatorTest, TransitionsFollowParametersTriggersAndExitTimes)
{
    AnimatorState& idle = animator.AddState("Idle");
    AnimatorState& running = animator.AddState("Running");
    AnimatorState& shooting = animator.AddState("Shooting");
    AnimatorState& dead = animator.AddState("Dead");
    auto wiggle = std::make_shared<AnimationClip>("Wiggle");
    wiggle->SetLength(0.2f);
    AnimatorState& wiggling = animator.AddState("Wiggle", wiggle);
    animator.AddParameter("running", AnimatorParameterType::Bool);
    animator.AddParameter("shots", AnimatorParameterType::Int);
    animator.AddParameter("dead", AnimatorParameterType::Bool);
    animator.AddParameter("Nudge", AnimatorParameterType::Trigger);
    idle.AddTransition(running).AddCondition("running", AnimatorConditionMode::If);
    running.AddTransition(idle).AddCondition("running", AnimatorConditionMode::IfNot);
    idle.AddTransition(shooting).AddCondition("shots", AnimatorConditionMode::Greater, 0);
    idle.AddTransition(wiggling).AddCondition("Nudge", AnimatorConditionMode::If);
    // Has no condition: the state is left when its clip has played through once, at normalised
    // time 1.
    wiggling.AddTransition(idle).SetExitTime(1);
    // Applies whichever state is current, so the other states need no transition of their own to
    // this one.
    animator.AddAnyStateTransition(dead).AddCondition("dead", AnimatorConditionMode::If);
    dead.AddBehaviour<Journaling>(journal);

    auto state = [&] { return std::string(animator.GetCurrentStateInfo().name); };
    Frames(1);
    EXPECT_EQ(state(), "Idle");
    // The hash and the name address the same parameter: it is set by the one here and cleared by
    // the other below.
    const int runningId = Animator::StringToHash("running");
    animator.SetBool(runningId, true);
    Frames(1);
    EXPECT_EQ(state(), "Running");
    animator.SetBool("running", false);
    Frames(1);
    EXPECT_EQ(state(), "Idle");
    animator.SetInteger("shots", 2);
    Frames(1);
    EXPECT_EQ(state(), "Shooting");

    // Has to be reset before going back to Idle, or the condition "shots greater than 0" would
    // still hold there and compete with the trigger. Shooting has no way out of its own, hence the
    // Play.
    animator.SetInteger("shots", 0);
    animator.Play("Idle");
    animator.SetTrigger("Nudge");
    Frames(1, 0.05);
    EXPECT_EQ(state(), "Wiggle");
    // Taking the transition uses the trigger up; a bool would have stayed set.
    EXPECT_FALSE(animator.IsTriggerSet("Nudge"));
    // The frame that takes a transition leaves the new state at time 0. Two frames of 0.05 s then
    // reach half of the 0.2 s clip, and the next two reach the exit time.
    Frames(2, 0.05);
    EXPECT_EQ(state(), "Wiggle");
    Frames(2, 0.05);
    EXPECT_EQ(state(), "Idle");

    // The death state is entered once, not again at every update while "dead" stays set.
    animator.SetBool("dead", true);
    Frames(3);
    EXPECT_EQ(state(), "Dead");
    // The frame of the transition writes "enter" alone; the two after it write updates. A state
    // without a clip counts as one second long, so 0.1 s reads as 0.10.
    EXPECT_EQ(journal, (Journal{"enter Dead 0.00", "update Dead 0.10", "update Dead 0.20"}));
}

TEST_F(AnimatorTest, PlayRunsExitAndEnterAtOnceAndRestartsAPlayingState)
{
    AnimatorState& a = animator.AddState("A");
    AnimatorState& b = animator.AddState("B");
    a.AddBehaviour<Journaling>(journal);
    b.AddBehaviour<Journaling>(journal);
    Frames(2);
    animator.Play("B");
    Frames(1);
    animator.Play("B", 0.5f);
    // The default state is entered and updated in the same first frame. Play then needs no frame:
    // it writes the exit with the time reached and the new enter at once. Playing B while it runs
    // leaves and enters it again, here at the given normalised time of 0.5.
    EXPECT_EQ(journal, (Journal{"enter A 0.00", "update A 0.10", "update A 0.20", "exit A 0.20", "enter B 0.00",
                                "update B 0.10", "exit B 0.10", "enter B 0.50"}));

    animator.Play("Missing");
    EXPECT_TRUE(log.Contains("no state \"Missing\""));
    animator.SetEnabled(false);
    animator.Play("A");
    // Play on a disabled animator is refused with a message and the current state stays as it was.
    EXPECT_EQ(std::string(animator.GetCurrentStateInfo().name), "B");
    EXPECT_TRUE(log.Contains("not active and enabled"));
}

TEST_F(AnimatorTest, EnablingRestartsTheDefaultStateAndClearsTriggers)
{
    auto fade = std::make_shared<AnimationClip>("FadeIn");
    fade->AddTrack("Box", &Tint::SetAlpha, {{0, 0}, {1, 1}});
    AnimatorState& fadeIn = animator.AddState("FadeIn", fade);
    AnimatorState& other = animator.AddState("Other");
    fadeIn.AddBehaviour<Journaling>(journal);
    animator.AddParameter("go", AnimatorParameterType::Trigger);
    animator.AddParameter("flag", AnimatorParameterType::Bool);
    fadeIn.AddTransition(other).AddCondition("go", AnimatorConditionMode::If);
    Frames(5);
    EXPECT_NEAR(tint->alpha, 0.5f, 1e-4);

    animator.SetEnabled(false);
    // Both parameters are set while the animator is disabled: enabling has to drop the trigger but
    // keep the bool.
    animator.SetTrigger("go");
    animator.SetBool("flag", true);
    Frames(2);
    // Two frames have passed while disabled and the pose has not moved.
    EXPECT_NEAR(tint->alpha, 0.5f, 1e-4);
    journal.clear();
    animator.SetEnabled(true);
    // The first pose is written at once; the enter behaviour waits for the update.
    EXPECT_FLOAT_EQ(tint->alpha, 0);
    EXPECT_TRUE(journal.empty());
    Frames(1);
    // Had the trigger survived, its transition would have led to "Other" in this frame.
    EXPECT_EQ(std::string(animator.GetCurrentStateInfo().name), "FadeIn");
    EXPECT_TRUE(animator.GetBool("flag"));
    EXPECT_EQ(journal, (Journal{"enter FadeIn 0.00", "update FadeIn 0.10"}));
}

TEST_F(AnimatorTest, ParameterMisuseIsLoggedOnceAndChangesNothing)
{
    animator.AddParameter("speed", AnimatorParameterType::Float);
    // The same misuse twice gives one warning; the unknown name below gives the second.
    animator.SetBool("speed", true);
    animator.SetBool("speed", true);
    animator.SetFloat("missing", 1);
    animator.SetFloat("speed", 2.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.5f);
    // Reading a float parameter as a bool gives false and adds no third warning.
    EXPECT_FALSE(animator.GetBool("speed"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

} // namespace
