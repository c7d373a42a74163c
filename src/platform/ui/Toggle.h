// Toggle: an on/off control. A click flips it; its graphic (the check mark)
// fades in when on and out when off. In a ToggleGroup, turning one toggle
// on turns the others off.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace brindo {

class ToggleGroup;

enum class ToggleTransition { None, Fade };

class Toggle : public Selectable, public IPointerClickHandler {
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

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void SetToggleGroup(ToggleGroup* group, bool setMember);
    void PlayEffect(bool instant);

    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

} // namespace brindo
