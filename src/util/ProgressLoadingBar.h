// ProgressLoadingBar: a loading bar that fills again and again while
// something loads. Every frame the amount grows by speed × frame time up to
// 100, then starts again from 0; the bar's fill shows amount ÷ 100.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace brindo {

class Image;

class ProgressLoadingBar final : public Component {
public:
    static constexpr float FULL_AMOUNT = 100;

    // The bar's images (the background and centre piece stay as they are)
    // and how many hundredths it fills per second.
    void Construct(Image* background, Image& loadingBar, Image* center, float speed);

    [[nodiscard]] float currentAmount() const { return _currentAmount; }

    void Update() override;

private:
    Handle<Image> _background;
    Handle<Image> _loadingBar;
    Handle<Image> _center;
    float _currentAmount = 0;
    float _speed = 0;
};

} // namespace brindo
