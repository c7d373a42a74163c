// CommandLine: the program's flags. Parse() turns argv into Options or a
// clear error; HelpText() lists every flag.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brindo {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string dataDirectory;            // empty: the standard data folder
    std::optional<float> fixedDeltaTime;  // every frame lasts exactly this long
    std::optional<long> frames;           // stop after this many frames
    std::string scene;                    // empty: the game's first scene
    std::string screenshot;               // a PNG written when the run ends
    std::string script;                   // automation actions to play
    std::string trace;                    // game events written as JSON lines
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

class CommandLine {
public:
    [[nodiscard]] static ParseResult Parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static std::string HelpText();
};

} // namespace brindo
