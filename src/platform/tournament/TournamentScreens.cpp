// The host of the platform's screens: one canvas, one screen at a time.
#include "platform/tournament/TournamentScreens.h"

#include "platform/engine/GameObject.h"
#include "platform/tournament/TournamentLobbyScreen.h"
#include "platform/tournament/TournamentResultsScreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"

namespace brindo {

TournamentScreens& TournamentScreens::Create(TournamentPlatform& platform)
{
    if (auto* existing = GameObject::FindObjectOfType<TournamentScreens>()) return *existing;
    // The host stays active (and findable); its canvas is switched off while hidden.
    GameObject& host = GameObject::Create(NAME);
    GameObject::DontDestroyOnLoad(host);
    GameObject& canvas = UIFactory::CreateCanvas(CANVAS_NAME, SORTING_ORDER);
    GameObject::DontDestroyOnLoad(canvas);
    auto& screens = host.AddComponent<TournamentScreens>();
    screens._canvas = Handle<GameObject>(&canvas);
    screens.Follow(platform);
    return screens;
}

void TournamentScreens::Follow(TournamentPlatform& platform)
{
    _platform = &platform;
    _screenChanges = platform.CurrentScreen().AsObservable().Subscribe([this](TournamentScreen screen) { Show(screen); });
}

void TournamentScreens::OnDestroy()
{
    _screenChanges.Dispose();
    if (GameObject* canvas = _canvas.Get()) GameObject::Destroy(*canvas);
}

void TournamentScreens::Show(TournamentScreen screen)
{
    if (GameObject* view = _view.Get()) {
        // Set aside at once, so that its names are gone before it is destroyed at the end of the frame.
        view->SetActive(false);
        GameObject::Destroy(*view);
    }
    _view = {};
    _showing = screen;
    GameObject* canvas = _canvas.Get();
    if (canvas == nullptr) return;
    canvas->SetActive(screen != TournamentScreen::None);
    switch (screen) {
    case TournamentScreen::None:
        return;
    case TournamentScreen::Lobby:
        _view = Handle<GameObject>(&TournamentLobbyScreen::Build(canvas->transform(), *_platform));
        return;
    case TournamentScreen::Results:
        _view = Handle<GameObject>(&TournamentResultsScreen::Build(canvas->transform(), *_platform));
        return;
    }
}

} // namespace brindo
