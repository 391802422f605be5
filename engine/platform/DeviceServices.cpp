/*
 * Keeps the process-wide services in one mutex-guarded slot.
 */
#include "engine/platform/DeviceServices.h"

#include <mutex>

#include "engine/platform/DesktopDeviceServices.h"

namespace engine {
namespace {

struct InstanceSlot {
    std::mutex mutex;
    std::shared_ptr<IDeviceServices> services;
};

InstanceSlot& Slot()
{
    // Built on the first call, so use during static initialization does not depend on the order of
    // source files.
    static InstanceSlot slot;
    return slot;
}

} // namespace

IDeviceServices& DeviceServices::Instance()
{
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.services)
        slot.services = std::make_shared<DesktopDeviceServices>();
    // The reference carries no ownership: whoever swaps the services must keep the old ones alive
    // while it is in use.
    return *slot.services;
}

std::shared_ptr<IDeviceServices> DeviceServices::SetInstance(std::shared_ptr<IDeviceServices> services)
{
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    std::swap(slot.services, services);
    return services;
}

} // namespace engine
