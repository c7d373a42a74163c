#include "app/App.h"

#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "toolkit/Log.h"

#include <chrono>
#include <thread>

namespace brindo {
namespace {

constexpr double TARGET_FRAME_SECONDS = 1.0 / 60.0;
constexpr const char* BOOT_SCENE = "Boot";

EngineSettings MakeEngineSettings(const Options& options)
{
    EngineSettings settings;
    settings.fixedFrameDelta = options.fixedDeltaTime;
    return settings;
}

// Sleeps away what is left of the frame, so a real-time run does not spin.
void PaceFrame(std::chrono::steady_clock::time_point frameStart)
{
    const auto budget = std::chrono::duration<double>(TARGET_FRAME_SECONDS);
    const auto elapsed = std::chrono::steady_clock::now() - frameStart;
    if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
}

} // namespace

int App::Run()
{
    if (!_options.dataDirectory.empty()) Application::SetDataDirectory(_options.dataDirectory);
    Log::SetLevel(Log::LogLevel::Information);

    Engine engine(MakeEngineSettings(_options));
    engine.scenes().Register(BOOT_SCENE, [] { GameObject::Create("Boot"); });
    engine.scenes().LoadScene(BOOT_SCENE);
    Log::Info("App", "Brindo " + Application::Version() + " started; data in " + Application::PersistentDataPath());

    const bool paced = !_options.fixedDeltaTime && !_options.frames;
    for (long frame = 0; !engine.IsQuitRequested(); ++frame) {
        if (_options.frames && frame >= *_options.frames) break;
        const auto frameStart = std::chrono::steady_clock::now();
        engine.Step();
        if (paced) PaceFrame(frameStart);
    }
    return 0;
}

} // namespace brindo
