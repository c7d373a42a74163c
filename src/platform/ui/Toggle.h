// Toggle: an on/off control. A click or a submit flips it; its graphic (the
// check mark) fades in when on and out when off. In a ToggleGroup, turning one toggle
// on turns the others off.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace brindo {

class ToggleGroup;

enum class ToggleTransition { None, Fade };

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static constexpr float FADE_SECONDS = 0.1f;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // Shown when on.
    Handle<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return _isOn; }
    // Sets the value and raises onValueChanged when it changed.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    [[nodiscard]] ToggleGroup* group() const;
    // Joins a group (null leaves it) and shows the state at once.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Shows the value (the check mark's fade); `instant` skips the fade.
    virtual void PlayEffect(bool instant);
    // Whether a click or a submit may flip the toggle now (it is active and interactable).
    [[nodiscard]] virtual bool MayToggle() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void SetToggleGroup(ToggleGroup* group, bool setMember);
    void InternalToggle();

    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

} // namespace brindo
