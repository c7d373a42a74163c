// IconPainter: draws a placeholder app icon for a bundle identifier — a
// rounded square in a colour of its own with the pips of one die face —
// and encodes it as PNG.
#pragma once

#include <string>

namespace devserver {

class IconPainter {
public:
    static constexpr int SIZE = 192;

    // PNG bytes of the icon; the same identifier always gives the same icon.
    [[nodiscard]] static std::string Paint(const std::string& bundleId);
};

} // namespace devserver
