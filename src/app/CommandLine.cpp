/*
 * Turns the program's arguments into Options and settles which backend and certificates a run
 * uses. One table of flags feeds both parsing and help: Parse() finds the entry for an argument
 * and lets its apply function check and store the value, and HelpText() prints the same entries,
 * so a new row is parsed and listed at once. The first error ends parsing. ResolveBackend() takes
 * the finished Options and fills what the flags left empty from the environment, then from
 * defaults.
 */
#include "app/CommandLine.h"

#include "services/ServerHelper.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

namespace brindo {
namespace {

// A non-null argument does two jobs: it tells Parse() to fetch a value, and it is the placeholder
// shown in the help text and in the error for a missing value.
struct Flag {
    const char* name;
    const char* argument;  // null when the flag takes none
    const char* help;
    std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

// Accepts the text only when the whole of it is one number that fits the type. "12" gives 12,
// while "12x" stops before the end, "" has no digits and a number too large for the type reports
// an error, so all three give nullopt. from_chars also takes no leading space or plus sign, and no
// minus sign for an unsigned type.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text)
{
    Number value{};
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::string NeedsValue(const char* flag, const std::string& value)
{
    return value.empty() ? std::string(flag) + " needs a value" : std::string();
}

const std::vector<Flag>& Flags()
{
    // Built once, on the first call, and not changed afterwards, so the pointers FindFlag() hands
    // out stay valid. The order here is the order of the help text.
    static const std::vector<Flag> flags = {
        {"--help", nullptr, "show this help and exit",
         [](Options& o, const std::string&) { o.help = true; return std::string(); }},
        {"--version", nullptr, "print the version and exit",
         [](Options& o, const std::string&) { o.version = true; return std::string(); }},
        {"--headless", nullptr, "run without a window or sound card",
         [](Options& o, const std::string&) { o.headless = true; return std::string(); }},
        {"--dev", nullptr, "development run: the back-quote key shows the console, the log is verbose (match seeds too)",
         [](Options& o, const std::string&) { o.dev = true; return std::string(); }},
        {"--stats", nullptr, "print at exit the frames, the frame work time, the CPU time and the peak memory",
         [](Options& o, const std::string&) { o.stats = true; return std::string(); }},
        {"--data-dir", "DIR", "keep settings, records and caches in DIR",
         [](Options& o, const std::string& value) {
             o.dataDirectory = value;
             return value.empty() ? std::string("--data-dir needs a folder") : std::string();
         }},
        {"--fixed-dt", "SECONDS", "make every frame last exactly SECONDS (deterministic runs)",
         [](Options& o, const std::string& value) {
             auto seconds = ParseNumber<float>(value);
             if (!seconds || *seconds <= 0 || *seconds > 1) return std::string("--fixed-dt needs seconds between 0 and 1");
             o.fixedDeltaTime = *seconds;
             return std::string();
         }},
        {"--scene", "NAME", "start in the scene NAME (Game, MergeGame, Gallery, DiceTable, ...)",
         [](Options& o, const std::string& value) { o.scene = value; return NeedsValue("--scene", value); }},
        {"--screenshot", "FILE", "write the last frame as a PNG when the run ends",
         [](Options& o, const std::string& value) { o.screenshot = value; return NeedsValue("--screenshot", value); }},
        {"--script", "FILE", "play the automation actions in FILE (see docs/automation.md)",
         [](Options& o, const std::string& value) { o.script = value; return NeedsValue("--script", value); }},
        {"--trace", "FILE", "write one JSON line per game event to FILE",
         [](Options& o, const std::string& value) { o.trace = value; return NeedsValue("--trace", value); }},
        {"--verify", "FILE", "recompute the match of the move log FILE, print its score and whether it verifies",
         [](Options& o, const std::string& value) { o.verify = value; return NeedsValue("--verify", value); }},
        {"--monkey", "SEED", "play at random from SEED, checking the game's invariants (see docs/automation.md)",
         [](Options& o, const std::string& value) {
             auto seed = ParseNumber<std::uint64_t>(value);
             if (!seed) return std::string("--monkey needs a whole number as its seed");
             // Zero is a valid seed: App tests whether the optional is set, not its value.
             o.monkey = *seed;
             return std::string();
         }},
        {"--server-url", "URL", "talk to the backend at URL (also $BRINDO_SERVER_URL)",
         [](Options& o, const std::string& value) { o.serverUrl = value; return NeedsValue("--server-url", value); }},
        {"--ca-bundle", "FILE", "trust the certificates in the PEM FILE for it (also $BRINDO_CA_BUNDLE)",
         [](Options& o, const std::string& value) { o.caBundle = value; return NeedsValue("--ca-bundle", value); }},
        {"--size", "WxH", "make the window (or the headless frame) W by H pixels, 540x960 by default",
         [](Options& o, const std::string& value) {
             const auto cross = value.find('x');
             // For "540x960" the cross is at 3, which gives 540 and 960. Without an x, substr()
             // takes the whole text as the width and the height stays empty, so "540" is refused;
             // "540x960x2" fails too, because "960x2" is not a number.
             auto width = ParseNumber<int>(value.substr(0, cross));
             auto height = cross == std::string::npos ? std::nullopt : ParseNumber<int>(value.substr(cross + 1));
             if (!width || !height || *width < 1 || *height < 1) return std::string("--size needs WIDTHxHEIGHT in pixels");
             o.size = std::pair{*width, *height};
             return std::string();
         }},
        {"--frames", "N", "run N frames, then exit",
         [](Options& o, const std::string& value) {
             auto frames = ParseNumber<long>(value);
             // Zero is allowed; the loop in App::RunFrames() then ends before its first step.
             if (!frames || *frames < 0) return std::string("--frames needs a whole number of frames");
             o.frames = *frames;
             return std::string();
         }},
    };
    return flags;
}

// The first of the values that is not empty.
std::string FirstSet(std::initializer_list<std::string> values)
{
    for (const std::string& value : values) {
        if (!value.empty()) return value;
    }
    return {};
}

// Gives "" for an unset variable, so FirstSet() treats unset and empty alike and moves on to its
// next candidate.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

const Flag* FindFlag(const std::string& name)
{
    for (const Flag& flag : Flags()) {
        if (name == flag.name) return &flag;
    }
    return nullptr;
}

} // namespace

ParseResult CommandLine::Parse(const std::vector<std::string>& arguments)
{
    ParseResult result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first equals sign only, so "--trace=a=b" gives the name "--trace" and the
        // value "a=b".
        if (auto equals = name.find('='); equals != std::string::npos && name.starts_with("--")) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            inlineValue = true;
        }
        const Flag* flag = FindFlag(name);
        if (flag == nullptr) {
            result.error = "unknown option " + name + " (try --help)";
            return result;
        }
        // An inline value, even an empty one as in "--scene=", keeps the next argument from being
        // taken; the flag's own check then refuses the empty text.
        if (flag->argument != nullptr && !inlineValue) {
            if (i + 1 >= arguments.size()) {
                result.error = name + " needs " + flag->argument;
                return result;
            }
            value = arguments[++i];
        }
        // The apply functions write straight into the result, so a repeated flag overwrites its
        // earlier value. After an error the options may be only partly filled, so a caller has to
        // look at error first.
        if (std::string error = flag->apply(result.options, value); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    return result;
}

std::string CommandLine::HelpText()
{
    std::ostringstream text;
    text << "Usage: brindo [options]\n\nOptions:\n";
    for (const Flag& flag : Flags()) {
        std::string left = flag.name;
        if (flag.argument != nullptr) left += std::string(" ") + flag.argument;
        text << "  " << left;
        // Pads the left part to 22 characters: "--size WxH" has 10 and gets 12 spaces. A left part
        // of 22 or more would run straight into its help text.
        for (std::size_t pad = left.size(); pad < 22; ++pad) text << ' ';
        text << flag.help << '\n';
    }
    return text.str();
}

BackendOptions CommandLine::ResolveBackend(const Options& options)
{
    // The default URL counts as the default even when a flag or the variable names it, because the
    // test below compares the text; another spelling of the same address does not match. A bundle
    // named by flag or variable is kept as it is.
    BackendOptions backend{
        .serverUrl = FirstSet({options.serverUrl, Environment("BRINDO_SERVER_URL"), ServerHelper::DefaultUrl}),
        .caBundle = FirstSet({options.caBundle, Environment("BRINDO_CA_BUNDLE")})};
    // Only the development server is trusted through its own certificate by default.
    if (backend.caBundle.empty() && backend.serverUrl == ServerHelper::DefaultUrl &&
        std::filesystem::exists(DevelopmentCertificate())) {
        backend.caBundle = DevelopmentCertificate();
    }
    return backend;
}

std::string CommandLine::DevelopmentCertificate()
{
    const std::string home = FirstSet({Environment("XDG_DATA_HOME"), Environment("HOME") + "/.local/share"});
    return home + "/brindo/devserver/dev-cert.pem";
}

} // namespace brindo
