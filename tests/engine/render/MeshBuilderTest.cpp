#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector3;

// Every builder's shape is convex and centred on the origin (the plane lies in it): each triangle
// must turn its front (clockwise corners, Cross(b - a, c - a)) outwards, agree with its vertices'
// normals, and the bounds must be the asked size.
TEST(MeshBuilder, ShapesFaceOutwardsWithTheirNormalsAndHaveTheirSize)
{
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Mesh>()> build;
        Vector3 size;
    } cases[] = {
        {"box", [] { return MeshBuilder::Box({2, 3, 4}); }, {2, 3, 4}},
        {"roof", [] { return MeshBuilder::Roof({2, 1, 3}); }, {2, 1, 3}},
        {"plane", [] { return MeshBuilder::Plane({4, 6}, 3, 2); }, {4, 0, 6}},
        {"quad", [] { return MeshBuilder::Quad({2, 1}); }, {2, 1, 0}},
        {"cylinder", [] { return MeshBuilder::Cylinder(1, 2, 12); }, {2, 2, 2}},
        {"cone", [] { return MeshBuilder::Cone(1, 2, 12); }, {2, 2, 2}},
        {"sphere", [] { return MeshBuilder::Sphere(1, 12, 6); }, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = c.build();
        const auto& v = mesh->Vertices();
        const auto& n = mesh->Normals();
        ASSERT_EQ(n.size(), v.size());
        ASSERT_EQ(mesh->Uv().size(), v.size());
        const Vector3 size = mesh->GetBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f);
        const auto& triangles = mesh->Triangles();
        ASSERT_FALSE(triangles.empty());
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(triangles[i]);
            const auto b = static_cast<std::size_t>(triangles[i + 1]);
            const auto t = static_cast<std::size_t>(triangles[i + 2]);
            const Vector3 face = Vector3::Cross(v[b] - v[a], v[t] - v[a]);
            ASSERT_GT(face.SqrMagnitude(), 0) << "triangle " << i / 3 << " is degenerate";
            const Vector3 centre = (v[a] + v[b] + v[t]) / 3;
            // Flat shapes face a fixed side; solid ones away from their centre.
            if (c.name == "plane")
                EXPECT_GT(face.y, 0);
            else if (c.name == "quad")
                EXPECT_LT(face.z, 0);
            else
                EXPECT_GT(Vector3::Dot(face, centre), 0) << "triangle " << i / 3;
            for (std::size_t corner : {a, b, t})
                EXPECT_GT(Vector3::Dot(face.Normalized(), n[corner]), 0.2f) << "triangle " << i / 3;
        }
    }
}

} // namespace
