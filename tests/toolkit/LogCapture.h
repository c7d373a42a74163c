// Test support: records every platform log message while it lives.
#pragma once

#include "platform/core/Debug.h"

#include <string>
#include <vector>

namespace brindo::testing {

struct LogCapture {
    struct Line {
        std::string text;
        LogType type;
    };
    std::vector<Line> lines;
    // Declared after lines, so the list exists before the first message can arrive and outlives
    // the listener on destruction.
    DebugListener listener = Debug::Listen(
        [this](const std::string& message, const std::string&, LogType type) { lines.push_back({message, type}); });

    // Compares whole messages, prefix included; a line that merely contains the text is not
    // counted.
    [[nodiscard]] int Count(const std::string& text) const
    {
        int count = 0;
        for (const Line& line : lines) count += line.text == text ? 1 : 0;
        return count;
    }
};

} // namespace brindo::testing
