// CommandLine: the program's flags. Parse() turns argv into Options or a
// clear error; HelpText() lists every flag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brindo {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool dev = false;                     // the development console and the verbose log
    bool stats = false;                   // print what the run cost when it ends
    std::string dataDirectory;            // empty: the standard data folder
    std::optional<float> fixedDeltaTime;  // every frame lasts exactly this long
    std::optional<long> frames;           // stop after this many frames
    std::string scene;                    // empty: the game's first scene
    std::string screenshot;               // a PNG written when the run ends
    std::string script;                   // automation actions to play
    std::string trace;                    // game events written as JSON lines
    std::string verify;                   // a move log to verify instead of running the game
    std::optional<std::uint64_t> monkey;  // the seed of a random player (docs/automation.md)
    std::string serverUrl;                // empty: $BRINDO_SERVER_URL, else the development server
    std::string caBundle;                 // empty: $BRINDO_CA_BUNDLE, else the development certificate
    std::optional<std::pair<int, int>> size;  // window or headless frame size in pixels
};

// The backend the game talks to and the certificates it trusts for it.
struct BackendOptions {
    std::string serverUrl;
    std::string caBundle;  // empty: the system's certificate store
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

class CommandLine {
public:
    [[nodiscard]] static ParseResult Parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static std::string HelpText();
    // Each of the flag, the environment variable, the default, the first that
    // is set: the development server on this machine, trusted through the
    // certificate scripts/setup makes when it exists; any other server and a
    // missing certificate go by the system's store.
    [[nodiscard]] static BackendOptions ResolveBackend(const Options& options);
    // $XDG_DATA_HOME (else ~/.local/share) + "/brindo/devserver/dev-cert.pem".
    [[nodiscard]] static std::string DevelopmentCertificate();
};

} // namespace brindo
