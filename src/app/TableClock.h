// TableClock: the clock of the development tables' status lines, "m:ss.t"
// rounded up to the tenth.
#pragma once

#include <string>

namespace brindo {

[[nodiscard]] std::string TableClock(float seconds);

} // namespace brindo
