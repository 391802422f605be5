#pragma once

#include "engine/render/ClipPolygon.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/scene/Color.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Rect.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Material;
class Mesh;
class ShaderProperties;

// One camera's triangles of one frame: renderers hand their meshes to AddMesh, which lights them
// per vertex, drops back faces (for materials that cull them) and meshes outside the view, clips
// the rest to the view (near and far planes included) and projects them into the camera's
// viewport; Emit then adds them to the frame far to near. Texture coordinates outside [0, 1]
// repeat: such triangles are cut where the picture repeats, since the drawers clamp.
class WorldGeometry {
public:
    // Starts a frame of width x height pixels for the camera, forgetting the last one's triangles.
    void Begin(const Camera& camera, int frameWidth, int frameHeight);
    const Camera& GetCamera() const { return *_camera; }

    // The sub-mesh placed by localToWorld, with the material's colour and picture, or those of
    // overrides where it sets them, the colour multiplied by tint.
    void AddMesh(const Mesh& mesh, int subMesh, const Matrix4x4& localToWorld, const Material& material,
                 const ShaderProperties& overrides, Color tint = Color::WHITE);
    std::size_t TriangleCount() const { return _triangles.size(); }
    void Emit(DrawList& list);

    // More cells than this in one triangle and its texture coordinates are clamped instead.
    static constexpr int MAX_REPEAT_CELLS = 256;
    // How far beyond the viewport's edges triangles are kept, in pixels.
    static constexpr float GUARD_PIXELS = 2;

private:
    struct ShadingLight {
        LightType type;
        // The direction towards a directional light, or a point light's position.
        Vector3 vector;
        Color color;
        float range;
    };
    struct Triangle {
        float depth;
        int texture;
        std::array<DrawVertex, 3> corners;
    };

    Color Shade(Vector3 position, Vector3 normal, Color base) const;
    bool OutsideView(const Mesh& mesh, const Matrix4x4& localToView) const;
    void AddClipped(ClipPolygon polygon, int texture);
    void AddProjected(const ClipPolygon& polygon, float depth, int texture);
    int TextureIndex(const std::shared_ptr<const Bitmap>& texture);

    const Camera* _camera = nullptr;
    Matrix4x4 _worldToView;
    Rect _viewport;
    float _frameHeight = 0;
    float _near = 0;
    float _far = 0;
    float _tanX = 1;
    float _tanY = 1;
    float _clipTanX = 1;
    float _clipTanY = 1;
    Color _ambient;
    std::vector<ShadingLight> _lights;
    std::vector<std::shared_ptr<const Bitmap>> _textures;
    std::vector<Triangle> _triangles;
    std::vector<std::pair<float, std::size_t>> _order;
    std::vector<ClipVertex> _corners;
    std::vector<DrawVertex> _run;
    std::vector<int> _runIndices;
};

} // namespace engine
