#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class BuildingUpgradePage;

// The page "buildingUpgrade", hidden, under the window's content object.
BuildingUpgradePage& BuildBuildingUpgradePage(engine::GameObject& content);

} // namespace vorlApp::town
