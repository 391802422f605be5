/*
 * Runs a state machine that plays clips. Each Update moves the clock of the current state, writes
 * the pose, fires the events of the stretch of time just passed, runs the update behaviours and
 * then tries transitions. Play and taken transitions both go through SwitchTo, while enabling
 * starts the default state directly. These steps call handlers, behaviours and setters that may
 * themselves switch the state or disable the animator. They therefore share _generation: a walk
 * notes it before its callbacks and returns false once it has changed, and the caller then stops
 * too.
 */
#include "engine/anim/Animator.h"

#include "engine/platform/Log.h"
#include "engine/scene/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame times add up with rounding; an event this close ahead of the clock counts as reached.
constexpr double TIME_TOLERANCE = 1e-6;
// A frame far longer than a looping clip would otherwise fire its events without end.
constexpr int MAX_RUNS_PER_UPDATE = 64;

const char* TypeName(AnimatorParameterType type)
{
    switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

} // namespace

int Animator::StringToHash(std::string_view name)
{
    // FNV-1a: stable across runs, so ids may be kept in constants.
    std::uint32_t hash = 2166136261u;
    // Bytes are read as unsigned, so a name with bytes above 127 gets the same id whether char is
    // signed or not.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

AnimatorState& Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip)
{
    // Each state is allocated on its own, so the references handed out, _defaultState and _current
    // stay valid when the vector grows.
    _states.push_back(std::make_unique<AnimatorState>(std::move(name), std::move(clip)));
    AnimatorState& state = *_states.back();
    if (!_defaultState)
        _defaultState = &state;
    return state;
}

AnimatorState* Animator::FindState(std::string_view name) const
{
    return FindState(StringToHash(name));
}

// The first match wins: of two states with one name, the later can be reached only through its
// reference, as a default state or a transition's destination.
AnimatorState* Animator::FindState(int nameHash) const
{
    for (const auto& state : _states)
        if (state->NameHash() == nameHash)
            return state.get();
    return nullptr;
}

AnimatorTransition& Animator::AddAnyStateTransition(AnimatorState& destination)
{
    _anyStateTransitions.push_back(std::make_unique<AnimatorTransition>(destination));
    return *_anyStateTransitions.back();
}

void Animator::AddParameter(std::string name, AnimatorParameterType type)
{
    const int hash = StringToHash(name);
    // The type given first stays, even when the second call names another.
    if (FindParameter(hash))
        return;
    _parameters.push_back({std::move(name), hash, type});
}

// The key, not the text, decides what counts as a repeat. Callers prefix it with the kind of
// problem, so one id can warn once as missing and once as having the wrong type. _warned is
// mutable to let const getters warn.
void Animator::WarnOnce(std::string key, std::string_view text) const
{
    if (_warned.insert(std::move(key)).second)
        Log::Warning(text);
}

const Animator::Parameter* Animator::FindParameter(int id) const
{
    for (const auto& parameter : _parameters)
        if (parameter.hash == id)
            return &parameter;
    return nullptr;
}

// The checked lookup behind the typed setters and getters. It gives null after a warning, which
// setters turn into doing nothing and getters into false or 0.
const Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type, const char* operation) const
{
    const Parameter* parameter = FindParameter(id);
    if (!parameter) {
        WarnOnce(fmt::format("parameter {}", id), fmt::format("Animator.{}: {} has no parameter with id {}", operation, Describe(), id));
        return nullptr;
    }
    if (parameter->type != type) {
        WarnOnce(fmt::format("type {}", id), fmt::format("Animator.{}: parameter \"{}\" of {} is a {}", operation,
                                                         parameter->name, Describe(), TypeName(parameter->type)));
        return nullptr;
    }
    return parameter;
}

Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type, const char* operation)
{
    // as_const picks the const overload; without it this call would recurse into itself. Dropping
    // const from the result is allowed because this animator is not const here.
    return const_cast<Parameter*>(std::as_const(*this).FindParameter(id, type, operation));
}

void Animator::SetBool(int id, bool value)
{
    if (auto* parameter = FindParameter(id, AnimatorParameterType::Bool, "SetBool"))
        parameter->boolValue = value;
}

bool Animator::GetBool(int id) const
{
    const auto* parameter = FindParameter(id, AnimatorParameterType::Bool, "GetBool");
    return parameter && parameter->boolValue;
}

void Animator::SetInteger(int id, int value)
{
    if (auto* parameter = FindParameter(id, AnimatorParameterType::Int, "SetInteger"))
        parameter->intValue = value;
}

int Animator::GetInteger(int id) const
{
    const auto* parameter = FindParameter(id, AnimatorParameterType::Int, "GetInteger");
    return parameter ? parameter->intValue : 0;
}

