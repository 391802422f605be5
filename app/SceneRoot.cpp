/*
 * Assembles the game scene on one root object. The object is created inactive, gets its controller
 * and views, has the controller's pointers filled in, and is activated last, so that nothing on it
 * wakes half wired. The battle builder runs after the town view and the locations because it takes
 * both as arguments.
 */
#include "app/SceneRoot.h"

#include "base/Debug.h"
#include "engine/scene/GameObject.h"
#include "map/MapController.h"
#include "map/MapViewBuilder.h"
#include "town/BattleLocationTowns.h"
#include "town/TownController.h"
#include "town/TownViewBuilder.h"
#include "town/battle/BattleControllerRegistry.h"
#include "ui/views/IBattleController.h"
#include "ui/GameController.h"

namespace vorlApp {

scene::GameController& BuildSceneRoot(const App::Settings& settings)
{
    auto& object = engine::GameObject::Create("GameController");
    // Wired before it wakes, wherever it is built.
    object.SetActive(false);
    auto& root = object.AddComponent<scene::GameController>();
    // After the loading screen an App already exists and is kept across loads; a second one must
    // not be added.
    if (!App::instance())
        object.AddComponent<App>(settings);

    town::TownController& townView = town::BuildTownView(object);
    map::MapController& mapView = map::BuildMapView(object);
    town::BattleLocationTowns locations = town::BuildBattleLocationTowns(object);

    root.town = &townView;
    root.map = &mapView;
    root.npc = &locations.npc;
    root.challenge = &locations.challenge;
    root.groupWar = &locations.groupWar;
    root.transport = &locations.transport;
    root.outpost = &locations.outpost;
    root.halloween = &locations.halloween;
    // Both the pointer and the builder it points to are tested, since either can be empty; the
    // scene is then still built, with root.battle left untouched.
    if (const town::BattleControllerBuilder* battles = town::BattleControllerRegistry().Installed(); battles && *battles)
        root.battle = &(*battles)(object, townView, locations);
    else
        core::Debug::LogWarning("the scene has no battle controller: no battle can be shown");
    root.views = {&townView,         &mapView,         &locations.npc,    &locations.challenge,
                  &locations.groupWar, &locations.transport, &locations.outpost, &locations.halloween};

    object.SetActive(true);
    return root;
}

} // namespace vorlApp
