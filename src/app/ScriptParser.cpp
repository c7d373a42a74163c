/*
 * Turns script text into a list of actions, line by line. Parse cuts the comment and trims the
 * line, and ParseLine lets the first word choose the kind of action and checks the rest as its
 * argument. An error travels as a text, with the empty string meaning success. The first error
 * throws away the actions read so far, so a caller gets either the whole script or a reason with
 * its line number.
 */
#include "app/ScriptParser.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace brindo {
namespace {

constexpr float DEFAULT_WAITFOR_TIMEOUT = 10.0f;

std::optional<float> ParseSeconds(const std::string& text)
{
    float value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: "1.5" passes, "1.5s" stops short of the end and is
    // refused, and an empty text is already an error of from_chars.
    if (error != std::errc() || last != end || value < 0) return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> ParseSize(const std::string& text)
{
    int width = 0;
    int height = 0;
    char separator = 0;
    std::istringstream in(text);
    // Extraction skips blanks, so "800 x 600" is accepted like "800x600".
    if (!(in >> width >> separator >> height) || separator != 'x' || width <= 0 || height <= 0) return std::nullopt;
    // Refuses leftovers: "800x600x2" leaves "x2" behind.
    if (std::string extra; in >> extra) return std::nullopt;
    return std::pair{width, height};
}

std::string Trim(const std::string& text)
{
    // The carriage return counts as a blank, so a script with CRLF line ends reads the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Reads one non-empty line into an action, or returns an error text.
std::string ParseLine(const std::string& line, ScriptAction& action)
{
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    std::string rest;
    std::getline(words, rest);
    rest = Trim(rest);
    auto needs = [&](const char* what) { return rest.empty() ? verb + " needs " + what : std::string(); };

    if (verb == "tap") {
        action.kind = ScriptActionKind::Tap;
        action.target = rest;
        return needs("an object path or name");
    }
    if (verb == "key") {
        action.kind = ScriptActionKind::Key;
        action.target = rest;
        if (rest.empty()) return "key needs a key name";
        // Names are checked at this point because ScriptRunner dereferences the result of Keys
        // without testing it again.
        return ScriptParser::Keys(rest) ? std::string() : "unknown key " + rest;
    }
    if (verb == "resize") {
        action.kind = ScriptActionKind::Resize;
        action.target = rest;
        return ParseSize(rest) ? std::string() : "resize needs a size WxH";
    }
    if (verb == "wait") {
        action.kind = ScriptActionKind::Wait;
        auto seconds = ParseSeconds(rest);
        if (!seconds) return "wait needs seconds (a number >= 0)";
        action.seconds = *seconds;
        return {};
    }
    if (verb == "waitfor" || verb == "waitscene" || verb == "waitview") {
        action.kind = verb == "waitfor"     ? ScriptActionKind::WaitFor
                      : verb == "waitscene" ? ScriptActionKind::WaitScene
                                            : ScriptActionKind::WaitView;
        // The last word is tried as a time-out. "waitfor Root/Play 3" waits 3 s for "Root/Play";
        // "waitfor Play Button" keeps both words and the default of 10 s. A name that itself ends
        // in a number needs its time-out written out: "waitfor Level 2 10" looks for "Level 2".
        const auto space = rest.find_last_of(" \t");
        action.target = rest;
        action.seconds = DEFAULT_WAITFOR_TIMEOUT;
        if (space != std::string::npos) {
            if (auto timeout = ParseSeconds(rest.substr(space + 1))) {
                action.seconds = *timeout;
                action.target = Trim(rest.substr(0, space));
            }
        }
        return needs(verb == "waitfor" ? "an object path or name" : verb == "waitscene" ? "a scene name" : "a view name");
    }
    if (verb == "screenshot") {
        action.kind = ScriptActionKind::Screenshot;
        action.target = rest;
        return needs("a file name");
    }
    if (verb == "back" || verb == "stop") {
        action.kind = verb == "back" ? ScriptActionKind::Back : ScriptActionKind::Stop;
        return rest.empty() ? std::string() : verb + " takes no argument";
    }
    return "unknown action " + verb;
}

} // namespace

std::optional<std::vector<KeyCode>> ScriptParser::Keys(const std::string& chord)
{
    std::vector<KeyCode> keys;
    std::size_t start = 0;
    // The exit is inside the loop, after the last key. For "Shift+Tab" the first round takes 5
    // characters and the second starts at 6 with plus at npos; the huge count is cut by substr to
    // the rest of the text.
    for (std::size_t plus = chord.find('+'); ; plus = chord.find('+', start)) {
        const std::optional<KeyCode> key = KeyCodeFromName(chord.substr(start, plus - start));
        if (!key) return std::nullopt;
        keys.push_back(*key);
        if (plus == std::string::npos) return keys;
        start = plus + 1;
    }
}

ScriptParseResult ScriptParser::Parse(const std::string& text)
{
    ScriptParseResult result;
    std::istringstream lines(text);
    std::string line;
    // The count goes up in the loop header, so skipped blank and comment lines count too and error
    // messages match the lines of the script file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cut before the words are read, so a target cannot contain "#".
        if (const auto comment = line.find('#'); comment != std::string::npos) line.erase(comment);
        line = Trim(line);
        if (line.empty()) continue;
        ScriptAction action;
        action.line = number;
        if (std::string error = ParseLine(line, action); !error.empty()) {
            result.error = "line " + std::to_string(number) + ": " + error;
            result.actions.clear();
            return result;
        }
        result.actions.push_back(std::move(action));
    }
    return result;
}

ScriptParseResult ScriptParser::ParseFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file) return {{}, "cannot read the script " + path};
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

} // namespace brindo
