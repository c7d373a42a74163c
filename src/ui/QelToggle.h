// QelToggle: a toggle that shows its value with two opacity groups: the
// off-group is shown exactly while off, and the on-group fades in over
// 0.1 s of unscaled time when the toggle turns on (with the None
// transition, at once). Without an on-group it shows nothing itself. A
// predicate may refuse the player's clicks and submits; values written by
// code always hold. QelToggleGroup is the toolkit's radio group.
#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <functional>

namespace brindo {

class CanvasGroup;
class Tween;

using QelToggleGroup = ToggleGroup;

class QelToggle : public Toggle {
public:
    Handle<CanvasGroup> onGroup;
    Handle<CanvasGroup> offGroup;
    // When set, a click or submit flips the toggle only if it answers true.
    std::function<bool()> onPredicateToggle;

    void Start() override;

protected:
    void PlayEffect(bool instant) override;
    [[nodiscard]] bool MayToggle() const override;

private:
    Handle<Tween> _fade;
};

} // namespace brindo
