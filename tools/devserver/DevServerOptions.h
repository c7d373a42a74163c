// DevServerOptions: the development server's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace devserver {

// Faults the server can be told to show, for tests of the client's failure paths.
struct FailureInjection {
    // Answer with this status (and an envelope holding `errorText`, or plain text).
    std::optional<int> status;
    std::string errorText = "injected failure";
    bool plainBody = false;
    // Wait this long before answering.
    int delayMs = 0;
    // Close the connection without an answer.
    bool dropConnection = false;
    // Never answer (until the server stops).
    bool hang = false;
    // Faults apply to paths starting with this; empty: every path outside /dev/.
    std::string pathPrefix;

    [[nodiscard]] bool AppliesTo(const std::string& path) const;
};

struct DevServerOptions {
    int port = 6542;
    std::string certPath;
    std::string keyPath;
    std::string databasePath = ":memory:";
    std::string dataDirectory;
    // Where /dev/videos/ looks after the data folder's videos/ (the generated promotional videos).
    std::string videosDirectory;
    // The versions the version check answers; empty: versions.json of the data folder.
    std::vector<std::string> versions;
    // Added to the server's clock in the server-time answer.
    long long clockOffsetMs = 0;
    bool quiet = false;
    FailureInjection failure;
};

// The options, or an error text (starting "usage" for --help).
struct ParsedOptions {
    std::optional<DevServerOptions> options;
    std::string message;
};

[[nodiscard]] ParsedOptions ParseOptions(int argc, char** argv, DevServerOptions defaults);
[[nodiscard]] std::string UsageText();

} // namespace devserver
