// Text: a label set in the game's one typeface, laid out in its rectangle.
// It wraps at the rectangle's width (horizontalOverflow Wrap), where the
// rules of the game's text language (TextLanguage) let a line break, and
// drops the lines after the first that do not fit its height (verticalOverflow
// Truncate; the typeface's lines are about 1.45 × the font size); best fit
// picks the largest size between the limits at which the text fits. Rich
// text tags (<color=#RRGGBB>, <b>, <i>, <size=N>) style parts of it. Text is
// rasterised at the canvas's pixel size, so it stays crisp at any screen size.
#pragma once

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

#include <memory>
#include <string>

namespace brindo {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    static constexpr Color DEFAULT_COLOR{50.0f / 255, 50.0f / 255, 50.0f / 255, 1};

    Text() { color = DEFAULT_COLOR; }

    std::string text;
    int fontSize = 40;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The size the text is set at: fontSize, or the one best fit chose.
    [[nodiscard]] int cachedFontSize();
    // The size of the text on one line per paragraph, and its height when wrapped at the rectangle's width.
    [[nodiscard]] float preferredWidth();
    [[nodiscard]] float preferredHeight();
    // The laid-out text at this canvas scale (kept while nothing changes).
    [[nodiscard]] const TextBlock& Layout(float pixelsPerUnit);

    void SetNativeSize() override;
    void AppendTo(const GraphicContext& context) override;

private:
    [[nodiscard]] TextSettings SettingsFor(float pixelsPerUnit, int size) const;
    [[nodiscard]] bool HasColorTags() const;
    [[nodiscard]] int BestFitSize(float pixelsPerUnit) const;
    [[nodiscard]] float CanvasPixelsPerUnit() const;

    struct BestFit {
        bool enabled = false;
        int minSize = 0;
        int maxSize = 0;
        friend bool operator==(BestFit, BestFit) = default;
    };

    TextSettings _input;  // settings the current block was made from (before best fit)
    BestFit _fit;
    std::shared_ptr<const TextBlock> _block;
    int _fittedSize = 0;
};

} // namespace brindo
