// DiceTray: builds the dice of a match with their art. Under the world
// parent (seen by the "GameCamera", one unit a metre, centred on the
// screen): the felt tray with its walls and the five thrown dice, and the
// kept row of five slots below it. Under the interface parent (a canvas
// of the 1080 × 1920 reference): the roll button with its lamps and its
// blocking overlay at the bottom of the screen. The parts are wired to one
// another; the caller wires them to the dice mode of the match.
#pragma once

#include "game/WorldScale.h"
#include "platform/core/Math.h"

namespace brindo {

class DiceMatchController;
class FinalDiceController;
class GameMasterController;
class RectTransform;
class RollButtonController;
class RollDiceController;
class Transform;

struct DiceTray {
    // Reference pixels per world unit.
    static constexpr float PIXELS_PER_UNIT = WORLD_PIXELS_PER_UNIT;

    RollDiceController& rollDiceController;
    FinalDiceController& finalDiceController;
    RollButtonController& rollButtonController;

    static DiceTray Build(Transform& worldParent, RectTransform& uiParent);

    struct Match {
        GameMasterController& gameMasterController;
        DiceMatchController& diceMatchController;
    };
    // A match driver whose mode is a dice mode on these dice, on a new object "GameMaster" under `parent`.
    [[nodiscard]] Match BuildMatch(Transform& parent) const;

    // A point of the reference screen (pixels from its top-left corner) in
    // world units, for a camera centred on the world origin.
    [[nodiscard]] static Vector3 ReferenceToWorld(Vector2 referencePixels);
};

} // namespace brindo
