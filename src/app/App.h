// App: the composition root. Builds the engine and the game's process-wide
// services from the command-line options, then runs the frame loop.
#pragma once

#include "app/CommandLine.h"

namespace brindo {

class App {
public:
    explicit App(Options options) : _options(std::move(options)) {}

    // Runs until the game quits or the frame budget is spent; returns the exit code.
    int Run();

private:
    Options _options;
};

} // namespace brindo
