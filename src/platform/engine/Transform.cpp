/*
 * Converts points, rotations and scales between a transform's local space and the world, and edits
 * the order of siblings. Only local values are stored; world values are worked out on each call by
 * walking up the parents, so moving a parent needs no update of its children. World setters
 * convert their argument into the parent's space and store it through Change, which counts a scene
 * change only when the value differs.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace brindo {
namespace {

Vector2 Rotate(Vector2 v, float degrees)
{
    // Most objects are upright: the same result without the sine and cosine.
    if (degrees == 0) return v;
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Vector3 Transform::ToParent(Vector3 local) const
{
    // Scale, then rotate, then move; InverseTransformPoint undoes these in reverse. With scale 2,
    // rotation 90 and position (10, 0), local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    const Vector2 scaled{local.x * _localScale.x, local.y * _localScale.y};
    const Vector2 rotated = Rotate(scaled, _localRotation);
    return {rotated.x + _localPosition.x, rotated.y + _localPosition.y, local.z * _localScale.z + _localPosition.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // The span covers the by-value parameter, so the result is written into this copy and not into
    // the caller's point.
    TransformPoints(std::span<Vector3>(&local, 1));
    return local;
}

void Transform::TransformPoints(std::span<Vector3> points) const
{
    // Each pass takes all points one level up, from this transform to the root, so the parent
    // lookup is done once per level and not once per point.
    for (const Transform* level = this; level != nullptr; level = level->parent()) {
        for (Vector3& point : points) point = level->ToParent(point);
    }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Transform* parentTransform = parent();
    // The recursion undoes the outermost ancestor first, because this transform's own values are
    // only meaningful in its parent's space.
    const Vector3 inParent = parentTransform != nullptr ? parentTransform->InverseTransformPoint(world) : world;
    const Vector2 offset{inParent.x - _localPosition.x, inParent.y - _localPosition.y};
    const Vector2 unrotated = Rotate(offset, -_localRotation);
    // An axis scaled to nearly zero has no inverse; it yields 0 so that no infinity or NaN spreads
    // into stored positions.
    auto safeDivide = [](float value, float scale) { return std::fabs(scale) > 1e-8f ? value / scale : 0.0f; };
    return {safeDivide(unrotated.x, _localScale.x), safeDivide(unrotated.y, _localScale.y),
            safeDivide(inParent.z - _localPosition.z, _localScale.z)};
}

Vector3 Transform::position() const
{
    const Transform* parentTransform = parent();
    return parentTransform != nullptr ? parentTransform->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parentTransform = parent();
    Change(_localPosition, parentTransform != nullptr ? parentTransform->InverseTransformPoint(position) : position);
}

float Transform::rotation() const
{
    const Transform* parentTransform = parent();
    return _localRotation + (parentTransform != nullptr ? parentTransform->rotation() : 0.0f);
}

void Transform::SetRotation(float degrees)
{
    const Transform* parentTransform = parent();
    // Rotations add up along the parents, so the local value is the difference: for 90 degrees
    // under parents totalling 30, it stores 60. Nothing is wrapped to 0..360.
    Change(_localRotation, degrees - (parentTransform != nullptr ? parentTransform->rotation() : 0.0f));
}

Vector3 Transform::lossyScale() const
{
    const Transform* parentTransform = parent();
    if (parentTransform == nullptr) return _localScale;
    // Multiplies the scales axis by axis and leaves rotation out of account.
    const Vector3 outer = parentTransform->lossyScale();
    return {outer.x * _localScale.x, outer.y * _localScale.y, outer.z * _localScale.z};
}

void Transform::ResetLocal()
{
    Change(_localPosition, {});
    Change(_localRotation, 0.0f);
    Change(_localScale, Vector3::One());
}

Transform* Transform::parent() const
{
    GameObject* parentObject = gameObject().parent();
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    // Both must be read before the parent changes, since they are computed through the current
    // parent. Scale is not captured, so the world scale may differ under the new parent.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    gameObject().SetParent(newParent != nullptr ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform& Transform::GetChild(int index) const
{
    const auto& children = gameObject().children();
    assert(index >= 0 && index < static_cast<int>(children.size()) && "child index out of range");
    return children[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const
{
    GameObject& self = gameObject();
    // Objects without a parent are ordered among their scene's roots.
    const auto& siblings = self.parent() != nullptr ? self.parent()->children() : self.scene()->roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &self) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index)
{
    GameObject& self = gameObject();
    auto& siblings = self._parent != nullptr ? self._parent->_children : self._scene->_roots;
    const int current = GetSiblingIndex();
    if (current < 0) return;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    if (target == current) return;
    // Noted only once a real move is certain, so setting the index an object already has leaves
    // the count alone.
    SceneChanges::Note();
    auto from = siblings.begin() + current;
    auto to = siblings.begin() + target;
    // Rotating only the range between the two places keeps the others in order. In A B C D, moving
    // index 0 to 2 gives B C A D; moving index 3 to 1 gives A D B C.
    if (target > current) {
        std::rotate(from, from + 1, to + 1);
    } else if (target < current) {
        std::rotate(to, from, from + 1);
    }
}

// The oversized index is clamped to the last place by SetSiblingIndex.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(const std::string& name) const
{
    for (const auto& child : gameObject().children()) {
        if (child->name() == name) return &child->transform();
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct child further on.
        if (Transform* found = child->transform().Find(name)) return found;
    }
    return nullptr;
}

} // namespace brindo
