// GradientBackground: paints its image with a vertical gradient from the
// bottom colour to the top colour: a texture one pixel wide and two high,
// drawn stretched and filtered, blends the two pixels over the height.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

#include <memory>

namespace brindo {

class Image;
class Sprite;

class GradientBackground : public Component {
public:
    // Shows the gradient; by default the image on this object.
    Image* image = nullptr;
    Color bottomColor = Color::White();
    Color topColor = Color::Black();
    // The two-pixel texture now shown.
    std::shared_ptr<Sprite> backgroundTexture;

    void Awake() override;
    void SetColor(Color bottom, Color top);
};

} // namespace brindo
