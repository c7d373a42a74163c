// GalleryWidgetsDemo: keeps the widgets card's display widgets moving: every
// step (in unscaled time) the progress bars fill further (or start again
// when full), the score counts up, the stars change, and the blur fades out
// for one step in four.
#pragma once

#include "platform/engine/Component.h"

#include <vector>

namespace brindo {

class BlurEffector;
class ProgressBarController;
class RatingBarController;
class Text;

class GalleryWidgetsDemo : public Component {
public:
    float step = 1.2f;
    std::vector<Handle<ProgressBarController>> bars;
    Handle<Text> score;
    Handle<RatingBarController> rating;
    Handle<BlurEffector> blur;

    void OnEnable() override;
    void Update() override;

private:
    void Step();

    float _untilStep = 0;
    int _steps = 0;
};

} // namespace brindo
