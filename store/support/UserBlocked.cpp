/*
 * Opens the external site "support" if there is an App, and quits the application in either case.
 */
#include "store/support/UserBlocked.h"

#include "core/App.h"
#include "engine/platform/DeviceServices.h"

namespace vorlApp::store {

void UserBlocked::OnSupportClick()
{
    if (App* app = App::instance())
        app->OpenExternalSite("support");
    engine::DeviceServices::Instance().Quit();
}

} // namespace vorlApp::store