void Animator::SetFloat(int id, float value)
{
    if (auto* parameter = FindParameter(id, AnimatorParameterType::Float, "SetFloat"))
        parameter->floatValue = value;
}

float Animator::GetFloat(int id) const
{
    const auto* parameter = FindParameter(id, AnimatorParameterType::Float, "GetFloat");
    return parameter ? parameter->floatValue : 0.0f;
}

// A trigger shares boolValue with bools; the type check keeps SetBool from touching it.
void Animator::SetTrigger(int id)
{
    if (auto* parameter = FindParameter(id, AnimatorParameterType::Trigger, "SetTrigger"))
        parameter->boolValue = true;
}

void Animator::ResetTrigger(int id)
{
    if (auto* parameter = FindParameter(id, AnimatorParameterType::Trigger, "ResetTrigger"))
        parameter->boolValue = false;
}

bool Animator::IsTriggerSet(std::string_view name) const
{
    const auto* parameter = FindParameter(StringToHash(name), AnimatorParameterType::Trigger, "IsTriggerSet");
    return parameter && parameter->boolValue;
}

Subscription Animator::AddEventHandler(std::string functionName, EventHandler handler)
{
    auto it = _handlers.find(functionName);
    if (it == _handlers.end()) {
        // Built before the emplace below, which moves functionName away.
        auto event = std::make_unique<Event<const AnimationEvent&>>("animation event \"" + functionName + "\"");
        it = _handlers.emplace(std::move(functionName), std::move(event)).first;
    }
    return it->second->Subscribe(std::move(handler));
}

void Animator::Play(std::string_view stateName, float normalizedTime)
{
    AnimatorState* state = FindState(stateName);
    if (!state) {
        Log::Warning(fmt::format("Animator.Play: {} has no state \"{}\"", Describe(), stateName));
        return;
    }
    Play(state->NameHash(), normalizedTime);
}

void Animator::Play(int stateNameHash, float normalizedTime)
{
    AnimatorState* state = FindState(stateNameHash);
    if (!state) {
        Log::Warning(fmt::format("Animator.Play: {} has no state with id {}", Describe(), stateNameHash));
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning(fmt::format("Animator.Play(\"{}\"): {} is not active and enabled", state->Name(), Describe()));
        return;
    }
    // Negative, infinite and NaN starts become 0. A start of 0.5 in a state two seconds long sets
    // the clock to 1 second; values above 1 are kept as later runs.
    const float start = std::isfinite(normalizedTime) && normalizedTime > 0 ? normalizedTime : 0.0f;
    SwitchTo(*state, static_cast<double>(start) * state->Length());
}

