#include "store/StoreRegistration.h"

#include "core/serverEvent/ShowAdEvent.h"
#include "store/AdsHelper.h"

namespace vorlApp::store {

void Register()
{
    core::serverEvent::ShowAdEvent::AdPlayers().Install("store", &AdsHelper::PlayRequestedAd);
}

} // namespace vorlApp::store
