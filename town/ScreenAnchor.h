#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <cstdint>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace scene::ui {
class HeadUpDisplayController;
} // namespace scene::ui

namespace vorlApp::town {

// Keeps an element of a screen-space canvas over a point of the 3D scene as a camera sees it: the
// town's labels stay sharp and of one size at any zoom, where text drawn into the scene would blur
// and shrink. The element's content shows only while the camera would draw the point: the point's
// object active, on a layer the camera draws, and in front of the camera; and, with a clearance,
// while no control of the HUD covers the clearance around the element. What it computes is kept
// while nothing it follows changed: the point's and the camera's placements, the camera's view,
// the screen's size, the element's own placement and the HUD's controls.
class ScreenAnchor : public engine::Component {
public:
    engine::Transform* target = nullptr;
    engine::Camera* camera = nullptr;
    // Shown and hidden with the point.
    engine::GameObject* content = nullptr;
    // Added to the point's screen position, in screen pixels.
    engine::Vector2 offset;
    // Above zero: the point is the middle of a disc of this radius lying flat (in the point's own
    // scale), and the element is placed from the disc's edge on the screen rather than from its
    // middle: from its lowest or highest point, in line with the middle, or from its leftmost or
    // rightmost point, level with the middle. So it clears the disc however near the camera is.
    enum class DiscEdge { Bottom, Top, Left, Right };
    float discRadius = 0;
    DiscEdge discEdge = DiscEdge::Bottom;
    // The size of the area centred on the element that a HUD control must not cover, in screen
    // pixels; zero: the HUD is not asked.
    engine::Vector2 clearance;

    // Places the element now; the frame does it after every update.
    void Place();

protected:
    void LateUpdate() override { Place(); }

private:
    // The point as the camera sees it, and what it was computed from.
    struct SeenPoint {
        const engine::Transform* target = nullptr;
        const engine::Camera* camera = nullptr;
        float fieldOfView = 0;
        engine::Rect viewport;
        int screenWidth = 0;
        int screenHeight = 0;
        // The stamp (engine::ChangeStamps) it was computed at; 0: never.
        std::uint64_t at = 0;
        engine::Vector3 screen;
    };
    // The element placed at a screen point, and the HUD's answer for the clearance around one.
    struct Placed {
        engine::Vector2 at;
        std::uint64_t stamp = 0;
    };
    struct HudAnswer {
        const scene::ui::HeadUpDisplayController* hud = nullptr;
        std::uint64_t version = 0;
        engine::Vector2 at;
        engine::Vector2 clearance;
        bool under = false;
    };

    bool TargetVisible() const;
    engine::Vector3 ScreenPoint();
    // The middle of the disc as the camera sees it, moved to the edge its element is placed at.
    engine::Vector3 DiscEdgePoint() const;
    void MoveTo(engine::Vector2 at);
    bool UnderTheHud(engine::Vector2 at);

    SeenPoint _seen;
    Placed _placed;
    HudAnswer _hudAnswer;
};

} // namespace vorlApp::town
