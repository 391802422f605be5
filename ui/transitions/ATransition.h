#pragma once

#include <exception>

#include "ui/transitions/ITransition.h"

namespace scene::transitions {

// Base of the four kinds: what goes wrong inside DoRun, at once or later, is logged as an error
// and the transition resolves all the same, so that the scene root's steps behind it still run.
class ATransition : public ITransition {
public:
    engine::Promise<void> Run(ViewStatePtr origin, ViewStatePtr target) const final;

protected:
    constexpr ATransition() = default;

    virtual engine::Promise<void> DoRun(ViewStatePtr origin, ViewStatePtr target) const = 0;

    // The error line of a failed step.
    static void LogFailure(const std::exception_ptr& error);
    // A fade that recovers from a refusal: logged, and resolved either way, so that the view
    // switch behind it still happens and the stack never disagrees with the screen.
    static engine::Promise<void> Forgiving(engine::Promise<void> fade);
    // Leave origin, then enter target.
    static void Switch(IViewState& origin, IViewState& target);
};

} // namespace scene::transitions
