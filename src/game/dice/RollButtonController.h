// RollButtonController: the roll button, its lamps (one per roll of the
// turn: lit while the roll is left, a dark socket once used) and the
// overlay that covers the button while it cannot roll.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace brindo {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Tween;

class RollButtonController : public Component {
public:
    // The button's opacity; the button works only at opacity exactly 1 (set in the scene).
    CanvasGroup* canvasGroup = nullptr;
    // Its press calls OnClock_Roll (set in the scene).
    Button* btnRoll = nullptr;
    // Overlay that blocks the button while shown (set in the scene).
    GameObject* blindObj = nullptr;
    // Lamp tint and picture: [0] for a roll left, [1] for a roll used.
    std::array<Color, 2> colorRollCountBg{Color::White(), Color::White()};
    std::array<std::shared_ptr<Sprite>, 2> spriteRollCountBg;
    // One lamp per roll of the turn (set in the scene).
    std::vector<Image*> imageRollCountBg;

    // Starts a roll when the match takes one; false when it does not (set by the roller).
    std::function<bool()> roll;

    // The button stays hidden until the page shows it.
    void Init();
    // Fades the button in (1) or out (0) over 0.3 s.
    void SetActive(bool active);
    // Lamps for a full turn, overlay hidden.
    void Reset();
    void SetRemainRollCountInfo(int remainRollCount);
    // Hides the overlay when true, shows it when false.
    void SetBtnRollInteractable(bool interactable);
    // The press: starts a roll unless the button is fading or the roller refuses.
    void OnClock_Roll();

private:
    Handle<Tween> _fade;
};

} // namespace brindo
