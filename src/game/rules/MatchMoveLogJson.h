// MatchMoveLogJson: a match move log as a JSON document and back (the
// format is described in docs/automation.md). Reading checks every field
// and says where the first bad one is; it never throws.
#pragma once

#include "game/rules/MatchMoveLog.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonResult.h"

#include <string_view>

namespace brindo {

class MatchMoveLogJson {
public:
    [[nodiscard]] static JsonDocument Write(const MatchMoveLog& log);
    [[nodiscard]] static JsonResult<MatchMoveLog> Read(const JsonDocument& document);
    // Read of JSON text.
    [[nodiscard]] static JsonResult<MatchMoveLog> Parse(std::string_view text);
};

} // namespace brindo
