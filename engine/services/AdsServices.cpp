/*
 * Keeps one ads service for the whole process, a desktop one until another is set.
 */
#include "engine/services/IAdsService.h"

#include "engine/services/DesktopAdsService.h"

namespace engine {
namespace {

std::shared_ptr<IAdsService>& Slot()
{
    static std::shared_ptr<IAdsService> service = std::make_shared<DesktopAdsService>();
    return service;
}

} // namespace

IAdsService& AdsServices::Instance()
{
    return *Slot();
}

std::shared_ptr<IAdsService> AdsServices::SetInstance(std::shared_ptr<IAdsService> service)
{
    // Copied before the slot is overwritten, so the old service stays alive for the caller to
    // restore.
    auto previous = Slot();
    Slot() = service ? std::move(service) : std::make_shared<DesktopAdsService>();
    return previous;
}

} // namespace engine
