// App: the composition root. Builds the platform and the game's
// process-wide services from the command-line options, loads the first
// scene and runs the frame loop until the game quits, the frame budget is
// spent or the automation script ends.
#pragma once

#include "app/CommandLine.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"

#include <optional>
#include <vector>

namespace brindo {

class GameRuntime;

class App {
public:
    explicit App(Options options) : _options(std::move(options)) {}

    // Returns the process exit code: 0 on success, 2 for bad input or a failed script.
    int Run();

private:
    int RunFrames(GameRuntime& runtime, std::vector<ScriptAction> actions, std::optional<ScriptRunner>& runner);

    Options _options;
};

} // namespace brindo
