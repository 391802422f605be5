/*
 * Runs a derived transition's DoRun so that its failures end in a log line and a resolved promise,
 * and gives the derived kinds their shared steps for fading and switching.
 */
#include "ui/transitions/ATransition.h"

#include "base/Debug.h"

namespace scene::transitions {

engine::Promise<void> ATransition::Run(ViewStatePtr origin, ViewStatePtr target) const
{
    // Two paths are covered: Catch handles a promise that rejects later, and the try block a throw
    // before any promise exists.
    try {
        return DoRun(std::move(origin), std::move(target)).Catch([](std::exception_ptr error) { LogFailure(error); });
    } catch (...) {
        LogFailure(std::current_exception());
        return engine::Promise<void>::Resolved();
    }
}

void ATransition::LogFailure(const std::exception_ptr& error)
{
    // An exception_ptr cannot be inspected directly, so it is rethrown to reach its type and
    // message.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        vorlApp::core::Debug::LogError(vorlApp::core::Debug::TypeName(e) + ": " + e.what());
    } catch (...) {
        vorlApp::core::Debug::LogError("transition failed with a non-standard exception");
    }
}

engine::Promise<void> ATransition::Forgiving(engine::Promise<void> fade)
{
    return fade.Catch([](std::exception_ptr error) { LogFailure(error); });
}

void ATransition::Switch(IViewState& origin, IViewState& target)
{
    origin.OnLeave(target);
    target.OnEnter(origin);
}

} // namespace scene::transitions
