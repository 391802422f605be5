/*
 * Logs that no registration id will come and drops the handler uncalled.
 */
#include "engine/services/DesktopPushService.h"

#include "engine/platform/Log.h"

namespace engine {

void DesktopPushService::Init(RegistrationHandler)
{
    Log::Info("push: no provider on this desktop; no registration id will come");
}

} // namespace engine
