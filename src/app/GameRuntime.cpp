#include "app/GameRuntime.h"

#include "apphelpers/AudioHelper.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/InputPump.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Display.h"
#include "platform/render/Sprites.h"
#include "platform/ui/EventSystem.h"
#include "services/ServerHelper.h"
#include "toolkit/Log.h"
#include "ui/FocusFrame.h"

#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace brindo {
namespace {

EngineSettings MakeEngineSettings(const Options& options)
{
    EngineSettings settings;
    settings.fixedFrameDelta = options.fixedDeltaTime;
    return settings;
}

// The synthesised sounds: $BRINDO_SOUNDS, else the build's sound folder.
std::filesystem::path SoundsFolder()
{
    if (const char* fromEnvironment = std::getenv("BRINDO_SOUNDS"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return BRINDO_SOUNDS_DIR;
}

// The backend's address for the services, and a client that trusts its certificate.
std::unique_ptr<HttpClient> MakeHttpClient(Engine& engine, const Options& options)
{
    BackendOptions backend = CommandLine::ResolveBackend(options);
    Log::Info("Backend", "the game talks to " + backend.serverUrl + ", trusting the certificates of " +
                             (backend.caBundle.empty() ? std::string("the system's store") : backend.caBundle));
    ServerHelper::SetUrl(std::move(backend.serverUrl));
    HttpSettings settings;
    settings.caBundlePath = std::move(backend.caBundle);
    return std::make_unique<HttpClient>(engine, std::move(settings));
}

} // namespace

GameRuntime::GameRuntime(const Options& options)
{
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    // SIGINT and SIGTERM are the app's (QuitSignals): SDL's handlers would
    // only queue a quit event, which a headless run never reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    _engine = std::make_unique<Engine>(MakeEngineSettings(options));
    _http = MakeHttpClient(*_engine, options);
    DisplaySettings display{.mode = options.headless ? DisplayMode::Headless : DisplayMode::Window};
    if (options.size) std::tie(display.width, display.height) = *options.size;
    _display = Display::Create(display);
    if (!options.headless) _inputPump = std::make_unique<InputPump>(*_display, *_engine);
    _eventSystem = std::make_unique<EventSystem>(*_engine);
    FocusFrame::Create(Sprites::Load("UI/focus_frame"));
    _physics = std::make_unique<PhysicsWorld>(PhysicsSettings{}, *_engine);
    _haptics = std::make_unique<Haptics>();
    // Last, and first to go: the device opens on a worker while no other SDL subsystem starts or stops.
    _audio = std::make_unique<AudioManager>(AudioManagerSettings{.opening = DeviceOpening::InBackground});
    AudioHelper::AddSoundGroups(*_audio, SoundsFolder());
}

GameRuntime::~GameRuntime()
{
    // Scene objects go first, while the subsystems they use still exist.
    _engine->DestroyAllObjects();
    _audio.reset();
    _haptics.reset();
    _physics.reset();
    _eventSystem.reset();
    _inputPump.reset();
    _display.reset();
    _http.reset();
    _engine.reset();
}

void GameRuntime::Step()
{
    if (_inputPump) _inputPump->Poll();
    _audio->Poll();
    _engine->Step();
}

} // namespace brindo
