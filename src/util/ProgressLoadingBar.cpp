/*
 * Advances a repeating fill amount by frame time and shows it on the bar image, if that still
 * exists.
 */
#include "util/ProgressLoadingBar.h"

#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

namespace brindo {

void ProgressLoadingBar::Construct(Image* background, Image& loadingBar, Image* center, float speed)
{
    _background = background;
    _loadingBar = &loadingBar;
    _center = center;
    _speed = speed;
}

void ProgressLoadingBar::Update()
{
    if (_currentAmount < FULL_AMOUNT) {
        _currentAmount += _speed * Time::DeltaTime();
    } else {
        // The reset waits for the next update, so the full amount is shown for one frame.
        _currentAmount = 0;
    }
    if (Image* bar = _loadingBar.Get()) bar->fillAmount = _currentAmount / FULL_AMOUNT;
}

} // namespace brindo
