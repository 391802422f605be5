/*
 * Calls the Register function of each folder in a fixed order, so that what they offer is in place
 * before the scene builders are registered.
 */
#include "app/Registration.h"

#include "battle/BattleRegistration.h"
#include "map/MapRegistration.h"
#include "progression/ProgressionRegistration.h"
#include "social/SocialRegistration.h"
#include "store/StoreRegistration.h"
#include "town/TownRegistration.h"
#include "ui/UiRegistration.h"

namespace vorlApp {

void RegisterFolders()
{
    scene::ui::Register();
    town::Register();
    map::Register();
    ::battle::Register();
    social::Register();
    progression::Register();
    store::Register();
}

} // namespace vorlApp
