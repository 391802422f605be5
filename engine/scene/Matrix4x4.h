#pragma once

#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/Vector4.h"

namespace engine {

// A 4x4 matrix for column vectors: m[row][column], points transform as M * (x, y, z, 1).
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Zero();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Scale first, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& b) const;
    Vector4 operator*(Vector4 v) const;
    bool operator==(const Matrix4x4& b) const;

    // Full projective transform: divides by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform: ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only, no translation.
    Vector3 MultiplyVector(Vector3 v) const;

    Matrix4x4 Transpose() const;
    float Determinant() const;
    // The zero matrix for a singular matrix.
    Matrix4x4 Inverse() const;
    Vector4 GetColumn(int i) const { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }
    Vector4 GetRow(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
};

} // namespace engine
