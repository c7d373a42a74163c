// Test support for the backend services: an engine on a virtual clock with
// a real HTTP client that trusts the development server's certificate, a
// data folder of its own, every log line captured, and the development
// server started as a child process on a free port.
#pragma once

#include "TestEngine.h"
#include "devserver/DevServerProcess.h"
#include "platform/core/Task.h"
#include "platform/net/HttpClient.h"
#include "services/ServerConnector.h"
#include "toolkit/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace brindo::testing {

// A folder under the system's temporary folder, removed with its contents.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }
    // Writes a file below the folder (creating its folders) and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};

// Stands in for the browser: every address the game opens is written to a
// file, one line each. The system launcher is back when it goes.
class OpenedAddresses {
public:
    OpenedAddresses();
    OpenedAddresses(const OpenedAddresses&) = delete;
    OpenedAddresses& operator=(const OpenedAddresses&) = delete;
    ~OpenedAddresses();

    // The addresses opened so far, sorted, after waiting (a while) until there are `count`.
    [[nodiscard]] std::vector<std::string> Wait(std::size_t count) const;

private:
    TemporaryFolder _folder;
};

class ServiceTest : public EngineTest {
protected:
    ServiceTest();
    ~ServiceTest() override;

    // The certificate folder shared by every server of this test program.
    static const std::string& CertificateFolder();
    // Starts the development server with these arguments; fails the test when it does not start.
    std::unique_ptr<devserver::DevServerProcess> StartServer(const std::vector<std::string>& arguments = {});
    // A data folder for the development server with these documents.
    struct ServerData {
        std::string remoteConfig = "{}";
        std::string campaign = "{}";
        std::string versions = "[]";
    };
    std::string WriteServerData(const ServerData& documents);
    // The body of a GET through the client (the development pages).
    std::string Fetch(const std::string& url);

    // Steps frames (sleeping a little between them, as the network needs real
    // time) until the condition holds; false after `seconds` of real time.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 15);

    // Runs the task to its end on the frame loop and returns its result; the
    // failure it ended with is rethrown.
    template <typename T>
    T Await(Task<T> task)
    {
        TaskOutcome<T> outcome;
        Task<> capturing = Capture(std::move(task), outcome);
        std::move(capturing).Forget();
        if (!StepUntil([&] { return outcome.done; })) throw std::runtime_error("the task did not end in time");
        if (outcome.error) std::rethrow_exception(outcome.error);
        if constexpr (!std::is_void_v<T>) return std::move(*outcome.value);
    }

    // The connection component on a new object, pointed at the address; it
    // makes no request of its own unless the flags say so. (A second one
    // would destroy itself: it is a singleton.)
    ServerConnector& MakeConnector(const std::string& url, bool autoVersionCheck = false, bool autoCampaign = false);

    // Number of captured lines that contain the text.
    [[nodiscard]] int CountLines(const std::string& text) const;

    TemporaryFolder data;
    LogCapture log;
    HttpClient http;

private:
    template <typename T>
    struct TaskOutcome {
        bool done = false;
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        std::exception_ptr error;
    };

    template <typename T>
    static Task<> Capture(Task<T> task, TaskOutcome<T>& outcome)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
            } else {
                outcome.value.emplace(co_await std::move(task));
            }
        } catch (...) {
            outcome.error = std::current_exception();
        }
        outcome.done = true;
    }
};

} // namespace brindo::testing
