/*
 * Keeps the process-wide Play Games client in a function-local static, created on first use and
 * shared by Instance() and SetInstance().
 */
#include "engine/services/IPlayGamesService.h"

#include "engine/services/DesktopPlayGamesService.h"

namespace engine {
namespace {

std::shared_ptr<IPlayGamesService>& Slot()
{
    static std::shared_ptr<IPlayGamesService> service = std::make_shared<DesktopPlayGamesService>();
    return service;
}

} // namespace

IPlayGamesService& PlayGamesServices::Instance()
{
    return *Slot();
}

std::shared_ptr<IPlayGamesService> PlayGamesServices::SetInstance(std::shared_ptr<IPlayGamesService> service)
{
    auto previous = Slot();
    // Null brings back a desktop client, a new one rather than the one first created.
    Slot() = service ? std::move(service) : std::make_shared<DesktopPlayGamesService>();
    return previous;
}

} // namespace engine
