// EscapeControlCharacters: text made safe to write as one line of a log or
// a terminal. Control characters (C0, DEL and the C1 range) become visible
// escapes ("\n", "\r", "\t", "\x1b", "\u009b") and so do bytes that are not
// UTF-8; every other character, Korean text included, is kept as it is.
#pragma once

#include <string>
#include <string_view>

namespace brindo {

[[nodiscard]] std::string EscapeControlCharacters(std::string_view text);

} // namespace brindo
