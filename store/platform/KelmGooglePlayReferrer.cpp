/*
 * Turns the device's polled referrer receiver into a promise by racing its report against a
 * timeout.
 */
#include "store/platform/KelmGooglePlayReferrer.h"

#include "engine/services/IInstallReferrerService.h"

namespace vorlApp::store {

engine::Promise<std::string> KelmGooglePlayReferrer::GetReferrer(engine::PromiseTimer& timer)
{
    engine::IInstallReferrerService& receiver = engine::InstallReferrerServices::Instance();
    receiver.CreateInstance();
    engine::Promise<std::string> referrer;
    engine::Promise<void> received = timer.WaitUntil([](const engine::TimeData&) { return engine::InstallReferrerServices::Instance().Received(); });
    engine::Promise<void> timeout = timer.WaitFor(TIMEOUT);
    // Whichever wait ends first, both are cancelled so the loser does not stay on the timer. The
    // timer is captured by reference and must outlive the race, which can last TIMEOUT seconds.
    engine::Promise<void>::Race({received, timeout}).Finally([&timer, received, timeout, referrer]() mutable {
        timer.Cancel(received);
        timer.Cancel(timeout);
        referrer.Resolve(engine::InstallReferrerServices::Instance().Referrer().value_or(""));
    }).Catch([](std::exception_ptr) {});
    return referrer;
}

} // namespace vorlApp::store
