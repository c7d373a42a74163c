// TournamentPopupLayout: builds the tournament popup and wires its controller.
#include "screens/TournamentPopupLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/PopupParts.h"
#include "screens/TournamentPopupController.h"

#include <array>

namespace brindo {
namespace {

// The local platform's tournaments (assets/tournaments): the name, then what it costs and lasts.
constexpr std::array<const char*, 3> CAPTIONS = {"practice · free · 300 s", "classic · 10 pts · 300 s",
                                                 "rush · 5 pts · 120 s"};
constexpr float FIRST_TOP = 190;
constexpr float STEP = 170;
constexpr Vector2 SIZE = {780, 140};

} // namespace

GameObject& TournamentPopupLayout::Build(Transform* parent)
{
    // Each button takes a slot of 170, its own 140 plus a gap of 30. Three captions give 190 + 510
    // + 40 = 740, so the card grows with the list.
    const float height = FIRST_TOP + STEP * static_cast<float>(CAPTIONS.size()) + 40;
    // The binding has to name every part of the frame; maybe_unused silences warnings for those
    // not needed here.
    [[maybe_unused]] auto [root, blind, card, title, controller] =
        PopupParts::Frame<TournamentPopupController>("TournamentPopup", parent, height, "POPUP/TOURNAMENT_TITLE");
    for (std::size_t i = 0; i < CAPTIONS.size(); ++i) {
        Button& button = PopupParts::TextButton(card, "TournamentButton_" + std::to_string(i), "", "UI/btn_secondary");
        // Offsets run down from the card's top edge: -190, -360, -530.
        button.rectTransform().Place({0.5f, 1}, SIZE, {0, -FIRST_TOP - STEP * static_cast<float>(i)});
        // Written as plain text, hence the empty term above. The controller's OnCreated takes the
        // names from these captions, so they must be set before it runs.
        button.gameObject().GetComponentInChildren<Text>(true)->text = CAPTIONS[i];
        controller.tournamentButtons.push_back(&button);
    }
    return PopupParts::Finish(root);
}

} // namespace brindo
