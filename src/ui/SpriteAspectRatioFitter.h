// SpriteAspectRatioFitter: scales the sprite on its object to an
// orthographic camera's view: to fit inside it (FitInCamera) or to cover
// it (EnvelopeCamera), keeping the sprite's aspect.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Camera.h"

#include <string>

namespace brindo {

enum class AspectMode { FitInCamera = 0, EnvelopeCamera = 1 };

class SpriteAspectRatioFitter : public Component {
public:
    bool setupOnStart = true;
    AspectMode aspectMode = AspectMode::FitInCamera;
    // When not set, the camera with targetCameraTag (found when the component starts).
    Handle<Camera> targetCamera;
    std::string targetCameraTag = Camera::GAME_CAMERA_TAG;

    void Start() override;
    // Scales the object for the camera and screen now; without a sprite renderer nothing happens.
    void UpdateScaler();
};

} // namespace brindo
