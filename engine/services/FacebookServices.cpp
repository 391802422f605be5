/*
 * Keeps the process-wide Facebook client in a function-local static, created on first use, which
 * Instance() dereferences and SetInstance() swaps.
 */
#include "engine/services/IFacebookService.h"

#include "engine/services/DesktopFacebookService.h"

namespace engine {
namespace {

std::shared_ptr<IFacebookService>& Slot()
{
    static std::shared_ptr<IFacebookService> service = std::make_shared<DesktopFacebookService>();
    return service;
}

} // namespace

IFacebookService& FacebookServices::Instance()
{
    return *Slot();
}

std::shared_ptr<IFacebookService> FacebookServices::SetInstance(std::shared_ptr<IFacebookService> service)
{
    auto previous = Slot();
    // Null installs a fresh desktop client, so the slot is never empty for Instance().
    Slot() = service ? std::move(service) : std::make_shared<DesktopFacebookService>();
    return previous;
}

} // namespace engine
