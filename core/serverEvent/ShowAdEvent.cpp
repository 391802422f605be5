#include "core/serverEvent/ShowAdEvent.h"

#include <utility>

#include "base/Debug.h"

namespace vorlApp::core::serverEvent {
namespace {

ShowAdEvent::AdPlayer& Player()
{
    static ShowAdEvent::AdPlayer player;
    return player;
}

} // namespace

ShowAdEvent::AdPlayer ShowAdEvent::SetAdPlayer(AdPlayer player)
{
    return std::exchange(Player(), std::move(player));
}

void ShowAdEvent::Fire()
{
    if (AdPlayer player = Player())
        player();
    else
        Debug::LogWarning("the server asked for an ad, but this client plays none");
}

} // namespace vorlApp::core::serverEvent
