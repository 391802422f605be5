/*
 * Runs one ad request at a time, from the wait to the outcome. ShowAd stores a promise in the
 * shared _showAdPromise, lets readiness race a time-out, and either shows the ad or rejects; the
 * service then reports to OnAdFinished, which settles the same promise. While that slot is filled
 * an ad counts as playing, the wait included. The service must be initialised beforehand, or
 * ShowAd rejects at once.
 */
#include "store/AdsHelper.h"

#include <stdexcept>
#include <string>

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/App.h"
#include "models/Models.h"
#include "models/User.h"

namespace vorlApp::store {
namespace {

engine::IAdsService& Service()
{
    return engine::AdsServices::Instance();
}

// Without a loaded user the ad is shown with an empty id.
std::string GamerId()
{
    auto user = models::Models::user();
    return user ? std::to_string(user->userID()) : std::string();
}

} // namespace

void AdsHelper::Init()
{
    if (Service().IsSupported() && !GAME_ID.empty())
        Service().Initialize(GAME_ID, false);
}

bool AdsHelper::IsSupported()
{
    return Service().IsSupported();
}

bool AdsHelper::IsAdPlaying()
{
    return _showAdPromise.has_value();
}

engine::Promise<AdsHelper::ShowResult> AdsHelper::ShowAd()
{
    if (_showAdPromise)
        throw InvalidOperationException("ad is already running");
    if (!Service().IsInitialized())
        return engine::Promise<ShowResult>::Rejected(std::runtime_error("the ad service is not initialised"));
    engine::Promise<ShowResult> shown;
    _showAdPromise = shown;

    // The readiness wait goes first: an update checks its waits in order, so when one long frame
    // carries the time past the time-out, an ad that is ready by then still wins the race.
    engine::Promise<void> ready = App::promiseTimer.WaitUntil([](const engine::TimeData&) { return Service().IsReady(""); });
    engine::Promise<void> timeout = App::promiseTimer.WaitFor(ADS_TIMEOUT);
    // Finally runs however the race ends. The trailing Catch swallows the race's own rejection, as
    // the caller hears of a failure through `shown`.
    engine::Promise<void>::Race({timeout, ready}).Finally([timeout, ready, shown]() mutable {
        // A ShowAd after a reset for tests has its own promise; this race is over then.
        if (!_showAdPromise || !(*_showAdPromise == shown))
            return;
        // The readiness promise itself is asked, not the race's winner, so an ad that is ready
        // counts even if the time-out has also passed. The losing wait is cancelled on the timer
        // in both cases.
        if (ready.IsResolved()) {
            App::promiseTimer.Cancel(timeout);
            Service().Show("", GamerId(), &AdsHelper::OnAdFinished);
            return;
        }
        App::promiseTimer.Cancel(ready);
        // The slot is emptied before the rejection, so a handler can call ShowAd again.
        _showAdPromise.reset();
        shown.Reject(std::runtime_error(ready.IsRejected() && !timeout.IsResolved() ? "the ad service failed while waiting for an ad" : "ad timed out"));
    }).Catch([](std::exception_ptr) {});
    return shown;
}

void AdsHelper::OnAdFinished(ShowResult result)
{
    if (!_showAdPromise)
        return;
    // Taking the promise out before settling it frees the slot, so a handler that starts the next
    // ad does not meet the "already running" exception.
    engine::Promise<ShowResult> shown = *std::exchange(_showAdPromise, std::nullopt);
    if (result == ShowResult::Failed)
        shown.Reject(std::runtime_error("the ad could not be displayed"));
    else
        shown.Resolve(result);
}

void AdsHelper::PlayRequestedAd()
{
    // ShowAd throws while an ad is running, so that case ends here; a service that is not
    // initialised still gets through and ends in the logged rejection.
    if (!IsSupported() || IsAdPlaying())
        return;
    ShowAd().Done([](ShowResult) {},
        [](const std::exception_ptr& error) {
            // An exception_ptr can be read only by rethrowing it; the second catch takes whatever
            // is not a std::exception.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                core::Debug::LogWarning(std::string("the ad the server asked for did not play: ") + e.what());
            } catch (...) {
                core::Debug::LogWarning("the ad the server asked for did not play");
            }
        });
}

void AdsHelper::ResetForTests()
{
    _showAdPromise.reset();
    GAME_ID.clear();
}

} // namespace vorlApp::store
