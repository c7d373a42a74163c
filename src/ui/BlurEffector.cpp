/*
 * Runs the blur fade as a coroutine that writes the material's blur size once a frame. Show and
 * Hide both go through Restart, which cancels the fade in progress and hands out a new token, so
 * two fades do not compete for the material. The material is fetched on first use, and its size at
 * that moment is kept for OnDestroy.
 */
#include "ui/BlurEffector.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Math.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace brindo {

Material* BlurEffector::BlurMaterial()
{
    if (!_material) {
        Image* image = blurImage.Get();
        if (image == nullptr || !image->material) return nullptr;
        _material = image->material;
        _sizeAtStart = _material->GetFloat(Material::BLUR_SIZE);
    }
    return _material.get();
}

void BlurEffector::Activate(bool on)
{
    const Image* image = blurImage.Get();
    if (image == nullptr) return;
    if (on && !image->enabled()) Show();
    if (!on && image->enabled()) Hide();
}

void BlurEffector::Show() { ShowAsync(Restart()).Forget(); }

void BlurEffector::Hide() { HideAsync(Restart()).Forget(); }

void BlurEffector::OnDestroy()
{
    _animation.Cancel();
    if (_material) _material->SetFloat(Material::BLUR_SIZE, _sizeAtStart);
}

CancellationToken BlurEffector::Restart()
{
    _animation.Cancel();
    // Linked to the object's destruction, so a fade also ends when the effector goes away.
    _animation = CancellationTokenSource::CreateLinked(GetCancellationTokenOnDestroy());
    return _animation.Token();
}

Task<> BlurEffector::ShowAsync(CancellationToken token)
{
    if (Image* image = blurImage.Get()) image->SetEnabled(true);
    co_await Animate(0, blurMax, token);
}

Task<> BlurEffector::HideAsync(CancellationToken token)
{
    co_await Animate(blurMax, 0, token);
    // Comes after the fade so the blur is seen to fall; a Hide cancelled by a later Show does not
    // get here and the image stays enabled.
    if (Image* image = blurImage.Get()) image->SetEnabled(false);
}

Task<> BlurEffector::Animate(float from, float to, CancellationToken token)
{
    Material* material = BlurMaterial();
    // Without a material the fade completes at once, so Show still enables the image and Hide
    // still disables it.
    if (material == nullptr) co_return;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::UnscaledDeltaTime();
        material->SetFloat(Material::BLUR_SIZE, Mathf::Lerp(from, to, elapsed / duration));
        co_await NextFrame(token);
    }
    // The last frame rarely lands exactly on duration, so the end value is set here; with a
    // duration of 0 this is the only write.
    material->SetFloat(Material::BLUR_SIZE, to);
}

} // namespace brindo
