// DiceKeyboardController: the keyboard of a dice match. Space rolls; Enter
// writes the row selected on the score sheet, or rolls while none is
// selected; 1 to 5 hold and release the kept dice left to right; the arrows
// move a visible selection over the open rows (SheetSelection). Each key is
// the move its tap makes, with its sounds and refusals: the roll button and
// the rows are submitted only where a tap would reach them (not under the
// roll button's overlay or a popup), the kept dice take the tap of the die.
// While the page listens, Enter, Space, Tab and the arrows are the match's
// alone: the event system submits and moves nothing with them.
#pragma once

#include "platform/engine/Component.h"

#include <functional>

namespace brindo {

class FinalDiceController;
class RollButtonController;
class SectionController;

class DiceKeyboardController : public Component {
public:
    // Set by the page that hosts the match.
    SectionController* sheet = nullptr;
    RollButtonController* rollButton = nullptr;
    FinalDiceController* keptRow = nullptr;
    // Whether the keys play the match now (the page is on top and the match runs).
    std::function<bool()> isListening;

    void Update() override;
    void OnDisable() override;

    // The selected row of the sheet, or SheetSelection::NONE.
    [[nodiscard]] int selectedRow() const { return _selected; }

private:
    void HandleKeys();
    void Roll();
    void WriteSelected();
    void Select(int row);
    // Leaves the event system's navigation to the keys of the other views.
    static void ShareNavigation(bool shared);

    int _selected = -1;
};

} // namespace brindo
