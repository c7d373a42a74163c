// PlatformCanvasScaler: the reference layout of a canvas per platform.
// When it is created it gives the canvas scaler on its object (added when
// missing) the Android preset; the iPhone and game-room presets are applied
// only when asked for.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/CanvasScaler.h"

namespace brindo {

struct PlatformScaler {
    int Width = 1080;
    int Height = 1920;
    ScreenMatchMode MatchMode = ScreenMatchMode::Expand;
};

class PlatformCanvasScaler final : public Component {
public:
    explicit PlatformCanvasScaler(PlatformScaler androidScaler = {}, PlatformScaler iPhoneScaler = {},
                                  PlatformScaler gameRoomScaler = {})
        : _androidScaler(androidScaler), _iPhoneScaler(iPhoneScaler), _gameRoomScaler(gameRoomScaler)
    {
    }

    void ApplyAndroidScaler() { Apply(_androidScaler); }
    void ApplyIPhoneScaler() { Apply(_iPhoneScaler); }
    void ApplyGameRoomScaler() { Apply(_gameRoomScaler); }

    void Awake() override { ApplyAndroidScaler(); }

private:
    void Apply(const PlatformScaler& preset);

    PlatformScaler _androidScaler;
    PlatformScaler _iPhoneScaler;
    PlatformScaler _gameRoomScaler;
};

} // namespace brindo
