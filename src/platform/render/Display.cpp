/*
 * Opens the target that frames are drawn to, an SDL window or an offscreen surface, and connects
 * it to the engine through a DrawSystem. Create works in a fixed order: target and renderer,
 * screen size, draw system, engine registration, and last the entry in g_current. If opening the
 * target throws, nothing has been registered yet and the destructor releases what was already
 * made. Each display remembers the one that was current before it and puts it back if it is itself
 * current when destroyed.
 */
#include "platform/render/Display.h"

#include "platform/core/Debug.h"
#include "platform/render/Fonts.h"
#include "platform/render/PngFile.h"

#include <cassert>
#include <cstdlib>

namespace brindo {
namespace {

Display* g_current = nullptr;

// Call this right after the SDL call that failed, since a later SDL call may replace the error
// text.
[[noreturn]] void Fail(const std::string& what) { throw DisplayError(what + ": " + SDL_GetError()); }

} // namespace

std::unique_ptr<Display> Display::Create(const DisplaySettings& settings)
{
    assert(Engine::HasCurrent() && "create the engine before the display");
    assert(settings.width > 0 && settings.height > 0 && "a display needs a positive size");
    // Checked first, so that a missing font throws before a window appears.
    Fonts::Require();
    std::unique_ptr<Display> display(new Display(settings));
    if (settings.mode == DisplayMode::Window) {
        display->OpenWindow();
    } else {
        display->OpenOffscreen();
    }
    display->RefreshSize();
    const DrawSchedule schedule =
        settings.mode == DisplayMode::Window ? DrawSchedule::EveryFrame : DrawSchedule::OnRequest;
    display->_drawSystem = std::make_unique<DrawSystem>(*display->_renderer, schedule);
    // The destructor takes a null _engine to mean that no draw system was registered, so this is
    // set only once there is one.
    display->_engine = &Engine::Current();
    display->_engine->AddSystem(*display->_drawSystem);
    display->_previous = g_current;
    g_current = display.get();
    return display;
}

Display::Display(const DisplaySettings& settings) : _settings(settings) {}

Display::~Display()
{
    if (_engine != nullptr) _engine->RemoveSystem(*_drawSystem);
    if (g_current == this) g_current = _previous;
    // The draw system holds a reference to the renderer, and SDL's renderer belongs to the window,
    // so they go in this order. Left to the members' own destruction, they would be released only
    // after SDL's video had been shut down below.
    _drawSystem.reset();
    _renderer.reset();
    _window.reset();
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display* Display::Current() { return g_current; }

void Display::OpenWindow()
{
    if (_settings.renderer == RendererKind::Software) {
        // NOTE: without these SDL presents a software window through a GL
        // texture on X11, which loads Mesa and costs about 100 MiB.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // NOTE: without a session bus, SDL's use of D-Bus (screen saver, input methods) makes
    // libdbus autolaunch a dbus-launch and a dbus-daemon that outlive the game; an
    // address that names no bus keeps D-Bus off instead.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video could not start");
    // Set only after a successful start, so the destructor ends video exactly when this display
    // started it, even if a later step here throws.
    _videoStarted = true;
    _window.reset(SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _settings.width, _settings.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("The window could not be opened");
    Uint32 flags = _settings.renderer == RendererKind::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (_settings.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    RendererPtr renderer(SDL_CreateRenderer(_window.get(), -1, flags));
    if (!renderer) Fail("The window's renderer could not be created");
    _renderer = std::make_unique<Renderer>(std::move(renderer));
    float dpi = 0;
    // When SDL does not know the density, Screen keeps the value it had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        Screen::SetDpi(dpi);
    }
}

void Display::OpenOffscreen()
{
    _offscreen.reset(
        SDL_CreateRGBSurfaceWithFormat(0, _settings.width, _settings.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!_offscreen) Fail("The offscreen target could not be created");
    RendererPtr renderer(SDL_CreateSoftwareRenderer(_offscreen.get()));
    if (!renderer) Fail("The offscreen renderer could not be created");
    _renderer = std::make_unique<Renderer>(std::move(renderer), _offscreen.get());
}

void Display::RefreshSize()
{
    const SDL_Point size = _renderer->OutputSize();
    // An empty output keeps the last size, because Camera divides by it.
    if (size.x > 0 && size.y > 0) Screen::SetSize(size.x, size.y);
    // Null during Create, which sets the screen size before it makes the draw system.
    if (_drawSystem) _drawSystem->Invalidate();
}

bool Display::ResizeWindow(int width, int height)
{
    if (!_window) return false;
    SDL_SetWindowSize(_window.get(), width, height);
    return true;
}

Vector2 Display::WindowToScreen(Vector2 windowPoint) const
{
    const SDL_Point pixels = _renderer->OutputSize();
    Vector2 scale{1, 1};
    if (_window) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window.get(), &width, &height);
        if (width > 0 && height > 0) {
            // SDL gives the window's size in its own units, which on a high-DPI screen are larger
            // than pixels.
            scale = {static_cast<float>(pixels.x) / static_cast<float>(width),
                     static_cast<float>(pixels.y) / static_cast<float>(height)};
        }
    }
    // For a 400 × 800 window with 800 × 1600 pixels the scale is 2, so the point (100, 200)
    // becomes (200, 1600 - 400) = (200, 1200).
    return {windowPoint.x * scale.x, static_cast<float>(pixels.y) - windowPoint.y * scale.y};
}

bool Display::SaveScreenshot(const std::filesystem::path& file)
{
    _drawSystem->RenderNow();
    // The offscreen surface can be saved directly. A window's pixels must be read back before
    // Present, after which SDL no longer guarantees the contents of the back buffer.
    SurfacePtr pixels = _offscreen ? nullptr : _renderer->ReadPixels();
    SDL_Surface* image = _offscreen ? _offscreen.get() : pixels.get();
    const bool saved = image != nullptr && PngFile::Save(*image, file);
    if (!saved) Debug::LogError("The screenshot " + file.string() + " could not be written");
    if (!_offscreen) _renderer->Present();
    return saved;
}

} // namespace brindo
