/*
 * Turns the stored local placement into world placement and back, and passes hierarchy queries on
 * to the GameObject. World rotation and matrices are built recursively from the parent's and kept
 * with the stamp of their computation. A setter stores the local value through Assign, which
 * stamps a real change, so the next world read of this transform or a descendant finds its kept
 * value outdated. Nothing is pushed down the tree.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Transform::Transform()
{
    _passive = true;
}

Vector3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = Parent();
    // World space is brought into the parent's space before storing. Under an unrotated, unscaled
    // parent at (10, 0, 0), world (12, 0, 0) is stored as (2, 0, 0).
    Assign(_localPosition, parent ? parent->WorldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = Parent();
    if (!parent)
        return _localRotation;
    if (!Kept(_rotationAt)) {
        _rotation = (parent->Rotation() * _localRotation).Normalized();
        _rotationAt = ChangeStamps::Now();
    }
    return _rotation;
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse must stand on the left to undo
    // it.
    Assign(_localRotation, (parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation).Normalized());
}

Vector3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    if (!Kept(_localToWorldAt)) {
        Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        const Transform* parent = Parent();
        // The parent goes on the left: a point passes through the local placement first, then the
        // parent's.
        _localToWorld = parent ? parent->LocalToWorldMatrix() * local : local;
        _localToWorldAt = ChangeStamps::Now();
    }
    return _localToWorld;
}

Matrix4x4 Transform::WorldToLocalMatrix() const
{
    if (!Kept(_worldToLocalAt)) {
        _worldToLocal = LocalToWorldMatrix().Inverse();
        _worldToLocalAt = ChangeStamps::Now();
    }
    return _worldToLocal;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const
{
    return Quaternion::Inverse(Rotation()) * direction;
}

Transform* Transform::Parent() const
{
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject& object = GetGameObject();
    object.MoveTo(parent ? &parent->GetGameObject() : nullptr, object._scene, worldPositionStays);
}

Transform& Transform::Root() const
{
    const GameObject* object = &GetGameObject();
    while (object->Parent())
        object = object->Parent();
    return object->GetTransform();
}

std::size_t Transform::ChildCount() const
{
    return GetGameObject().ChildCount();
}

Transform& Transform::GetChild(std::size_t index) const
{
    return GetGameObject().GetChild(index).GetTransform();
}

std::size_t Transform::GetSiblingIndex() const
{
    const GameObject& object = GetGameObject();
    const auto& siblings = object.Siblings();
    // Siblings are matched by address. The object must be in its own list, or the result would be
    // the list's size.
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index)
{
    auto& siblings = GetGameObject().Siblings();
    std::size_t from = GetSiblingIndex();
    std::size_t to = std::min(index, siblings.size() - 1);
    // Rotating only the span between the two places keeps the others in order: in A B C D, moving
    // B to 3 gives A C D B, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    else if (to < from)
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    // Order does not affect placement, so only the structure is reported as changed.
    if (from != to)
        ChangeStamps::StructureChanged();
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(GetGameObject().Siblings().size() - 1);
}

Transform* Transform::Find(std::string_view path) const
{
    GameObject* found = GetGameObject().FindPath(path, false);
    return found ? &found->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent())
        if (object == &ancestor.GetGameObject())
            return true;
    return false;
}

bool Transform::ChangedSince(std::uint64_t stamp) const
{
    // The comparison is strict: a value computed at stamp 7 survives a change stamped 7 and falls
    // to one stamped 8.
    for (const Transform* transform = this; transform; transform = transform->Parent())
        if (transform->_changedAt > stamp)
            return true;
    return false;
}

void Transform::MarkChanged()
{
    const std::uint64_t stamp = ChangeStamps::Next();
    _changedAt = stamp;
    // Ancestors learn only that their subtree changed. Descendants are not touched; they notice
    // through ChangedSince, which walks up.
    for (Transform* transform = this; transform; transform = transform->Parent())
        transform->_subtreeChangedAt = stamp;
}

} // namespace engine
