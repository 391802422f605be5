#pragma once

#include <string>
#include <string_view>

namespace engine {

class Animator;

// Which state an animator is in and how far it has got. The name is the state's own, valid while
// its animator lives.
struct AnimatorStateInfo {
    std::string_view name;
    int nameHash = 0;
    // Time in the state divided by the clip's length: 0 at the start, 1 after one run, and on
    // beyond 1 (a looping state counts its runs; a finished one holds its last pose).
    float normalizedTime = 0;
    // Seconds of one run of the state's clip.
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A call a clip makes at one of its times: the animator hands it to the handlers registered for
// functionName. When it fires, animatorStateInfo says which state it came from and animator which
// animator ran it.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    AnimatorStateInfo animatorStateInfo;
    Animator* animator = nullptr;
};

} // namespace engine
