// brindo: the game's program. See --help.
#include "app/App.h"
#include "app/CommandLine.h"
#include "app/MoveLogVerification.h"
#include "platform/device/Application.h"

#include <cstdio>
#include <string>
#include <vector>

// Parses the arguments after the program name, then takes the first case that applies: a parse
// error goes to stderr with exit code 2, then help, then version, both exiting with 0.
int main(int argc, char** argv)
{
    using namespace brindo;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    ParseResult parsed = CommandLine::Parse(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brindo: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(CommandLine::HelpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("brindo %s (%s)\n", Application::Version().c_str(), Application::Identifier().c_str());
        return 0;
    }
    // A non-empty verify option ends here with the command's own result as exit code, so no App is
    // constructed for it.
    if (!parsed.options.verify.empty()) return MoveLogVerification::RunCommand(parsed.options.verify);
    return App(std::move(parsed.options)).Run();
}
