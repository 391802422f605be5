/*
 * Keeps the process-wide install referrer receiver in a function-local static, created on first
 * use and replaceable through SetInstance().
 */
#include "engine/services/IInstallReferrerService.h"

namespace engine {
namespace {

std::shared_ptr<IInstallReferrerService>& Slot()
{
    static std::shared_ptr<IInstallReferrerService> service = std::make_shared<DesktopInstallReferrerService>();
    return service;
}

} // namespace

IInstallReferrerService& InstallReferrerServices::Instance()
{
    return *Slot();
}

std::shared_ptr<IInstallReferrerService> InstallReferrerServices::SetInstance(std::shared_ptr<IInstallReferrerService> service)
{
    // Copied before the swap, so the old receiver survives as long as the caller keeps it.
    auto previous = Slot();
    Slot() = service ? std::move(service) : std::make_shared<DesktopInstallReferrerService>();
    return previous;
}

} // namespace engine
