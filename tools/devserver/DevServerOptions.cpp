#include "DevServerOptions.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>

namespace devserver {
namespace {

std::optional<long long> ToNumber(const std::string& text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string> SplitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

using ValueSetter = std::function<bool(DevServerOptions&, const std::string&)>;
using FlagSetter = std::function<void(DevServerOptions&)>;

bool SetNumber(const std::string& text, long long low, long long high, const std::function<void(long long)>& set)
{
    const auto number = ToNumber(text);
    if (!number || *number < low || *number > high) return false;
    set(*number);
    return true;
}

const std::map<std::string, ValueSetter>& ValueOptions()
{
    static const std::map<std::string, ValueSetter> options = {
        {"--port", [](DevServerOptions& o, const std::string& v) {
             return SetNumber(v, 0, 65535, [&](long long n) { o.port = static_cast<int>(n); });
         }},
        {"--cert", [](DevServerOptions& o, const std::string& v) {
             o.certPath = v;
             return true;
         }},
        {"--key", [](DevServerOptions& o, const std::string& v) {
             o.keyPath = v;
             return true;
         }},
        {"--db", [](DevServerOptions& o, const std::string& v) {
             o.databasePath = v;
             return true;
         }},
        {"--data-dir", [](DevServerOptions& o, const std::string& v) {
             o.dataDirectory = v;
             return true;
         }},
        {"--videos-dir", [](DevServerOptions& o, const std::string& v) {
             o.videosDirectory = v;
             return true;
         }},
        {"--versions", [](DevServerOptions& o, const std::string& v) {
             o.versions = SplitCommas(v);
             return !o.versions.empty();
         }},
        {"--clock-offset-ms", [](DevServerOptions& o, const std::string& v) {
             return SetNumber(v, -(1LL << 50), 1LL << 50, [&](long long n) { o.clockOffsetMs = n; });
         }},
        {"--fail-status", [](DevServerOptions& o, const std::string& v) {
             return SetNumber(v, 100, 599, [&](long long n) { o.failure.status = static_cast<int>(n); });
         }},
        {"--fail-error", [](DevServerOptions& o, const std::string& v) {
             o.failure.errorText = v;
             return true;
         }},
        {"--fail-path", [](DevServerOptions& o, const std::string& v) {
             o.failure.pathPrefix = v;
             return true;
         }},
        {"--delay-ms", [](DevServerOptions& o, const std::string& v) {
             return SetNumber(v, 0, 3'600'000, [&](long long n) { o.failure.delayMs = static_cast<int>(n); });
         }},
    };
    return options;
}

const std::map<std::string, FlagSetter>& FlagOptions()
{
    static const std::map<std::string, FlagSetter> flags = {
        {"--fail-plain", [](DevServerOptions& o) { o.failure.plainBody = true; }},
        {"--drop-connection", [](DevServerOptions& o) { o.failure.dropConnection = true; }},
        {"--hang", [](DevServerOptions& o) { o.failure.hang = true; }},
        {"--quiet", [](DevServerOptions& o) { o.quiet = true; }},
    };
    return flags;
}

} // namespace

bool FailureInjection::AppliesTo(const std::string& path) const
{
    return pathPrefix.empty() ? !path.starts_with("/dev/") : path.starts_with(pathPrefix);
}

ParsedOptions ParseOptions(int argc, char** argv, DevServerOptions defaults)
{
    DevServerOptions options = std::move(defaults);
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") return {std::nullopt, UsageText()};
        if (auto flag = FlagOptions().find(name); flag != FlagOptions().end()) {
            flag->second(options);
            continue;
        }
        auto value = ValueOptions().find(name);
        if (value == ValueOptions().end()) return {std::nullopt, "unknown option " + name + "\n" + UsageText()};
        if (i + 1 >= argc) return {std::nullopt, name + " needs a value"};
        if (!value->second(options, argv[++i])) return {std::nullopt, "bad value for " + name + ": " + argv[i]};
    }
    if (options.certPath.empty() || options.keyPath.empty()) {
        return {std::nullopt, "--cert and --key are needed (tools/devserver/make-cert DIR creates a pair)"};
    }
    return {std::move(options), {}};
}

std::string UsageText()
{
    return "usage: brindo-devserver [options]\n"
           "A development backend on https://127.0.0.1 answering the game's endpoints.\n"
           "  --port N             port to listen on (0: any free port; the chosen one is printed)\n"
           "  --cert FILE          PEM certificate (tools/devserver/make-cert DIR creates one)\n"
           "  --key FILE           PEM private key of the certificate\n"
           "  --db FILE            SQLite file for match reports (default: in memory)\n"
           "  --data-dir DIR       folder of remote_config.json, campaign.json, versions.json, videos/\n"
           "  --videos-dir DIR     where videos not in the data folder's videos/ are looked up (default: the generated ones)\n"
           "  --versions A,B       versions the version check answers (default: versions.json)\n"
           "  --clock-offset-ms N  server clock ahead of this machine's by N ms (negative: behind)\n"
           "  --quiet              do not log requests\n"
           "Faults (for every path outside /dev/, or those under --fail-path):\n"
           "  --fail-status CODE   answer CODE with an envelope whose error is --fail-error\n"
           "  --fail-error TEXT    the envelope's error text (default \"injected failure\"; may be empty)\n"
           "  --fail-plain         with --fail-status: a plain-text body instead of the envelope\n"
           "  --fail-path PREFIX   faults only for paths starting with PREFIX\n"
           "  --delay-ms N         wait N ms before answering\n"
           "  --drop-connection    close the connection without answering\n"
           "  --hang               never answer\n"
           "Development pages: GET /dev/matches (stored match reports), GET /dev/icons/<bundleID>.png,\n"
           "GET /dev/videos/<name>.mp4.\n";
}

} // namespace devserver
