/*
 * Turns key presses into the same actions a tap would cause. Update first settles whether the keys
 * apply, then switches the event system's navigation to match, drops a selection whose row has
 * closed, and last reads the keys. The selection is a row number kept here and mirrored on the
 * sheet through Select, so the two stay in step as long as changes go through that method.
 */
#include "game/dice/DiceKeyboardController.h"

#include "game/dice/FinalDice.h"
#include "game/dice/FinalDiceController.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/SectionController.h"
#include "game/dice/SectionItem.h"
#include "game/dice/SheetSelection.h"
#include "game/rules/DiceMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

#include <array>

namespace brindo {
namespace {

constexpr std::array<KeyCode, 5> DIE_KEYS{KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                          KeyCode::Alpha5};
constexpr struct {
    KeyCode key;
    SheetMove move;
} ARROWS[] = {{KeyCode::LeftArrow, SheetMove::Left},
              {KeyCode::RightArrow, SheetMove::Right},
              {KeyCode::UpArrow, SheetMove::Up},
              {KeyCode::DownArrow, SheetMove::Down}};

// A row the player can still write (the sub-total row is never written).
bool IsOpen(const DiceMatch& match, int row)
{
    // Row numbers double as eSectionItemType values here and as indices into the sheet's item list
    // elsewhere, so the three must keep the same order.
    const auto type = static_cast<eSectionItemType>(row);
    return type != eSectionItemType::SubTotalBonus && !match.IsWritten(type);
}

SheetSelection::OpenRows OpenRowsOf(const DiceMatch& match)
{
    SheetSelection::OpenRows open{};
    for (int row = 0; row < SECTION_ITEM_COUNT; ++row) open[static_cast<std::size_t>(row)] = IsOpen(match, row);
    return open;
}

} // namespace

void DiceKeyboardController::Update()
{
    // HandleKeys dereferences the sheet and its match without checking, so both are tested here
    // first.
    const bool listening = isListening && isListening() && sheet != nullptr && sheet->match() != nullptr;
    ShareNavigation(!listening);
    // A row written by a tap (or the end of the match) takes its selection away.
    if (_selected != SheetSelection::NONE &&
        (sheet->match() == nullptr || !IsOpen(*sheet->match(), _selected))) {
        // Runs even while the keys are not listened to, so a closed row does not keep its mark
        // under a popup.
        Select(SheetSelection::NONE);
    }
    if (listening) HandleKeys();
}

// The last Update may have left navigation switched off, so it is given back here.
void DiceKeyboardController::OnDisable() { ShareNavigation(true); }

void DiceKeyboardController::ShareNavigation(bool shared)
{
    if (EventSystem* events = EventSystem::current()) events->sendNavigationEvents = shared;
}

void DiceKeyboardController::HandleKeys()
{
    if (Input::GetKeyDown(KeyCode::Space)) Roll();
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (_selected == SheetSelection::NONE) {
            Roll();
        } else {
            WriteSelected();
        }
    }
    for (std::size_t slot = 0; slot < DIE_KEYS.size(); ++slot) {
        // The key's place in DIE_KEYS is the slot: Alpha3 is entry 2, the third die from the left.
        if (!Input::GetKeyDown(DIE_KEYS[slot]) || keptRow == nullptr) continue;
        if (slot < keptRow->finalDiceList().size()) keptRow->finalDiceList()[slot]->OnTap();
    }
    for (const auto& arrow : ARROWS) {
        // The open rows are read afresh, because Return may have written a row earlier in this
        // same frame.
        if (Input::GetKeyDown(arrow.key)) Select(SheetSelection::Move(OpenRowsOf(*sheet->match()), _selected, arrow.move));
    }
}

void DiceKeyboardController::Roll()
{
    EventSystem* events = EventSystem::current();
    if (events != nullptr && rollButton != nullptr && rollButton->btnRoll != nullptr) {
        events->SubmitIfReachable(rollButton->btnRoll->gameObject());
    }
}

// Before the first roll of a turn the row has no points to write: the
// press is refused as its tap is, and the selection stays.
void DiceKeyboardController::WriteSelected()
{
    EventSystem* events = EventSystem::current();
    // Needs a selection, which HandleKeys checks before calling, since NONE is no valid index.
    SectionItem* row = sheet->sectionItemList()[static_cast<std::size_t>(_selected)];
    if (events != nullptr && row->btnViewScore != nullptr) events->SubmitIfReachable(row->btnViewScore->gameObject());
    // A refused press leaves the row open and selected. A written row is deselected at once, so an
    // arrow in the same frame starts from no selection.
    if (!IsOpen(*sheet->match(), _selected)) Select(SheetSelection::NONE);
}

void DiceKeyboardController::Select(int row)
{
    // The old mark is cleared before _selected changes, while its index is still known.
    const auto& rows = sheet->sectionItemList();
    if (_selected != SheetSelection::NONE) rows[static_cast<std::size_t>(_selected)]->SetSelected(false);
    _selected = row;
    if (_selected != SheetSelection::NONE) rows[static_cast<std::size_t>(_selected)]->SetSelected(true);
}

} // namespace brindo
