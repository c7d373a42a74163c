// The host of the platform's screens: one canvas, one screen at a time.
#include "platform/tournament/TournamentScreens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/tournament/TournamentLobbyScreen.h"
#include "platform/tournament/TournamentResultsScreen.h"
#include "platform/ui/UIFactory.h"

namespace brindo {

TournamentScreens& TournamentScreens::Create(TournamentPlatform& platform)
{
    // While a host exists it is returned as it is, still following its first platform; a different
    // `platform` passed here is ignored.
    if (TournamentScreens* existing = _created.Get()) return *existing;
    GameObject& canvas = UIFactory::CreateCanvas(NAME, SORTING_ORDER);
    GameObject::DontDestroyOnLoad(canvas);
    auto& screens = canvas.AddComponent<TournamentScreens>();
    _created = Handle<TournamentScreens>(&screens);
    screens.Follow(platform);
    return screens;
}

void TournamentScreens::Follow(TournamentPlatform& platform)
{
    // Set before subscribing, because Show dereferences it when a screen value arrives.
    _platform = &platform;
    _screenChanges = platform.CurrentScreen().AsObservable().Subscribe([this](TournamentScreen screen) { Show(screen); });
}

// The subscribed lambda holds a bare `this`, so the subscription must end with the component.
void TournamentScreens::OnDestroy() { _screenChanges.Dispose(); }

void TournamentScreens::Update()
{
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // A single else-if chain keeps one key press to one step: if ShowLobby changes `_showing` at
    // once, the same press does not also leave the platform.
    if (_showing == TournamentScreen::Results) {
        _platform->ShowLobby();
    } else if (_showing == TournamentScreen::Lobby) {
        _platform->LeavePlatform();
    }
}

void TournamentScreens::Show(TournamentScreen screen)
{
    if (GameObject* view = _view.Get()) {
        // Set aside at once, so that its names are gone before it is destroyed at the end of the frame.
        view->SetActive(false);
        GameObject::Destroy(*view);
    }
    // Cleared so that None keeps no handle to the view just given up.
    _view = {};
    _showing = screen;
    // Runs before the build, so a new view is put under a canvas that is already active.
    gameObject().SetActive(screen != TournamentScreen::None);
    switch (screen) {
    case TournamentScreen::None:
        return;
    case TournamentScreen::Lobby:
        _view = Handle<GameObject>(&TournamentLobbyScreen::Build(transform(), *_platform));
        return;
    case TournamentScreen::Results:
        _view = Handle<GameObject>(&TournamentResultsScreen::Build(transform(), *_platform));
        return;
    }
}

} // namespace brindo
