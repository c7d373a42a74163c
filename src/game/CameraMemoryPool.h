// CameraMemoryPool<T>: a pool of the game scene's board pieces (blocks,
// previews, flying texts) that names each new instance after its number in
// the pool ("NumberBlock(Clone)" becomes "NumberBlock 001") and converts
// positions between two cameras: a position in the first camera's world
// goes through the screen into the second camera's world, with z set to 5,
// whenever the two cameras differ.
#pragma once

#include "platform/core/Math.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/Object.h"
#include "platform/render/Camera.h"

#include <cstdio>
#include <string>

namespace brindo {

template <typename T>
class CameraMemoryPool : public MemoryPool<T> {
public:
    static constexpr float CONVERTED_Z = 5;

    using MemoryPool<T>::MemoryPool;

    // The cameras of both ends, found by tag.
    void SetCamera(const std::string& fromTag, const std::string& toTag)
    {
        _from = Handle<Camera>(Camera::FindWithTag(fromTag));
        _to = Handle<Camera>(Camera::FindWithTag(toTag));
    }

    [[nodiscard]] Vector3 ConvertPosition(Vector3 position) const
    {
        const Camera* from = _from.Get();
        const Camera* to = _to.Get();
        if (from == nullptr || to == nullptr || from == to) return position;
        const Vector3 screen = from->WorldToScreenPoint(position);
        Vector3 converted = to->ScreenToWorldPoint(screen);
        converted.z = CONVERTED_Z;
        return converted;
    }

protected:
    void OnCreated(T& item) override
    {
        ++_instanceCount;
        std::string name = item.gameObject().name();
        const std::size_t clone = name.find("(Clone)");
        if (clone == std::string::npos) return;
        char number[16];
        std::snprintf(number, sizeof number, " %03d", _instanceCount);
        name.replace(clone, 7, number);
        item.gameObject().SetName(std::move(name));
    }

private:
    Handle<Camera> _from;
    Handle<Camera> _to;
    int _instanceCount = 0;
};

} // namespace brindo
