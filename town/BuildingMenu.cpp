#include "town/BuildingMenu.h"

#include "engine/platform/Log.h"
#include "town/TownUi.h"

namespace vorlApp::town {

void BuildingMenu::Show(const std::string& buildingType)
{
    TownUi::HideWindow(CloseSound::IfOpen);
    engine::Log::Info("town: building menu of \"" + buildingType + "\"");
    Opened.Emit(buildingType);
}

} // namespace vorlApp::town
