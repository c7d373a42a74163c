// MoveLogVerification: the program's use of the match verifier. It checks
// the matches the tournament platform stores (the platform's move-log
// check) and a saved move log from the command line (--verify FILE).
#pragma once

#include "platform/json/JsonCodec.h"

#include <string>

namespace brindo {

class MoveLogVerification {
public:
    // Exit codes of RunCommand.
    static constexpr int VERIFIED = 0;
    static constexpr int NOT_VERIFIED = 1;
    static constexpr int UNREADABLE = 2;

    // A stored match: its log reads, verifies and was submitted with this score.
    [[nodiscard]] static bool IsVerified(const JsonDocument& moves, int score);
    // Prints the recomputed score and the verdict of the move log in the file.
    [[nodiscard]] static int RunCommand(const std::string& file);
};

} // namespace brindo
