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
class MonkeyRun;

class App {
public:
    explicit App(Options options) : _options(std::move(options)) {}

    // Returns the process exit code: 0 on success, 2 for bad input, a failed
    // script or an invariant the monkey found broken.
    int Run();

private:
    // What drives the run besides a person; both live longer than the
    // runtime, whose shutdown resumes their waiting tasks as cancelled.
    struct Drivers {
        std::optional<ScriptRunner>& runner;
        std::optional<MonkeyRun>& monkey;
    };

    int RunFrames(GameRuntime& runtime, std::vector<ScriptAction> actions, Drivers drivers);

    Options _options;
};

} // namespace brindo
