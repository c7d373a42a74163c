/*
 * Plays the game by itself with random taps, drags, keys, resizes and pauses. RunAsync plays one
 * gesture after another until a quit is requested; a press or key goes down near a frame's start
 * and is held over later frames. The gestures are drawn from one seeded generator, so the order of
 * the draws is part of what a seed reproduces. They become SDL events in Send, which hands them to
 * the window's queue or, headless, to a pump of the player's own.
 */
#include "app/MonkeyPlayer.h"

#include "app/MonkeyTargets.h"
#include "navigation/SingleNavigation.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/Engine.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <array>

namespace brindo {
namespace {

// The odds of each gesture, out of 100, when the player is free.
constexpr int TAP_TARGET_ODDS = 40;
constexpr int TAP_ANYWHERE_ODDS = 10;
constexpr int DRAG_ODDS = 8;
constexpr int KEY_ODDS = 14;
// With the other odds this makes 73, so the remaining 27 in 100 go to holding still.
constexpr int RESIZE_ODDS = 1;

constexpr std::array<SDL_Keycode, 13> KEYS = {SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN, SDLK_1,    SDLK_2,
                                               SDLK_3,      SDLK_4,     SDLK_5,      SDLK_LEFT, SDLK_RIGHT,
                                               SDLK_UP,     SDLK_DOWN,  SDLK_TAB};

// A third of the players let their matches run to the last row or the
// clock, drawn apart from the gestures so that they stay the same.
constexpr std::uint64_t TEMPERAMENT_SALT = 0x9E3779B97F4A7C15;

// A forbidden button's area grown by half its size on each side, so a
// press near it while its popup still moves stays away from it.
bool IsNearForbidden(Vector2 point, MatchEnding ending)
{
    for (const Rect& button : MonkeyTargets::Forbidden(ending)) {
        // A button at x 100 and 40 wide is widened to 80 through 160.
        const Rect near{button.x - button.width / 2, button.y - button.height / 2, button.width * 2, button.height * 2};
        if (near.Contains(point)) return true;
    }
    return false;
}

MatchEnding TemperamentOf(std::uint64_t seed)
{
    std::mt19937_64 temperament(seed ^ TEMPERAMENT_SALT);
    return temperament() % 3 == 0 ? MatchEnding::LetRun : MatchEnding::MayFinish;
}

// Keys that press the focused button: not while the exit popup is open.
bool PressesFocused(SDL_Keycode key) { return key == SDLK_SPACE || key == SDLK_RETURN; }

} // namespace

MonkeyPlayer::MonkeyPlayer(std::uint64_t seed, Display& display)
    : _random(seed), _ending(TemperamentOf(seed)), _display(display)
{
    if (_display.window() == nullptr) _headlessPump = std::make_unique<InputPump>(_display);
}

Task<> MonkeyPlayer::RunAsync()
{
    while (!Engine::Current().IsQuitRequested()) {
        // Waiting here also keeps the loop from spinning when a gesture ends without a wait, as a
        // blocked tap or a resize does.
        co_await NextFrameStart();
        co_await PlayOne();
    }
}

Task<> MonkeyPlayer::PlayOne()
{
    const int roll = Between(0, 99);
    // Bands of the roll: 0 to 39 taps a target, 40 to 49 anywhere, 50 to 57 drags, 58 to 71
    // presses a key, 72 resizes and 73 to 99 holds still.
    int threshold = TAP_TARGET_ODDS + TAP_ANYWHERE_ODDS;
    if (roll < threshold) {
        const Vector2 point = roll < TAP_TARGET_ODDS ? PickPoint() : RandomPointIn({0, 0, Screen::size().x, Screen::size().y});
        if (MayPress() && !IsNearForbidden(point, _ending)) co_await Tap(point);
        co_return;
    }
    if (roll < (threshold += DRAG_ODDS)) {
        const Vector2 from = PickPoint();
        const Vector2 to = RandomPointIn({0, 0, Screen::size().x, Screen::size().y});
        if (MayPress() && !IsNearForbidden(from, _ending)) co_await Drag(from, to);
        co_return;
    }
    if (roll < (threshold += KEY_ODDS)) {
        co_await PressKey();
        co_return;
    }
    if (roll < threshold + RESIZE_ODDS) {
        Resize();
        co_return;
    }
    co_await HoldStill();
}

bool MonkeyPlayer::MayPress() const
{
    // Without a navigation instance nothing can be busy, so pressing is allowed.
    return !(SingleNavigation::HasInstance() && SingleNavigation::Instance().IsBusy());
}

Vector2 MonkeyPlayer::PickPoint()
{
    const std::vector<Rect> targets = MonkeyTargets::Collect();
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    // Also guards the draw below: with no targets, Between(0, -1) would divide by a span of zero.
    if (targets.empty()) return RandomPointIn(screen);
    return RandomPointIn(targets[static_cast<std::size_t>(Between(0, static_cast<int>(targets.size()) - 1))]);
}

// A point of the area that is also on the screen.
Vector2 MonkeyPlayer::RandomPointIn(Rect area)
{
    const Vector2 screen = Screen::size();
    const float left = std::clamp(area.x, 0.0f, screen.x - 1);
    // Clamping the far edge to no less than the near one keeps the range valid even for an area
    // off the screen: at x 1200 on a screen 1080 wide, left and right both become 1079.
    const float right = std::clamp(area.XMax(), left, screen.x - 1);
    const float bottom = std::clamp(area.y, 0.0f, screen.y - 1);
    const float top = std::clamp(area.YMax(), bottom, screen.y - 1);
    // Steps of a thousandth, both ends included.
    const auto fraction = [this] { return static_cast<float>(Between(0, 1000)) / 1000.0f; };
    const float x = left + (right - left) * fraction();
    const float y = bottom + (top - bottom) * fraction();
    return {x, y};
}

Task<> MonkeyPlayer::Tap(Vector2 point)
{
    SendButton(SDL_MOUSEBUTTONDOWN, point);
    // One tap in ten is a long press of 7 to 60 frames. The minimum of 1 keeps press and release
    // out of the same frame.
    const int holdFrames = Chance(0.1) ? Between(7, 60) : Between(1, 6);
    for (int frame = 0; frame < holdFrames; ++frame) co_await NextFrameStart();
    SendButton(SDL_MOUSEBUTTONUP, point);
}

Task<> MonkeyPlayer::Drag(Vector2 from, Vector2 to)
{
    SendButton(SDL_MOUSEBUTTONDOWN, from);
    const int steps = Between(2, 30);
    for (int step = 1; step <= steps; ++step) {
        co_await NextFrameStart();
        // Ends at exactly 1, so the last motion lands on the release point; with 4 steps the
        // pointer stands at 25, 50, 75 and 100 percent.
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        SendMotion({from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along});
    }
    co_await NextFrameStart();
    SendButton(SDL_MOUSEBUTTONUP, to);
}

Task<> MonkeyPlayer::PressKey()
{
    const SDL_Keycode key = KEYS[static_cast<std::size_t>(Between(0, static_cast<int>(KEYS.size()) - 1))];
    // The turn is given up rather than another key drawn.
    if (PressesFocused(key) && MonkeyTargets::IsExitPopupOpen()) co_return;
    SendKey(SDL_KEYDOWN, key);
    const int holdFrames = Between(1, 4);
    for (int frame = 0; frame < holdFrames; ++frame) co_await NextFrameStart();
    SendKey(SDL_KEYUP, key);
}

// Mostly a short pause; now and then long enough for a match's clock to run down.
Task<> MonkeyPlayer::HoldStill()
{
    const int frames = Chance(0.03) ? Between(60, 1200) : Between(1, 30);
    for (int frame = 0; frame < frames; ++frame) co_await NextFrameStart();
}

void MonkeyPlayer::Resize()
{
    SDL_Window* window = _display.window();
    // Headless there is no window to resize, so the turn passes without a draw.
    if (window == nullptr) return;
    SDL_SetWindowSize(window, Between(320, 1080), Between(480, 1280));
}

int MonkeyPlayer::Between(int low, int high)
{
    // Both ends count, so high must not be below low: Between(1, 6) has a span of 6 and adds a
    // remainder of 0 to 5 to 1.
    const auto span = static_cast<std::uint64_t>(high - low + 1);
    return low + static_cast<int>(_random() % span);
}

// Compares in millionths: odds of 0.03 hold for remainders below 30000.
bool MonkeyPlayer::Chance(double odds) { return static_cast<double>(_random() % 1'000'000) < odds * 1'000'000; }

void MonkeyPlayer::SendButton(Uint32 type, Vector2 screenPoint)
{
    const SDL_Point window = ToWindow(screenPoint);
    SDL_Event event{};
    event.button = SDL_MouseButtonEvent{.type = type,
                                        .timestamp = 0,
                                        .windowID = 0,
                                        .which = 0,
                                        .button = SDL_BUTTON_LEFT,
                                        .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                                        .clicks = 1,
                                        .padding1 = 0,
                                        .x = window.x,
                                        .y = window.y};
    Send(event);
}

void MonkeyPlayer::SendMotion(Vector2 screenPoint)
{
    const SDL_Point window = ToWindow(screenPoint);
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    // Marks the left button as held, since motion is sent only in the middle of a drag.
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = window.x;
    event.motion.y = window.y;
    Send(event);
}

void MonkeyPlayer::SendKey(Uint32 type, SDL_Keycode key)
{
    SDL_Event event{};
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    // Looked up so that code reading keys by either field sees the same key.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Send(event);
}

// A window takes the event through its queue, read at the next frame's
// start; headless, the pump applies it now, at this frame's start.
void MonkeyPlayer::Send(SDL_Event event)
{
    if (_headlessPump) {
        _headlessPump->Handle(event);
        return;
    }
    event.common.timestamp = SDL_GetTicks();
    // SDL copies the event into its queue, so the local may go.
    SDL_PushEvent(&event);
}

// Window coordinates (origin top left, in window points) of a screen pixel.
SDL_Point MonkeyPlayer::ToWindow(Vector2 screenPoint) const
{
    const Vector2 screen = Screen::size();
    Vector2 scale{1, 1};
    if (SDL_Window* window = _display.window()) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // A window size of zero leaves the scale at 1.
        if (width > 0 && height > 0) scale = {static_cast<float>(width) / screen.x, static_cast<float>(height) / screen.y};
    }
    // On a 1080 by 1920 screen in a 540 by 960 window, pixel (540, 480) becomes (270, 720).
    return {static_cast<int>(screenPoint.x * scale.x), static_cast<int>((screen.y - screenPoint.y) * scale.y)};
}

} // namespace brindo
