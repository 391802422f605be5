/*
 * Gives rendering tests a running engine with a small screen, plus one-call builders for cameras
 * and single-colour meshes. The fixture starts the runtime and sets the screen size before the
 * test body; the builders then create objects in the runtime's scene and return references, which
 * are good for as long as those objects live. Layer names are static state, so they are reset when
 * the test ends.
 */
#pragma once

#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Runtime.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace rendertest {

// A runtime on a manual clock with a small frame, for scenes of cameras, meshes and colliders.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() : runtime(std::make_unique<engine::ManualClock>()) { engine::Screen::SetSize(WIDTH, HEIGHT); }
    ~WorldTest() override { engine::LayerMask::ResetNames(); }

    static constexpr int WIDTH = 80;
    static constexpr int HEIGHT = 60;

    // A camera at position looking along +z turned by eulerDegrees.
    engine::Camera& MakeCamera(engine::Vector3 position = {0, 0, 0}, engine::Vector3 eulerDegrees = {}, float fieldOfView = 60)
    {
        auto& object = engine::GameObject::Create("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(eulerDegrees);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetFieldOfView(fieldOfView);
        // Black makes an untouched pixel easy to tell from the coloured meshes in the tests.
        camera.SetBackgroundColor(engine::Color::BLACK);
        return camera;
    }

    // An unlit mesh object of one colour (lit when asked).
    engine::GameObject& MakeMesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh, engine::Vector3 position,
                                 engine::Color color, engine::Shading shading = engine::Shading::Unlit)
    {
        auto& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::MeshFilter>(std::move(mesh));
        // A new material for each object, so a test can change one mesh's shared material without
        // touching the others.
        auto material = std::make_shared<engine::Material>(name, color);
        material->SetShading(shading);
        object.AddComponent<engine::MeshRenderer>(material);
        return object;
    }

    // Declared before the runtime, so it exists before the runtime starts and is destroyed after
    // it, and can catch what is logged at both ends.
    testing_support::CapturedLog log;
    engine::Runtime runtime;
};

} // namespace rendertest
