/*
 * Builds and applies 4x4 transforms for column vectors, so in a product the right-hand matrix acts
 * first. A default-constructed matrix is the identity, and the builders rely on that by writing
 * just the elements that differ from it. Determinant and Inverse share one cofactor computation,
 * done in double and narrowed to float at the end.
 */
#include "engine/scene/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Zero()
{
    Matrix4x4 r;
    for (auto& row : r.m)
        for (float& v : row)
            v = 0;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t)
{
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q)
{
    // The formulas below give a pure rotation for a unit quaternion only; another length would mix
    // scaling or skew into the matrix.
    q = q.Normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // A 90 degree turn about z has z = w = 0.7071, so zz = wz = 0.5: m[0][0] becomes 0, m[0][1] -1
    // and m[1][0] 1, which takes the x axis to the y axis.
    r.m[0][0] = 1 - 2 * (yy + zz);
    r.m[0][1] = 2 * (xy - wz);
    r.m[0][2] = 2 * (xz + wy);
    r.m[1][0] = 2 * (xy + wz);
    r.m[1][1] = 1 - 2 * (xx + zz);
    r.m[1][2] = 2 * (yz - wx);
    r.m[2][0] = 2 * (xz - wy);
    r.m[2][1] = 2 * (yz + wx);
    r.m[2][2] = 1 - 2 * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s)
{
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale)
{
    // Equals Translate * Rotate * Scale without the two full products. Multiplying by a scale on
    // the right scales the columns, so column 0 takes scale.x, column 1 scale.y and column 2
    // scale.z. The translation goes in afterwards and is neither rotated nor scaled.
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= scale.x;
        r.m[row][1] *= scale.y;
        r.m[row][2] *= scale.z;
    }
    r.m[0][3] = translation.x;
    r.m[1][3] = translation.y;
    r.m[2][3] = translation.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const
{
    // The loop accumulates into r, so it has to start from zero and not from the default identity.
    // Writing to a separate matrix also keeps m and b intact when both are the same object.
    Matrix4x4 r = Zero();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r.m[i][j] += m[i][k] * b.m[k][j];
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const
{
    auto row = [&](int i) { return m[i][0] * v.x + m[i][1] * v.y + m[i][2] * v.z + m[i][3] * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

bool Matrix4x4::operator==(const Matrix4x4& b) const
{
    // Exact comparison with no tolerance: matrices that reach the same transform by different
    // arithmetic may differ, and a NaN element makes a matrix unequal even to itself.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m[i][j] != b.m[i][j])
                return false;
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    Vector4 r = *this * Vector4(p, 1);
    // With w = 0 the point lies at infinity and there is nothing to divide by, so the undivided x,
    // y, z come back.
    return r.w != 0 ? r.XYZ() / r.w : r.XYZ();
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const
{
    // Gives the same result as MultiplyPoint when the bottom row is (0, 0, 0, 1), as TRS leaves
    // it, and saves the fourth row and the division.
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Transpose() const
{
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

namespace {

// The 16 cofactors of a 4x4 matrix, computed in double; inv = adjugate, det from row 0.
struct Adjugate {
    // Row-major and already transposed from cofactor order, so inv[i] / det is the inverse's
    // element at row i / 4, column i % 4.
    double inv[16];
    double det;
};

Adjugate ComputeAdjugate(const float (&mat)[4][4])
{
    // Flattened row by row: a[4 * row + column], so a[6] is mat[1][2]. The sums below subtract
    // products of similar size, where double loses far less than float.
    double a[16];
    for (int i = 0; i < 16; ++i)
        a[i] = mat[i / 4][i % 4];
    Adjugate r {};
    double* inv = r.inv;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expansion along row 0. Its cofactors sit in column 0 of the transposed layout, hence the
    // indices 0, 4, 8 and 12.
    r.det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return r;
}

} // namespace

float Matrix4x4::Determinant() const
{
    return float(ComputeAdjugate(m).det);
}

Matrix4x4 Matrix4x4::Inverse() const
{
    Adjugate adj = ComputeAdjugate(m);
    // The limit is absolute, not relative to the size of the elements: a uniform scale of 0.001
    // has determinant 1e-9 and is inverted, while one of 1e-7 has 1e-21 and counts as singular.
    if (std::fabs(adj.det) < 1e-20)
        return Zero();
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i)
        r.m[i / 4][i % 4] = float(adj.inv[i] / adj.det);
    return r;
}

} // namespace engine
