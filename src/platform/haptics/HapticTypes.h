// HapticTypes: the standard haptics every haptics backend can play, from
// the light tap of a selection to the notification patterns.
#pragma once

namespace brindo {

enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

} // namespace brindo
