#pragma once

#include "support/WorldFixture.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "map/MapCameraController.h"
#include "map/MapController.h"
#include "map/MapViewBuilder.h"
#include "map/RegionController.h"
#include "models/All.h"

#include <gtest/gtest.h>

#include <string>

namespace maptest {

using engine::GameObject;
using vorlApp::models::Models;
using vorlApp::map::MapController;
using vorlApp::map::RegionController;

// The map view as the scene root builds it, initialised and shown over the fixture world (the
// player liberates region 5), without a scene root or UI.
class MapTest : public worldtest::WorldTest {
protected:
    MapTest()
    {
        ApplyWorld();
        Models::Apply({.all = worldtest::Decode<vorlApp::models::All>(worldtest::ReadFixture("all"))}, Models::ApplyOrder::Answer);
        auto& root = GameObject::Create("Root");
        map = &vorlApp::map::BuildMapView(root);
        map->Init();
        map->SetActive(true);
        Frames(1);
        camera = map->camera.Get();
    }

    RegionController& Region(int number) const { return *map->regions.at(static_cast<std::size_t>(number - 1)).Get(); }

    // What a tap at the ground point hits first.
    GameObject* HitAt(engine::Vector3 ground) const
    {
        engine::Camera& view = *camera->camera.Get();
        const engine::Vector3 screen = view.WorldToScreenPoint(ground);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(view.ScreenPointToRay({screen.x, screen.y}), hit, 100))
            return nullptr;
        return hit.GetGameObject();
    }

    MapController* map = nullptr;
    vorlApp::map::MapCameraController* camera = nullptr;
};

} // namespace maptest
