// Base64: the standard alphabet (A–Z, a–z, 0–9, "+", "/") with "=" padding.
#pragma once

#include "platform/crypto/Bytes.h"

#include <optional>
#include <string>

namespace brindo {

class Base64 {
public:
    [[nodiscard]] static std::string Encode(ByteView bytes);
    // Nothing unless the text is whole groups of four characters of the
    // alphabet, with padding only at the end; no spaces or line breaks.
    [[nodiscard]] static std::optional<Bytes> Decode(std::string_view text);
};

} // namespace brindo
