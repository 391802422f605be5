#pragma once

#include <utility>

#include "engine/scene/GameObject.h"
#include "ui/views/ACameraController.h"

namespace scene {

// Builds a view's camera rig under parent: an object named name carrying the camera controller
// T, with the camera ("Camera": tagged as the main camera, taps reach the 3D objects it shows
// through its physics raycaster) and the screen fader ("ScreenFader": an inactive full-screen
// canvas drawn over the 3D world and under the UI, with its black image "Background") below it.
// The controller's camera and screenFader are wired; the camera's pose is the view's to set.
template<class T, class... Args>
T& BuildCameraRig(engine::GameObject& parent, std::string name, Args&&... args)
{
    auto& rig = engine::GameObject::Create(std::move(name), &parent);
    T& controller = rig.AddComponent<T>(std::forward<Args>(args)...);
    AddCameraParts(controller);
    return controller;
}

// The camera and the screen fader of a rig, below the controller's object.
void AddCameraParts(ACameraController& controller);

// The fader canvas's sorting order: over the 3D world, under every canvas of the UI.
inline constexpr int SCREEN_FADER_SORTING_ORDER = -100;

} // namespace scene
