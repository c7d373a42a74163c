// MalformedAnswers: 200 answers a broken or hostile backend might send —
// truncated envelopes, members of the wrong type, bodies that are not JSON,
// invalid UTF-8, bodies of up to 10 MB and deep nesting — each under a label.
#pragma once

#include "AnswerServer.h"

#include <string>
#include <vector>

namespace brindo::testing {

struct LabelledAnswer {
    std::string label;
    AnswerServer::Answer answer;
};

[[nodiscard]] std::vector<LabelledAnswer> MalformedAnswers();

} // namespace brindo::testing