// Takes the time as an argument because events report their own moment, not the clock's. With a
// length of 2, time 3 gives a normalizedTime of 1.5.
AnimatorStateInfo Animator::InfoAt(const AnimatorState& state, double time) const
{
    AnimatorStateInfo info;
    info.name = state.Name();
    info.nameHash = state.NameHash();
    info.length = state.Length();
    info.normalizedTime = static_cast<float>(time / info.length);
    info.speed = state.Speed();
    info.loop = state.Loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const
{
    return _current ? InfoAt(*_current, _time) : AnimatorStateInfo{};
}

// The number is needed besides the enabled check: a callback that disables and enables the
// animator again leaves it active, but in a fresh start of the default state.
bool Animator::Still(std::uint64_t generation) const
{
    return _generation == generation && IsActiveAndEnabled();
}

void Animator::OnEnable()
{
    ++_generation;
    for (auto& parameter : _parameters)
        if (parameter.type == AnimatorParameterType::Trigger)
            parameter.boolValue = false;
    _current = nullptr;
    // No exit behaviours run for the state that was playing, because this sets the state without
    // going through SwitchTo.
    StartDefault();
}

void Animator::OnDisable()
{
    ++_generation;
}

void Animator::StartDefault()
{
    if (!_defaultState)
        return;
    ++_generation;
    _current = _defaultState;
    _time = 0;
    _firstWindow = true;
    // The enter behaviours wait for the next Advance. If a switch comes first, SwitchTo drops this
    // enter and, to match, runs no exit.
    _enterPending = true;
    _targets.clear();
    ApplyPose();
}

// The order matters: exit behaviours run while _current and _time still describe the old state,
// enter behaviours see the new one, and the first pose comes last.
void Animator::SwitchTo(AnimatorState& state, double startTime)
{
    // Raised before any behaviour runs, so that a walk that led to this switch stops when control
    // returns to it.
    ++_generation;
    // A state whose enter never ran is left without an exit.
    if (_current && !_enterPending && !RunBehaviours(*_current, StatePhase::Exit))
        return;
    // Reached only when no exit behaviour switched by itself; otherwise that inner switch stands
    // and this one is given up.
    _current = &state;
    _time = startTime;
    _firstWindow = true;
    _enterPending = false;
    // The entries belong to the old clip's tracks by index. Kept for another clip, they would hand
    // a track an object of the wrong type, which Apply casts without a check.
    _targets.clear();
    if (!RunBehaviours(state, StatePhase::Enter))
        return;
    ApplyPose();
}

void Animator::Update()
{
    Advance(Runtime::Current().DeltaTime());
}

void Animator::Advance(double seconds)
{
    // Covers an animator that was enabled before its first state was added.
    if (!_current)
        StartDefault();
    if (!_current)
        return;
    if (_enterPending) {
        _enterPending = false;
        if (!RunBehaviours(*_current, StatePhase::Enter))
            return;
    }
    // Negative rates and frame times count as 0, so the clock never runs backwards. An animator
    // speed of 2 and a state speed of 0.5 give normal speed.
    const double rate = std::max(0.0, static_cast<double>(_speed) * _current->Speed());
    const double from = _time;
    _time += std::max(0.0, seconds) * rate;
    const bool includeFrom = _firstWindow;
    // Cleared before any callback runs, as one that switches the state sets it again for the new
    // state.
    _firstWindow = false;
    // The pose comes before the events, so handlers find the objects as they are at the new time.
    if (!ApplyPose())
        return;
    if (!FireEvents(from, _time, includeFrom))
        return;
    if (!RunBehaviours(*_current, StatePhase::Update))
        return;
    TryTransitions();
}

bool Animator::RunBehaviours(AnimatorState& state, StatePhase phase)
{
    const std::uint64_t generation = _generation;
    for (const auto& behaviour : state.Behaviours()) {
        const AnimatorStateInfo info = InfoAt(state, _time);
        try {
            switch (phase) {
            case StatePhase::Enter: behaviour->OnStateEnter(*this, info); break;
            case StatePhase::Update: behaviour->OnStateUpdate(*this, info); break;
            case StatePhase::Exit: behaviour->OnStateExit(*this, info); break;
            }
        } catch (...) {
            // Indexed by StatePhase, so the order must match that enum.
            static constexpr const char* NAMES[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
            LogCurrentException(fmt::format("{} of state \"{}\" on {}", NAMES[static_cast<int>(phase)], state.Name(), Describe()));
        }
        // Checked after a throw as well, since a behaviour may have switched the state before it
        // threw.
        if (!Still(generation))
            return false;
    }
    return true;
}

bool Animator::ApplyPose()
{
    const auto& clip = _current->Clip();
    if (!clip)
        return true;
    const auto& tracks = clip->Tracks();
    if (tracks.empty())
        return true;
    const double length = clip->Length();
    // At 2.5 seconds a two-second clip is read at 0.5 when it loops and at 2 when it does not,
    // which holds the last pose.
    const auto at = static_cast<float>(clip->Loop() ? std::fmod(_time, length) : std::min(_time, length));
    _targets.resize(tracks.size());
    const std::uint64_t generation = _generation;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const IAnimationTrack& track = *tracks[i];
        Object* target = _targets[i].Get();
        // An empty entry is looked up again at each pose, so an object that appears later under
        // the path is picked up then.
        if (!target) {
            target = track.Resolve(GetGameObject());
            _targets[i] = target;
        }
        if (!target) {
            WarnOnce(fmt::format("track {}/{}", clip->Name(), track.Path()),
                     fmt::format("animation clip \"{}\" on {}: nothing to animate at \"{}\"", clip->Name(), Describe(), track.Path()));
            continue;
        }
        try {
            track.Apply(*target, at);
        } catch (...) {
            LogCurrentException(fmt::format("track \"{}\" of clip \"{}\" on {}", track.Path(), clip->Name(), Describe()));
        }
        // A setter can end the walk too, for instance by deactivating the animator's own object.
        // Going on after a switch would use _targets that now belong to another clip.
        if (!Still(generation))
            return false;
    }
    return true;
}

// Collects the events due between the two times first and calls handlers only afterwards, in order
// of time.
bool Animator::FireEvents(double from, double to, bool includeFrom)
{
    const auto& clip = _current->Clip();
    if (!clip || clip->Events().empty() || to < from)
        return true;
    const double length = clip->Length();
    struct Due {
        double at;
        const AnimationEvent* event;
    };
    std::vector<Due> due;
    // The window is open below and closed above. With frames 0 to 0.1 and 0.1 to 0.2, an event at
    // 0.1 fires in the first and is shut out of the second, whose low is just above 0.1. The first
    // window of a state reaches just below its start, so an event at 0 fires.
    const double low = from + (includeFrom ? -TIME_TOLERANCE : TIME_TOLERANCE);
    const double high = to + TIME_TOLERANCE;
    for (const AnimationEvent& event : clip->Events()) {
        const double time = std::min(static_cast<double>(event.time), length);
        // The clock of a finished clip goes on past its length, but each event has just this one
        // time, so it does not fire again.
        if (!clip->Loop()) {
            if (time > low && time <= high)
                due.push_back({time, &event});
            continue;
        }
        // The first run in which the event does not lie before the window. With length 2, an event
        // at 0.5 and a window from 3.9 to 4.6, this is run 2: the event fires at 4.5, and the next
        // time, 6.5, is past the end.
        double run = std::max(0.0, std::ceil((low - time) / length));
        for (int count = 0; count < MAX_RUNS_PER_UPDATE; ++count, run += 1) {
            const double at = time + run * length;
            if (at > high)
                break;
            if (at > low)
                due.push_back({at, &event});
        }
    }
    // The list was filled event by event. With length 0.5 and events at 0.1 and 0.3, a one-second
    // window gives 0.1, 0.6, 0.3, 0.8. The stable sort restores time order and keeps the clip's
    // order for equal times.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const std::uint64_t generation = _generation;
    AnimatorState& state = *_current;
    for (const Due& entry : due) {
        // A copy, because the clip is shared between states and the fields below differ with each
        // firing.
        AnimationEvent event = *entry.event;
        event.animatorStateInfo = InfoAt(state, entry.at);
        event.animator = this;
        Dispatch(event);
        // The events still due are dropped, as they belong to a state that has been left or
        // restarted.
        if (!Still(generation))
            return false;
    }
    return true;
}

void Animator::Dispatch(AnimationEvent& event)
{
    auto it = _handlers.find(event.functionName);
    // An entry stays in the map after its last subscription has gone, so an empty one counts as
    // unhandled too.
    if (it == _handlers.end() || it->second->Empty()) {
        WarnOnce("event " + event.functionName, fmt::format("animation event \"{}\" of state \"{}\" on {} has no handler",
                                                            event.functionName, event.animatorStateInfo.name, Describe()));
        return;
    }
    it->second->Emit(event);
}

bool Animator::Holds(const AnimatorTransition& transition) const
{
    // With neither an exit time nor a condition, a transition is never taken.
    if (!transition.HasExitTime() && transition.Conditions().empty())
        return false;
    // Exit times are in runs, not seconds: 0.75 in a two-second state is reached at 1.5 seconds.
    // The clock does not wrap, so once reached it stays reached in later runs of a loop.
    if (transition.HasExitTime() && _time / _current->Length() + TIME_TOLERANCE < transition.ExitTime())
        return false;
    for (const AnimatorCondition& condition : transition.Conditions()) {
        const Parameter* parameter = FindParameter(StringToHash(condition.parameter));
        if (!parameter) {
            WarnOnce("condition " + condition.parameter, fmt::format("a transition of {} tests the unknown parameter \"{}\"",
                                                                     Describe(), condition.parameter));
            return false;
        }
        // Bools and triggers count as 1 or 0 in the numeric comparisons. If and IfNot read
        // boolValue instead, which stays false for float and int parameters.
        const float value = parameter->type == AnimatorParameterType::Float ? parameter->floatValue
                            : parameter->type == AnimatorParameterType::Int ? static_cast<float>(parameter->intValue)
                                                                             : (parameter->boolValue ? 1.0f : 0.0f);
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = parameter->boolValue; break;
        case AnimatorConditionMode::IfNot: holds = !parameter->boolValue; break;
        case AnimatorConditionMode::Greater: holds = value > condition.threshold; break;
        case AnimatorConditionMode::Less: holds = value < condition.threshold; break;
        case AnimatorConditionMode::Equals: holds = value == condition.threshold; break;
        case AnimatorConditionMode::NotEqual: holds = value != condition.threshold; break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void Animator::Take(const AnimatorTransition& transition)
{
    // Only the triggers this transition tests are used up. They are cleared before the switch, so
    // a trigger that an exit or enter behaviour sets during it survives.
    for (const AnimatorCondition& condition : transition.Conditions())
        for (auto& parameter : _parameters)
            if (parameter.type == AnimatorParameterType::Trigger && parameter.name == condition.parameter)
                parameter.boolValue = false;
    SwitchTo(transition.Destination(), 0);
}

bool Animator::TryTransitions()
{
    for (const auto& transition : _anyStateTransitions) {
        // Without this, a condition that stays true would restart the current state at every
        // update.
        if (&transition->Destination() == _current && !transition->CanTransitionToSelf())
            continue;
        if (Holds(*transition)) {
            Take(*transition);
            return true;
        }
    }
    for (const auto& transition : _current->Transitions()) {
        if (Holds(*transition)) {
            Take(*transition);
            // Leaving at once is needed, as _current has changed and this loop walks the old
            // state's transitions.
            return true;
        }
    }
    return false;
}

} // namespace engine
