// ScriptParser: reads an automation script (--script FILE), one action a
// line; "#" starts a comment. See docs/automation.md for the actions.
#pragma once

#include "platform/engine/Input.h"

#include <optional>
#include <string>
#include <vector>

namespace brindo {

enum class ScriptActionKind { Tap, Key, Wait, WaitFor, WaitScene, WaitView, Back, Resize, Screenshot, Stop };

struct ScriptAction {
    ScriptActionKind kind = ScriptActionKind::Stop;
    // object path or name (tap, waitfor), key name (key), scene (waitscene), view (waitview),
    // "WxH" (resize), file (screenshot)
    std::string target;
    float seconds = 0;    // wait: unscaled game seconds; waitfor, waitscene, waitview: time-out in real seconds
    int line = 0;
};

struct ScriptParseResult {
    std::vector<ScriptAction> actions;
    std::string error;  // "line N: ..." when the script is not understood
};

class ScriptParser {
public:
    // The keys of a key action's name: one key ("Tab") or keys pressed together ("Shift+Tab").
    [[nodiscard]] static std::optional<std::vector<KeyCode>> Keys(const std::string& chord);
    [[nodiscard]] static ScriptParseResult Parse(const std::string& text);
    [[nodiscard]] static ScriptParseResult ParseFile(const std::string& path);
};

} // namespace brindo
