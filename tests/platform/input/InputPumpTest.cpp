/*
 * Checks how SDL events become touches, keys, quit requests and screen sizes. Each test pushes
 * events into SDL's queue, lets the pump poll them, and then reads the result from the engine.
 * Calling engine.Step between polls closes a frame, which is what moves a touch on from Began and
 * frees the number of a lifted finger.
 */
#include "TestEngine.h"

#include "platform/input/InputPump.h"
#include "platform/render/Display.h"

using namespace brindo;

namespace {

// A 270 × 480 window under SDL's dummy video driver, with events pushed into SDL's queue.
class InputPumpTest : public brindo::testing::EngineTest {
protected:
    InputPumpTest()
        : display(Display::Create({.mode = DisplayMode::Window, .width = 270, .height = 480, .title = "input"})),
          pump(*display)
    {
        // Drops what SDL queued while starting up and creating the window, so a test polls its own
        // events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void PushMouse(Uint32 type, int x, int y, Uint32 which = 0)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion = {type, 0, 0, which, SDL_BUTTON_LMASK, x, y, 0, 0};
        } else {
            // The state field stays 0 for presses and releases alike; the event type tells them
            // apart.
            event.button = {type, 0, 0, which, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
        }
        SDL_PushEvent(&event);
    }
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        // Finger coordinates are fractions of the window from its top left, not pixels.
        SDL_Event event{};
        event.tfinger = {type, 0, 1, finger, x, y, 0, 0, 1, 0};
        SDL_PushEvent(&event);
    }
    void PushKey(Uint32 type, SDL_Keycode key)
    {
        SDL_Event event{};
        event.key.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // Returns null when no touch has that number. The pointer leads into the engine's touch list,
    // so the tests look the touch up again after each poll.
    const Touch* Find(int id)
    {
        for (const Touch& touch : engine.input().touches()) {
            if (touch.fingerId == id) return &touch;
        }
        return nullptr;
    }

    // Declared before pump, which is built from *display and must be destroyed first.
    std::unique_ptr<Display> display;
    InputPump pump;
};

} // namespace

TEST_F(InputPumpTest, TheLeftMouseButtonIsTouchZeroInScreenPixelsFromTheBottomLeft)
{
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    PushMouse(SDL_MOUSEMOTION, 30, 400, SDL_TOUCH_MOUSEID);  // made up from a finger: ignored
    pump.Poll();
    ASSERT_NE(Find(0), nullptr);
    // SDL counts y from the top and the engine from the bottom: 480 - 20 = 460.
    EXPECT_EQ(Find(0)->position, (Vector2{10, 460}));
    EXPECT_EQ(Find(0)->phase, TouchPhase::Began);
    engine.Step(0.016);

    PushMouse(SDL_MOUSEMOTION, 40, 80);
    pump.Poll();
    EXPECT_EQ(Find(0)->phase, TouchPhase::Moved);
    // Measured from the press at (10, 460) to (40, 480 - 80 = 400). Had the ignored motion
    // counted, the difference would be smaller.
    EXPECT_EQ(Find(0)->deltaPosition, (Vector2{30, -60}));
    PushMouse(SDL_MOUSEBUTTONUP, 40, 80);
    pump.Poll();
    EXPECT_EQ(Find(0)->phase, TouchPhase::Ended);
}

TEST_F(InputPumpTest, FingersAreTouchesFromOneUpAndFreeTheirNumberWhenLifted)
{
    PushFinger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 1002, 0.1f, 0.9f);
    pump.Poll();
    ASSERT_NE(Find(1), nullptr);
    ASSERT_NE(Find(2), nullptr);
    // x is 0.5 * 270 = 135 and y is (1 - 0.25) * 480 = 360.
    EXPECT_EQ(Find(1)->position, (Vector2{135, 360}));
    EXPECT_NEAR(Find(2)->position.y, 48, 1e-3f);

    PushFinger(SDL_FINGERUP, 1001, 0.5f, 0.25f);
    pump.Poll();
    engine.Step(0.016);
    // Finger 1002 is still down and keeps number 2, so the new finger takes the freed 1. Its x is
    // 0.2 * 270 = 54.
    PushFinger(SDL_FINGERDOWN, 1003, 0.2f, 0.2f);
    pump.Poll();
    ASSERT_NE(Find(1), nullptr);
    EXPECT_EQ(Find(1)->phase, TouchPhase::Began);
    EXPECT_NEAR(Find(1)->position.x, 54, 1e-3f);
}

TEST_F(InputPumpTest, EscapeIsTheBackKeyAndClosingTheWindowQuits)
{
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_BACKQUOTE);
    pump.Poll();
    EXPECT_TRUE(engine.input().GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(engine.input().GetKeyDown(KeyCode::BackQuote));
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    pump.Poll();
    // No Step runs between the two polls, so a release takes effect within the same frame.
    EXPECT_FALSE(engine.input().GetKey(KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    pump.Poll();
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(InputPumpTest, AResizedWindowResizesTheScreen)
{
    // The window really gets the new size and the pushed event names the same one, so the two
    // sources agree.
    SDL_SetWindowSize(display->window(), 300, 600);
    pump.Poll();
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.windowID = SDL_GetWindowID(display->window());
    resized.window.data1 = 300;
    resized.window.data2 = 600;
    SDL_PushEvent(&resized);
    pump.Poll();
    EXPECT_EQ(Screen::size(), (Vector2{300, 600}));
}
