#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace vorlApp::town {

// Keeps an element of a screen-space canvas over a point of the 3D scene as a camera sees it: the
// town's labels stay sharp and of one size at any zoom, where text drawn into the scene would blur
// and shrink. The element's content shows only while the camera would draw the point: the point's
// object active, on a layer the camera draws, and in front of the camera; and, with a clearance,
// while no control of the HUD covers the clearance around the element.
class ScreenAnchor : public engine::Component {
public:
    engine::Transform* target = nullptr;
    engine::Camera* camera = nullptr;
    // Shown and hidden with the point.
    engine::GameObject* content = nullptr;
    // Added to the point's screen position, in screen pixels.
    engine::Vector2 offset;
    // The size of the area centred on the element that a HUD control must not cover, in screen
    // pixels; zero: the HUD is not asked.
    engine::Vector2 clearance;

    // Places the element now; the frame does it after every update.
    void Place();

protected:
    void LateUpdate() override { Place(); }

private:
    bool TargetVisible() const;
    bool UnderTheHud(engine::Vector2 at) const;
};

} // namespace vorlApp::town
