// IGamePage: what the page that hosts a match offers every game mode — the
// game page of a match, or the development table. A mode's own needs of the
// page extend it (the dice: IDiceGamePage).
#pragma once

namespace brindo {

class GameMasterController;

class IGamePage {
public:
    virtual ~IGamePage() = default;

    [[nodiscard]] virtual GameMasterController& gameMasterController() = 0;
};

} // namespace brindo
