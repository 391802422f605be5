#pragma once

#include "engine/render/DrawSource.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Ray.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class WorldGeometry;

// What a camera puts into its viewport before its triangles: its background colour, or nothing (a
// camera drawn over another one's picture).
enum class CameraClear { SolidColor, Nothing };

// A perspective camera at its object's position, looking along its forward axis (+z) with its up
// axis up. While enabled it draws, in the world pass of every frame, the renderers whose layers
// its culling mask holds: lit, clipped to its view and sorted far to near. Cameras draw in the
// order of their depth, the highest last (on top). Its object's scale plays no part.
//
// Screen points are pixels from the bottom-left corner of the frame (engine::Screen); viewport
// points are fractions of the camera's viewport rectangle, (0, 0) its bottom-left corner. The z of
// a screen or viewport point is the distance in front of the camera along its forward axis.
class Camera final : public Component, public IDrawSource {
public:
    static constexpr std::string_view MAIN_CAMERA_TAG = "MainCamera";

    Camera();
    ~Camera() override;

    // The vertical field of view in degrees, kept within [0.01, 179].
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // The narrowest shape (width over height) whose sides the camera keeps in view: in a narrower
    // viewport it sees more above and below rather than less at the sides, as if its field of
    // view were wider. 0, the default: the field of view holds at every shape.
    float KeptAspect() const { return _keptAspect; }
    void SetKeptAspect(float aspect) { _keptAspect = aspect; }
    // The tangent of half the vertical angle seen in a viewport of that shape.
    float TanHalfHeight(float aspect) const;
    float NearClipPlane() const { return _near; }
    // Kept above 0.
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    CameraClear ClearFlags() const { return _clear; }
    void SetClearFlags(CameraClear clear) { _clear = clear; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    // The part of the frame the camera draws into, in fractions of the frame; (0, 0, 1, 1) by default.
    Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Rect rect) { _viewport = rect; }

    // The viewport in screen pixels, and its width over its height.
    Rect PixelRect() const;
    float Aspect() const;

    // From world space to the camera's own: x right, y up, z forward.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    // From camera space to clip space: x and y to [-w, w], z from the near plane (-w) to the far
    // plane (w), w = the distance in front of the camera.
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the point on the near plane under the screen or viewport point, away from the camera.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    // The first enabled camera tagged MAIN_CAMERA_TAG, or null.
    static Camera* Main();
    // The enabled cameras, lowest depth first.
    static std::vector<Camera*> AllCameras();

    DrawPass Pass() const override { return DrawPass::World; }
    int DrawOrder() const override { return _depth; }
    void Draw(DrawList& list, int width, int height) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Rect PixelRectFor(float width, float height) const;

    float _fieldOfView = 60;
    float _keptAspect = 0;
    float _near = 0.3f;
    float _far = 1000;
    int _depth = 0;
    std::uint32_t _cullingMask = LayerMask::EVERYTHING;
    CameraClear _clear = CameraClear::SolidColor;
    Color _background{0.19f, 0.30f, 0.47f, 1};
    Rect _viewport{0, 0, 1, 1};
    std::unique_ptr<WorldGeometry> _geometry;
};

} // namespace engine
