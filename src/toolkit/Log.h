// Log: the one logging facade of the game and its frameworks. A line is
// "[<level letter>] [<tag>] <message>", written to the platform log's
// information, warning or error channel. Nothing is written until the host
// sets a Level (it starts at None).
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace brindo {

class Log {
public:
    enum class LogLevel { Verbose = 0, Debug = 1, Information = 2, Warning = 3, Error = 4, None = 5 };

    [[nodiscard]] static LogLevel Level();
    static void SetLevel(LogLevel level);

    // Each call writes when Level is at most its own level. The message is
    // written in its text form (operator<<); a null message as an empty text.
    template <typename Message>
    static void Verbose(std::string_view category, const Message& message) { Write(LogLevel::Verbose, category, message); }
    template <typename Message>
    static void Debug(std::string_view category, const Message& message) { Write(LogLevel::Debug, category, message); }
    template <typename Message>
    static void Info(std::string_view category, const Message& message) { Write(LogLevel::Information, category, message); }
    template <typename Message>
    static void Warning(std::string_view category, const Message& message) { Write(LogLevel::Warning, category, message); }
    template <typename Message>
    static void Error(std::string_view category, const Message& message) { Write(LogLevel::Error, category, message); }

    // The message in parts, joined only when the level lets it through, so a
    // line that is not written costs no text (for lines in every frame or block):
    //   Log::VerboseParts(TAG, "CreateNumberBlock createBlockCount: ", count);
    template <typename... Parts>
    static void VerboseParts(std::string_view category, const Parts&... parts)
    {
        if (Level() > LogLevel::Verbose) return;
        WriteLine(LogLevel::Verbose, category, (std::string() + ... + ToText(parts)));
    }

    // Does nothing; kept for callers that time sections of code.
    template <typename Message>
    static void LogWatch(std::string_view, const Message&) {}

    // "[" + category + "] "
    [[nodiscard]] static std::string GetHeader(std::string_view category);

private:
    template <typename Message>
    static void Write(LogLevel level, std::string_view category, const Message& message)
    {
        if (Level() > level) return;
        WriteLine(level, category, ToText(message));
    }

    template <typename Message>
    static std::string ToText(const Message& message)
    {
        // NOTE: nullptr converts to std::string_view too (and would be read); test it first.
        if constexpr (std::is_null_pointer_v<Message>) {
            return {};
        } else if constexpr (std::is_pointer_v<Message> && std::is_convertible_v<const Message&, std::string_view>) {
            return message != nullptr ? std::string(message) : std::string();
        } else if constexpr (std::is_convertible_v<const Message&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream text;
            text << message;
            return text.str();
        }
    }

    static void WriteLine(LogLevel level, std::string_view category, const std::string& message);
};

} // namespace brindo
