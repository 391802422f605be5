#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorState.h"
#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// Plays clips on its object and the objects below it through a state machine built in code:
// states with clips, transitions on parameters and exit times, behaviours per state, and the
// clips' events handed to handlers by function name.
//
// It advances in its own Update on the scaled frame time. Play switches at once (the old state's
// exit and the new state's enter behaviours run inside the call, and the new state's first pose is
// written); transitions are tried after each advance, at most one per update. Enabling the animator
// (or activating its object) starts the default state from its beginning, with its first pose written
// at once and its enter behaviours at the next update; triggers are cleared then, other parameters
// keep their values. A disabled animator writes nothing.
//
// Callbacks (behaviours, event handlers, setters of tracks) that throw are logged and end only that
// callback. One that switches the state, or disables the animator, ends the rest of that update.
class Animator : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    // The id of a state or parameter name, for the overloads that take one.
    static int StringToHash(std::string_view name);

    // The first state added is the default one until another is set.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = {});
    AnimatorState* FindState(std::string_view name) const;
    AnimatorState* FindState(int nameHash) const;
    void SetDefaultState(AnimatorState& state) { _defaultState = &state; }
    AnimatorState* DefaultState() const { return _defaultState; }
    // Tried before the current state's own transitions.
    AnimatorTransition& AddAnyStateTransition(AnimatorState& destination);

    // Parameters start at false, 0 or unset. Adding a name again changes nothing.
    void AddParameter(std::string name, AnimatorParameterType type);
    bool HasParameter(std::string_view name) const { return FindParameter(StringToHash(name)) != nullptr; }

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;

    // Switches to the state at once, at the given normalized time (0: its beginning; a state
    // that is already playing starts again). An unknown state, or an animator that is not active
    // and enabled, logs a warning and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0);
    void Play(int stateNameHash, float normalizedTime = 0);

    // The current state (none before the first state exists).
    const AnimatorState* CurrentState() const { return _current; }
    AnimatorStateInfo GetCurrentStateInfo() const;
    // A factor on every state's speed.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }

    // The handler is called for every event of that function name until the subscription goes.
    // An event nobody handles is logged once per name.
    [[nodiscard]] Subscription AddEventHandler(std::string functionName, EventHandler handler);

    // The first behaviour of type T among all states.
    template<class T>
    T* GetBehaviour() const
    {
        for (const auto& state : _states)
            for (const auto& behaviour : state->Behaviours())
                if (auto* match = dynamic_cast<T*>(behaviour.get()))
                    return match;
        return nullptr;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Parameter {
        std::string name;
        int hash;
        AnimatorParameterType type;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;
    };
    enum class StatePhase { Enter, Update, Exit };

    Parameter* FindParameter(int id, AnimatorParameterType type, const char* operation);
    const Parameter* FindParameter(int id) const;
    const Parameter* FindParameter(int id, AnimatorParameterType type, const char* operation) const;
    void WarnOnce(std::string key, std::string_view text) const;

    void Advance(double seconds);
    void SwitchTo(AnimatorState& state, double startTime);
    void StartDefault();
    bool Still(std::uint64_t generation) const;
    AnimatorStateInfo InfoAt(const AnimatorState& state, double time) const;
    bool RunBehaviours(AnimatorState& state, StatePhase phase);
    bool ApplyPose();
    bool FireEvents(double from, double to, bool includeFrom);
    void Dispatch(AnimationEvent& event);
    bool TryTransitions();
    bool Holds(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);

    std::vector<std::unique_ptr<AnimatorState>> _states;
    std::vector<std::unique_ptr<AnimatorTransition>> _anyStateTransitions;
    std::vector<Parameter> _parameters;
    std::map<std::string, std::unique_ptr<Event<const AnimationEvent&>>, std::less<>> _handlers;
    AnimatorState* _defaultState = nullptr;
    AnimatorState* _current = nullptr;
    // Seconds of clip time in the current state.
    double _time = 0;
    // The objects the current clip's tracks write to, found on first use.
    std::vector<WeakRef<Object>> _targets;
    // Bumped by every switch and by disabling, so that a walk over callbacks can tell it is stale.
    std::uint64_t _generation = 0;
    float _speed = 1;
    bool _enterPending = false;
    bool _firstWindow = true;
    mutable std::set<std::string, std::less<>> _warned;
};

} // namespace engine
