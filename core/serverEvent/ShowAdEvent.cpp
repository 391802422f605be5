/*
 * Passes the server's request for an ad to whichever player has been installed, or logs a warning.
 */
#include "core/serverEvent/ShowAdEvent.h"

#include "base/Debug.h"

namespace vorlApp::core::serverEvent {

engine::Registry<ShowAdEvent::AdPlayer>& ShowAdEvent::AdPlayers()
{
    // Built on the first call, so installing a player does not depend on static initialisation
    // order.
    static engine::Registry<AdPlayer> registry{"ad player"};
    return registry;
}

void ShowAdEvent::Fire()
{
    const AdPlayer* player = AdPlayers().Installed();
    // The second test catches an empty std::function, whose call would throw.
    if (player && *player)
        (*player)();
    else
        Debug::LogWarning("the server asked for an ad, but this client plays none");
}

} // namespace vorlApp::core::serverEvent
