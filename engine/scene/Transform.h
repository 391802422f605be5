#pragma once

#include "engine/scene/ChangeStamps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Placement of a GameObject relative to its parent (local) and in the world. Every object has
// exactly one, created with it; the hierarchy itself is the GameObject's, and the operations here
// that change it act on the object.
class Transform : public Component {
public:
    Transform();

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { Assign(_localPosition, position); }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { Assign(_localRotation, rotation.Normalized()); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { Assign(_localScale, scale); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { Assign(_localRotation, Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, exact without rotation and approximate under rotated non-uniform parents.
    Vector3 LossyScale() const;
    Vector3 Forward() const { return Rotation() * Vector3::FORWARD; }
    Vector3 Right() const { return Rotation() * Vector3::RIGHT; }
    Vector3 Up() const { return Rotation() * Vector3::UP; }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldToLocalMatrix().MultiplyPoint3x4(point); }
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale.
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(Vector3 vector) const { return WorldToLocalMatrix().MultiplyVector(vector); }

    Transform* Parent() const;
    // Moves the object under parent (null: a root of its scene) as its last child. With
    // worldPositionStays the world placement is kept, otherwise the local one. Parenting under
    // itself or a descendant throws std::invalid_argument. Activation follows the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root() const;
    std::size_t ChildCount() const;
    // Throws std::out_of_range.
    Transform& GetChild(std::size_t index) const;
    // Among its parent's children, or among the roots of its scene.
    std::size_t GetSiblingIndex() const;
    // Clamped to the last place.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of names relative to this ("Panel/Label"), inactive ones included;
    // at each step the first child of that name that leads to a match.
    Transform* Find(std::string_view path) const;
    // True for itself and for any descendant of ancestor.
    bool IsChildOf(const Transform& ancestor) const;

    // The stamp (ChangeStamps) of the last change of its local placement, of its parent, or of
    // what its components give the layout; and the latest such stamp of its subtree.
    std::uint64_t ChangedAt() const { return _changedAt; }
    std::uint64_t SubtreeChangedAt() const { return _subtreeChangedAt; }
    // Whether it or an ancestor changed after the stamp: what its world placement follows.
    bool ChangedSince(std::uint64_t stamp) const;
    // Stamps a change of its own; components call it when something the layout reads of them
    // changed (a text, a size asked for).
    void MarkChanged();

protected:
    // After the object moved under another parent (worldPositionStays as the move had it), and
    // after this transform replaced a plain one (as a move that keeps the local placement).
    virtual void OnTransformParentChanged(bool /*worldPositionStays*/) {}

private:
    friend class GameObject;

    // The value is stored even when it compares equal (-0 over 0), as before; only a different one is a change.
    template<class T>
    void Assign(T& field, T value)
    {
        const bool changed = !(field == value);
        field = value;
        if (changed)
            MarkChanged();
    }

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::ONE;
    std::uint64_t _changedAt = ChangeStamps::Now();
    std::uint64_t _subtreeChangedAt = ChangeStamps::Now();

    // The world placement as last computed, with the stamp it was computed at (0: not yet). Most
    // objects stand still while the frames run, and walking the hierarchy's matrices for each
    // question of a walker or a label cost most of an idle frame; a kept value holds until the
    // transform or an ancestor takes a later stamp.
    mutable Matrix4x4 _localToWorld;
    mutable Matrix4x4 _worldToLocal;
    mutable Quaternion _rotation;
    mutable std::uint64_t _localToWorldAt = 0;
    mutable std::uint64_t _worldToLocalAt = 0;
    mutable std::uint64_t _rotationAt = 0;

    bool Kept(std::uint64_t computedAt) const { return computedAt != 0 && !ChangedSince(computedAt); }
};

} // namespace engine
