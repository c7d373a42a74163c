// Display: where frames go. In a window (portrait, resizable, high-DPI
// aware) or headless, into an offscreen software target that is drawn only
// when a screenshot is asked for; headless runs never start SDL's video.
// Creating a display registers its draw system with the current engine;
// destroy the display before the engine.
//
//   auto display = Display::Create({.mode = DisplayMode::Headless});
//   engine.Step();
//   display->SaveScreenshot("frame.png");
#pragma once

#include "platform/core/Math.h"
#include "platform/render/DrawSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlPointers.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace brindo {

enum class DisplayMode { Window, Headless };
// SDL's software renderer needs far less memory than a GL one (about 10 MiB
// against about 100 MiB for a bare window under Xvfb), so it is the default.
enum class RendererKind { Software, Accelerated };

struct DisplaySettings {
    DisplayMode mode = DisplayMode::Window;
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    std::string title = "Brindo";
    RendererKind renderer = RendererKind::Software;
    bool vsync = false;
};

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Display {
public:
    // Throws DisplayError when SDL refuses, or FontError when the font is missing.
    [[nodiscard]] static std::unique_ptr<Display> Create(const DisplaySettings& settings);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    // The display that was created last and is still alive, or null.
    [[nodiscard]] static Display* Current();

    // Draws the scene now and writes it as a PNG; false (and logged) on failure.
    bool SaveScreenshot(const std::filesystem::path& file);
    // Reads the target's pixel size again (after the window was resized); the next frame draws in full.
    void RefreshSize();
    // Asks the window for this size, as a person dragging its edge does (the
    // size-change event then resizes the screen); false headless.
    bool ResizeWindow(int width, int height);
    // Makes the next frame draw and present in full (the window was uncovered).
    void InvalidateFrame() { _drawSystem->Invalidate(); }
    // A point in window coordinates (SDL's, origin top left) as screen pixels (origin bottom left).
    [[nodiscard]] Vector2 WindowToScreen(Vector2 windowPoint) const;

    [[nodiscard]] DisplayMode mode() const { return _settings.mode; }
    [[nodiscard]] SDL_Window* window() const { return _window.get(); }
    [[nodiscard]] Renderer& renderer() const { return *_renderer; }
    [[nodiscard]] DrawSystem& drawSystem() const { return *_drawSystem; }

private:
    explicit Display(const DisplaySettings& settings);
    void OpenWindow();
    void OpenOffscreen();

    DisplaySettings _settings;
    Engine* _engine = nullptr;
    Display* _previous = nullptr;
    bool _videoStarted = false;
    WindowPtr _window;
    SurfacePtr _offscreen;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<DrawSystem> _drawSystem;
};

} // namespace brindo
