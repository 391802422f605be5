/*
 * Keeps the process-wide push service in a function-local static, created on first use and
 * replaceable through SetInstance().
 */
#include "engine/services/IPushService.h"

#include "engine/services/DesktopPushService.h"

namespace engine {
namespace {

std::shared_ptr<IPushService>& Slot()
{
    static std::shared_ptr<IPushService> service = std::make_shared<DesktopPushService>();
    return service;
}

} // namespace

IPushService& PushServices::Instance()
{
    // The reference does not keep the service alive; fetch it again after a SetInstance().
    return *Slot();
}

std::shared_ptr<IPushService> PushServices::SetInstance(std::shared_ptr<IPushService> service)
{
    auto previous = Slot();
    Slot() = service ? std::move(service) : std::make_shared<DesktopPushService>();
    return previous;
}

} // namespace engine
