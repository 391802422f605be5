#include "app/Registration.h"

#include "battle/BattleRegistration.h"
#include "store/StoreRegistration.h"
#include "town/TownRegistration.h"
#include "ui/UiRegistration.h"

namespace vorlApp {

void RegisterFolders()
{
    scene::ui::Register();
    town::Register();
    ::battle::Register();
    store::Register();
}

} // namespace vorlApp
