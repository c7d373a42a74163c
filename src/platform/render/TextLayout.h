// Text layout: breaks a label's (rich) text into lines of styled runs, in
// pixels, ready to be rasterised. Lines break where the rules of the text's
// language allow (see platform/locale/LineBreaking.h), and inside a word
// that is wider than the line on its own.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Fonts.h"
#include "platform/render/SdlPointers.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brindo {

enum class TextAlign { Left, Center, Right };

// Everything that decides the pixels of a laid-out text.
struct TextSettings {
    std::string text;
    std::string language;       // BCP 47 tag whose rules choose the line breaks ("ja"); empty for the shared rules
    float fontSize = 36;        // in the label's units
    float pixelsPerUnit = 1;    // pixels per label unit at rest
    FontStyleFlags style;
    Color color = Color::White();
    bool richText = true;
    float wrapWidth = 0;        // pixels; 0 lays each paragraph on one line
    float maxHeight = 0;        // pixels; lines below it (after the first) are dropped; 0 keeps all
    float lineSpacing = 1;
    TextAlign align = TextAlign::Left;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct TextSettingsHash {
    std::size_t operator()(const TextSettings& settings) const;
};

struct TextRun {
    std::string text;
    int pixelSize = 0;
    FontStyleFlags style;
    Color color;
    int x = 0;         // left edge, from the block's left
    int baseline = 0;  // from the block's top
};

struct TextBlock {
    // Unique for the life of the process: a block is never changed, so a new id means new pixels.
    std::uint64_t id = 0;
    // The settings the pixels depend on; when no tag colours a run, the
    // colour is white here and `tint` holds the label's colour, so labels
    // that differ only in colour share one raster.
    TextSettings settings;
    Color tint = Color::White();
    std::vector<TextRun> runs;
    int width = 0;
    int height = 0;
    int lineCount = 0;
    int droppedLines = 0;
};

[[nodiscard]] std::shared_ptr<const TextBlock> LayoutText(const TextSettings& settings);
// A transparent surface with the block's runs drawn on it; null for an empty block.
[[nodiscard]] SurfacePtr RasterizeText(const TextBlock& block);

} // namespace brindo
