// BlurEffector: fades a blur over what is behind an image in and out: Show
// enables the image and raises its Blur material's "_Size" from 0 to
// blurMax over `duration` seconds of unscaled time (so it also runs while
// the game is paused); Hide lowers it back to 0 and then disables the
// image. A later Show or Hide takes over from one still running. When the
// effector is destroyed its animation stops and the material gets back the
// size it had when the effector first used it.
#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"

#include <memory>

namespace brindo {

class Image;
class Material;

class BlurEffector : public Component {
public:
    Handle<Image> blurImage;
    float blurMax = 8;
    float duration = 0.3f;

    // Shows when asked on and the image is disabled, hides when asked off and it is enabled.
    void Activate(bool on);
    void Show();
    void Hide();

    void OnDestroy() override;

private:
    [[nodiscard]] Material* BlurMaterial();
    [[nodiscard]] CancellationToken Restart();
    [[nodiscard]] Task<> ShowAsync(CancellationToken token);
    [[nodiscard]] Task<> HideAsync(CancellationToken token);
    [[nodiscard]] Task<> Animate(float from, float to, CancellationToken token);

    std::shared_ptr<Material> _material;
    float _sizeAtStart = 0;
    CancellationTokenSource _animation;
};

} // namespace brindo
