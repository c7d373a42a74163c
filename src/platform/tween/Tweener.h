// Tweener<T>: a tween of one value read through a getter and written
// through a setter: floats, doubles, 2-D and 3-D vectors and colours.
#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <utility>

namespace brindo {

namespace detail {

template <typename T>
T TweenLerp(T from, T to, float t)
{
    return from + (to - from) * t;
}
inline Color TweenLerp(Color from, Color to, float t) { return Mathf::LerpUnclamped(from, to, t); }

template <typename T>
T TweenOffset(T start, T offset)
{
    return start + offset;
}
inline Color TweenOffset(Color start, Color offset)
{
    return {start.r + offset.r, start.g + offset.g, start.b + offset.b, start.a + offset.a};
}

} // namespace detail

template <typename T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _endValue(endValue), _end(endValue)
    {
    }

    // The values the tween runs between; known once it has started.
    [[nodiscard]] T startValue() const { return _start; }
    [[nodiscard]] T endValue() const { return _end; }

private:
    void Capture() override
    {
        _start = _getter();
        _end = IsRelative() ? detail::TweenOffset(_start, _endValue) : _endValue;
    }
    void Apply(float eased) override { _setter(detail::TweenLerp(_start, _end, eased)); }

    Getter _getter;
    Setter _setter;
    T _endValue;
    T _start{};
    T _end;
};

} // namespace brindo
