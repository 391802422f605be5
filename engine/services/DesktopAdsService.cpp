/*
 * Plays out a scripted ad without showing anything: the outcome is fixed when Show is called, then
 * handed over directly or through the queue.
 */
#include "engine/services/DesktopAdsService.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/platform/Log.h"

namespace engine {

DesktopAdsService::DesktopAdsService() : DesktopAdsService(Script{}) {}

DesktopAdsService::DesktopAdsService(Script script, MainThreadQueue* queue) : _script(script), _queue(queue) {}

bool DesktopAdsService::IsReady(const std::string&) const
{
    return _script.supported;
}

void DesktopAdsService::Show(const std::string&, const std::string&, ShowHandler onFinished)
{
    ShowResult outcome = _script.supported ? _script.outcome : ShowResult::Failed;
    Log::Info("ads: a pretend ad plays on this desktop");
    // Captures the outcome by value and not the service, so a queued delivery does not depend on
    // the service still existing.
    auto deliver = [onFinished = std::move(onFinished), outcome] {
        if (onFinished)
            onFinished(outcome);
    };
    if (_queue)
        _queue->Post(std::move(deliver));
    else
        deliver();
}

} // namespace engine
