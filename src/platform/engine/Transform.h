// Transform: position, rotation (degrees about the z axis) and scale of a
// GameObject relative to its parent. The hierarchy itself lives in
// GameObject; the parent and child accessors here forward to it.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneChanges.h"

#include <span>

namespace brindo {

class Transform : public Component {
public:
    [[nodiscard]] Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { Change(_localPosition, position); }
    [[nodiscard]] float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { Change(_localRotation, degrees); }
    [[nodiscard]] Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { Change(_localScale, scale); }

    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] float rotation() const;
    void SetRotation(float degrees);
    [[nodiscard]] Vector3 lossyScale() const;

    // Local position zero, rotation identity, scale one.
    void ResetLocal();

    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    // Transforms local points to world space in place, walking up the parents once for all of them.
    void TransformPoints(std::span<Vector3> points) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

    [[nodiscard]] Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const;
    [[nodiscard]] Transform& GetChild(int index) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Depth-first search of the descendants by name.
    [[nodiscard]] Transform* Find(const std::string& name) const;

private:
    template <typename T>
    static void Change(T& field, T value)
    {
        if (field == value) return;
        field = value;
        SceneChanges::Note();
    }
    // A point of this transform's space in its parent's.
    [[nodiscard]] Vector3 ToParent(Vector3 local) const;

    Vector3 _localPosition;
    float _localRotation = 0;
    Vector3 _localScale = Vector3::One();
};

} // namespace brindo

#include "platform/engine/GameObject.h"
