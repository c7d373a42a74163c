// TournamentPopupController: the tournament choice of the title page's test
// flow. Each button's caption starts with its tournament's name (the part
// before the first space); a tap answers Ok and leaves that name in
// SelectedTournamentName for the caller to read after the pop.
#pragma once

#include "navigation/PopupController.h"

#include <string>
#include <string_view>
#include <vector>

namespace brindo {

class Button;

class TournamentPopupController : public PopupController {
public:
    std::vector<Button*> tournamentButtons;
    std::string SelectedTournamentName;

    // The tournament name a caption starts with: "classic 10 pts" → "classic".
    [[nodiscard]] static std::string NameFromLabel(std::string_view label);
    // The names read from the buttons' captions, in button order.
    [[nodiscard]] const std::vector<std::string>& TournamentNames() const { return _names; }

    void OnClick_Tournament(std::size_t index);

protected:
    void OnCreated() override;

private:
    std::vector<std::string> _names;
};

} // namespace brindo
