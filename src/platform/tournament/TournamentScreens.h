// TournamentScreens: the host of the local platform's screens. It lives for
// the whole program on a canvas of its own drawn above the game's views,
// follows TournamentPlatform::CurrentScreen() and shows the lobby or the
// results, built afresh (in the current language, with the latest matches)
// each time one is shown. The back key goes from the results to the lobby
// and from the lobby out of the platform. While the game has the display
// the canvas is inactive: nothing is updated, laid out, drawn or hit-tested.
// Without a display the screens are still built, just not drawn.
//
//   TournamentScreens::Create();   // once at start-up
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Subscription.h"
#include "platform/tournament/TournamentPlatform.h"

namespace brindo {

class TournamentScreens : public Component {
public:
    // Above every layer of the game's navigator (its fade is at 1100).
    static constexpr int SORTING_ORDER = 2000;
    static constexpr const char* NAME = "TournamentScreens";

    // Makes the host for the platform, or returns the one that exists.
    static TournamentScreens& Create(TournamentPlatform& platform = TournamentPlatform::Main());

    // The screen shown now (None while hidden).
    [[nodiscard]] TournamentScreen Showing() const { return _showing; }

    void Update() override;
    void OnDestroy() override;

private:
    void Follow(TournamentPlatform& platform);
    void Show(TournamentScreen screen);

    TournamentPlatform* _platform = nullptr;
    Handle<GameObject> _view;
    TournamentScreen _showing = TournamentScreen::None;
    Subscription _screenChanges;

    static inline Handle<TournamentScreens> _created;
};

} // namespace brindo
