// Test support for the backend services.
#include "ServiceTest.h"

#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/ServerHelper.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <unistd.h>

namespace brindo::testing {
namespace {

namespace fs = std::filesystem;

// Settings for a client that accepts the development server, whose certificate is read as the CA
// bundle from the folder given here.
HttpSettings Trusting(const std::string& certificateFolder)
{
    HttpSettings settings;
    settings.caBundlePath = devserver::DevServerProcess::CertificateFile(certificateFolder);
    return settings;
}

} // namespace

TemporaryFolder::TemporaryFolder()
{
    // The process id keeps test programs that run at the same time apart, and the counter keeps
    // the folders of one program apart: process 812 gets names ending in 812-0, then 812-1.
    static std::atomic<int> counter = 0;
    _path = fs::temp_directory_path() /
            ("brindo-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code does not throw when a file cannot be removed; an exception
    // leaving a destructor would end the program.
    std::error_code error;
    fs::remove_all(_path, error);
}

fs::path TemporaryFolder::Write(const std::string& name, const std::string& text) const
{
    const fs::path file = _path / name;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // when its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

OpenedAddresses::OpenedAddresses()
{
    const fs::path launcher = _folder.Write(
        "open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + (_folder.path() / "opened").string() + "'\n");
    // A file written through a stream is not executable, and the script has to be started as a
    // program.
    fs::permissions(launcher, fs::perms::owner_all);
    Application::SetUrlLauncher(launcher.string());
}

OpenedAddresses::~OpenedAddresses() { Application::SetUrlLauncher("xdg-open"); }

std::vector<std::string> OpenedAddresses::Wait(std::size_t count) const
{
    std::vector<std::string> lines;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // A count of 0 returns at once without reading the file. After five seconds the lines found so
    // far are returned, so callers must check how many they got.
    while (lines.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Each round reads the whole file again, so the lines of the round before have to go
        // first.
        lines.clear();
        std::ifstream file(_folder.path() / "opened");
        for (std::string line; std::getline(file, line);) lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

ServiceTest::ServiceTest() : http(engine, Trusting(CertificateFolder()))
{
    // Set before the preferences are loaded, so that this test's own folder is already in place.
    Application::SetDataDirectory(data.path().string());
    PlayerPrefs::Load();
    // A network interface that is up, whatever this machine has.
    data.Write("net/eth0/operstate", "up\n");
    Application::SetNetworkInterfaceFolder((data.path() / "net").string());
    Log::SetLevel(Log::LogLevel::Verbose);
}

ServiceTest::~ServiceTest()
{
    Log::SetLevel(Log::LogLevel::None);
    ServerHelper::SetUrl(ServerHelper::DefaultUrl);
    Application::SetNetworkInterfaceFolder("/sys/class/net");
}

ServerConnector& ServiceTest::MakeConnector(const std::string& url, bool autoVersionCheck, bool autoCampaign)
{
    ServerConnector& connector = GameObject::Create("ServerConnector").AddComponent<ServerConnector>();
    connector.serverUrl = url;
    connector.isAutoVersionCheck = autoVersionCheck;
    connector.isAutoRequestCampaign = autoCampaign;
    return connector;
}

const std::string& ServiceTest::CertificateFolder()
{
    // Made on the first call and kept until the program ends, so the client and each server
    // started here use the same certificate.
    static const std::string folder =
        devserver::DevServerProcess::MakeCertificate((fs::temp_directory_path() / "brindo-services-cert").string());
    return folder;
}

std::unique_ptr<devserver::DevServerProcess> ServiceTest::StartServer(const std::vector<std::string>& arguments)
{
    auto server = std::make_unique<devserver::DevServerProcess>(arguments, CertificateFolder());
    // This records a failure but does not stop the test; the caller still gets the object.
    EXPECT_TRUE(server->IsRunning()) << "the development server did not start";
    return server;
}

std::string ServiceTest::WriteServerData(const ServerData& documents)
{
    static int count = 0;
    const std::string folder = "server-data-" + std::to_string(count++);
    data.Write(folder + "/remote_config.json", documents.remoteConfig);
    data.Write(folder + "/campaign.json", documents.campaign);
    data.Write(folder + "/versions.json", documents.versions);
    return (data.path() / folder).string();
}

std::string ServiceTest::Fetch(const std::string& url)
{
    HttpRequest request{.method = HttpMethod::Get, .url = url, .headers = {}, .body = {}};
    // Only the body is handed on; a failure of the request's task is rethrown by Await.
    return Await(http.Send(std::move(request))).body;
}

bool ServiceTest::StepUntil(const std::function<bool()>& condition, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition comes before the deadline, so one that already holds needs no frame, and one
    // met by the last step still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Engine time and real time run apart: sixty rounds make one engine second but may take
        // little more than 60 ms, while the limit counts real time.
        engine.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int ServiceTest::CountLines(const std::string& text) const
{
    int count = 0;
    // A line counts once however often it holds the text.
    for (const auto& line : log.lines) count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

} // namespace brindo::testing
