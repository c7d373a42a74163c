// Selectable: the base of controls that show their state: normal,
// highlighted (a touch or the hovering mouse is over it), pressed and disabled (not interactable,
// itself or through a canvas group). With the colour-tint transition the
// target graphic fades to the state's colour in unscaled time, so tints go
// on while the game is paused.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brindo {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.88f, 0.88f, 0.88f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic the tint acts on; by default the graphic on the same object.
    Handle<Graphic> targetGraphic;

    // Its own flag and every canvas group above it allow interaction.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState currentSelectionState() const;
    [[nodiscard]] bool IsPressed() const { return isActiveAndEnabled() && _pointerDown; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // Every enabled selectable on an active object, in the order they were enabled.
    [[nodiscard]] static const std::vector<Selectable*>& AllActive();

    ~Selectable() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of interactable and of the canvas groups.
    void Update() override;

protected:
    // Shows a state; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

private:
    bool _pointerInside = false;
    bool _pointerDown = false;
    SelectionState _shown = SelectionState::Normal;
    // Whether the canvas groups above allow interaction, and SceneChanges::Count() when that was asked.
    mutable bool _groupsAllow = true;
    mutable std::optional<std::uint64_t> _groupsAskedAt;
};

} // namespace brindo
