#pragma once

#include "support/PageFixture.h"

#include "core/UserInterface.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/MapController.h"
#include "map/MapRegistration.h"
#include "map/MapViewBuilder.h"
#include "map/RegionController.h"
#include "models/All.h"
#include "town/BattleLocationTowns.h"
#include "town/TownCameraController.h"
#include "town/TownController.h"
#include "town/TownViewBuilder.h"
#include "ui/Dialog.h"
#include "ui/GameController.h"
#include "ui/GameUi.h"
#include "ui/Window.h"
#include "ui/views/IBattleController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maptest {

using engine::GameObject;
using vorlApp::map::MapController;
using vorlApp::map::RegionController;
using vorlApp::models::Models;

// Records the battles asked to be watched.
class Battles final : public engine::Component, public scene::IBattleController {
public:
    bool IsActive() const override { return false; }
    void ShowBattlePlay(int battleID) override { watched.push_back(battleID); }

    std::vector<int> watched;
};

// The fixture world (the player liberates region 5) with the UI root holding the map's pages, the
// request road over the in-memory socket, and a scene root with the town, the map and the battle
// locations, whose battles are recorded. The town is on screen until ShowMap.
class MapPageTest : public worldtest::PageTest {
protected:
    MapPageTest()
        : PageTest([] {
              InstallGameUi();
              vorlApp::map::Register();
          })
    {
        Models::Apply({.all = worldtest::Decode<vorlApp::models::All>(worldtest::ReadFixture("all"))}, Models::ApplyOrder::Answer);
        auto& object = GameObject::Create("GameController");
        object.SetActive(false);
        root = &object.AddComponent<scene::GameController>();
        vorlApp::town::TownController& townView = vorlApp::town::BuildTownView(object);
        map = &vorlApp::map::BuildMapView(object);
        vorlApp::town::BattleLocationTowns locations = vorlApp::town::BuildBattleLocationTowns(object);
        root->town = &townView;
        root->map = map;
        root->npc = &locations.npc;
        root->challenge = &locations.challenge;
        root->groupWar = &locations.groupWar;
        root->transport = &locations.transport;
        root->outpost = &locations.outpost;
        root->halloween = &locations.halloween;
        battles = &object.AddComponent<Battles>();
        root->battle = battles;
        root->views = {&townView, map, &locations.npc, &locations.challenge, &locations.groupWar, &locations.transport,
                       &locations.outpost, &locations.halloween};
        object.SetActive(true);
        // The town's opening flight is over, so that no later user model plays it (and hides the UI).
        townView.cameraController->OnIntroEnd();
        Frames(2);
    }

    // The game's UI for the core, so that the timers tick.
    static void InstallGameUi() { vorlApp::core::UserInterface::Registry().Install("test", std::make_shared<scene::ui::GameUi>()); }

    void ShowMap()
    {
        root->ToggleMap();
        Frames(3);
    }

    RegionController& Region(int number) const { return *map->regions.at(static_cast<std::size_t>(number - 1)).Get(); }
    GameObject& MeshOf(int number) const;
    GameObject& SectorOf(int number, int index) const;

    void Tap(GameObject* hit)
    {
        map->ProcessTouch(hit);
        Frames(12);
    }

    std::string Top() const { return root->StateHistory().back()->ToString(); }
    static std::string Shown()
    {
        scene::ui::Page* page = Current();
        return page && scene::ui::Window::IsVisible() ? page->GetGameObject().Tag() : "(none)";
    }
    static std::string DialogTitle()
    {
        auto content = scene::ui::Dialog::Visible();
        return content ? content->title : "(none)";
    }
    static std::string DialogText()
    {
        auto content = scene::ui::Dialog::Visible();
        return content ? content->message : "(none)";
    }

    // Later snapshots for an answer's body, the version raised past the hub's.
    engine::Json MapModel(const Edit& edit)
    {
        engine::Json json = Edited("map", edit);
        json["version"] = Models::map()->version + 1;
        return json;
    }
    engine::Json WaresModel(const Edit& edit)
    {
        engine::Json json = Edited("wares", edit);
        json["version"] = Models::wares()->version + 1;
        return json;
    }
    // The fixture world with its edits, and the global model.
    void World(const Edit& user = {}, const Edit& town = {}, const Edit& wares = {}, const Edit& map = {})
    {
        ApplyWorld(user, town, wares, map);
        Models::Apply({.all = worldtest::Decode<vorlApp::models::All>(worldtest::ReadFixture("all"))}, Models::ApplyOrder::Answer);
        Frames(1);
    }

    scene::GameController* root = nullptr;
    MapController* map = nullptr;
    Battles* battles = nullptr;
};

} // namespace maptest
