/*
 * Lays a string out as a block of pixels and draws it as one quad aligned within the rectangle.
 * SettingsFor gathers the input for drawing and measuring alike; Layout keeps the last block and
 * lays out again only when those settings or the best-fit options change. Blocks are measured in
 * pixels and rectangles in units, with pixelsPerUnit converting between them.
 */
#include "platform/ui/Text.h"

#include "platform/locale/TextLanguage.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace brindo {
namespace {

// Half a pixel of tolerance, so rounding of the block's size does not reject a font size that
// fits.
constexpr float TEXT_EPSILON = 0.5f;

TextAlign AlignOf(TextAnchor anchor)
{
    // The arithmetic relies on anchors being numbered row by row, three to a row: 5 is column 2
    // (right) in row 1 (middle).
    switch (static_cast<int>(anchor) % 3) {
    case 1: return TextAlign::Center;
    case 2: return TextAlign::Right;
    default: return TextAlign::Left;
    }
}

float ColumnFactor(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }

// 1 for the upper row, 0.5 for the middle, 0 for the lower.
float RowFactor(TextAnchor anchor) { return 1 - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

// Moves the corners so the top-left one lands on a whole pixel, when the text is drawn unscaled and unrotated.
void SnapToPixels(std::array<Vector2, 4>& corners, float width, float height)
{
    // Corners run bottom left, top left, top right, bottom right. The differences in the second
    // test keep their sign, so mirrored or upside-down text is not snapped either.
    const bool upright = std::fabs(corners[0].x - corners[1].x) < 1e-3f && std::fabs(corners[1].y - corners[2].y) < 1e-3f;
    const bool unscaled = std::fabs((corners[2].x - corners[1].x) - width) < 1e-2f &&
                          std::fabs((corners[1].y - corners[0].y) - height) < 1e-2f;
    if (!upright || !unscaled) return;
    const Vector2 delta = Vector2{std::round(corners[1].x), std::round(corners[1].y)} - corners[1];
    // One shift for all corners keeps the size, and with it the match of one block pixel to one
    // screen pixel.
    for (Vector2& corner : corners) corner += delta;
}

} // namespace

bool Text::HasColorTags() const { return supportRichText && text.find("<color") != std::string::npos; }

float Text::CanvasPixelsPerUnit() const
{
    const Canvas* owner = canvas();
    return owner != nullptr ? owner->scaleFactor() : 1.0f;
}

TextSettings Text::SettingsFor(float pixelsPerUnit, int size) const
{
    TextSettings settings;
    settings.text = text;
    settings.language = TextLanguage::Current();
    settings.fontSize = static_cast<float>(size);
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.style = {fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic,
                      fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic};
    // Without colour tags the text is laid out white and coloured when drawn, so a colour change
    // needs no new layout. With tags the colour must go into the layout, because tinting the whole
    // quad would also tint the tagged parts.
    settings.color = HasColorTags() ? color : Color::White();
    settings.richText = supportRichText;
    const Rect rect = rectTransform().rect();
    // Zero means no limit, as preferredWidth uses it, so a rectangle shrunk to nothing must still
    // pass a small positive limit.
    if (horizontalOverflow == HorizontalWrapMode::Wrap) settings.wrapWidth = std::max(1.0f, rect.width * pixelsPerUnit);
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        settings.maxHeight = std::max(1e-3f, rect.height * pixelsPerUnit);
    }
    settings.lineSpacing = lineSpacing;
    settings.align = AlignOf(alignment);
    return settings;
}

// Finds the largest fitting size by halving the range, which takes for granted that a size above
// one that fails also fails. From 10 to 40 it tries 25, then 33 if that fits or 17 if not. When
// nothing fits, the minimum is returned.
int Text::BestFitSize(float pixelsPerUnit) const
{
    const Rect rect = rectTransform().rect();
    int low = resizeTextMinSize;
    int high = std::max(resizeTextMinSize, resizeTextMaxSize);
    int best = low;
    while (low <= high) {
        const int middle = (low + high) / 2;
        TextSettings settings = SettingsFor(pixelsPerUnit, middle);
        // A block cut off at the height limit would seem to fit at every size, so the full height
        // is measured.
        settings.maxHeight = 0;
        const auto block = LayoutText(settings);
        const bool fitsHeight = static_cast<float>(block->height) <= rect.height * pixelsPerUnit + TEXT_EPSILON;
        // Wrapped text is already held to the width, which leaves the height to decide.
        const bool fitsWidth = horizontalOverflow == HorizontalWrapMode::Wrap ||
                               static_cast<float>(block->width) <= rect.width * pixelsPerUnit + TEXT_EPSILON;
        if (fitsHeight && fitsWidth) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

const TextBlock& Text::Layout(float pixelsPerUnit)
{
    // The cache key is built with fontSize even under best fit, so an unchanged text is recognised
    // without repeating the search. The returned block is replaced by the next layout that
    // differs.
    TextSettings input = SettingsFor(pixelsPerUnit, fontSize);
    const BestFit fit{resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize};
    if (_block && input == _input && fit == _fit) return *_block;
    _fittedSize = resizeTextForBestFit ? BestFitSize(pixelsPerUnit) : fontSize;
    _block = LayoutText(SettingsFor(pixelsPerUnit, _fittedSize));
    _input = std::move(input);
    _fit = fit;
    return *_block;
}

int Text::cachedFontSize()
{
    (void)Layout(CanvasPixelsPerUnit());
    // Only Layout sets _fittedSize, so it has to run first.
    return _fittedSize;
}

float Text::preferredWidth()
{
    const float pixelsPerUnit = CanvasPixelsPerUnit();
    TextSettings settings = SettingsFor(pixelsPerUnit, fontSize);
    // With both limits lifted, this is the width of the unwrapped text at fontSize; best fit plays
    // no part.
    settings.wrapWidth = 0;
    settings.maxHeight = 0;
    return static_cast<float>(LayoutText(settings)->width) / pixelsPerUnit;
}

float Text::preferredHeight()
{
    const float pixelsPerUnit = CanvasPixelsPerUnit();
    TextSettings settings = SettingsFor(pixelsPerUnit, fontSize);
    // The wrap width stays, so the height depends on the rectangle's current width when wrapping
    // is on.
    settings.maxHeight = 0;
    return static_cast<float>(LayoutText(settings)->height) / pixelsPerUnit;
}

void Text::SetNativeSize() { rectTransform().SetSizeDelta({preferredWidth(), preferredHeight()}); }

void Text::AppendTo(const GraphicContext& context)
{
    // A text faded out draws nothing: it is laid out once it shows (the block's tint
    // carries the component's alpha, so the drawn alpha is known before the layout).
    if (ToSdlColor(DrawColor(color, context.alpha)).a == 0) return;
    const TextBlock& block = Layout(context.pixelsPerUnit);
    if (block.width <= 0 || block.height <= 0) return;
    const Rect rect = rectTransform().rect();
    const float width = static_cast<float>(block.width) / context.pixelsPerUnit;
    const float height = static_cast<float>(block.height) / context.pixelsPerUnit;
    // The free space is shared out by the anchor: a block 120 wide, centred in 200, starts 40 from
    // the left. A block larger than the rectangle makes the space negative and, when centred,
    // sticks out equally on both sides.
    const float left = rect.x + (rect.width - width) * ColumnFactor(alignment);
    const float bottom = rect.y + (rect.height - height) * RowFactor(alignment);
    const RectTransform& transform = rectTransform();
    std::array<Vector2, 4> corners = {
        transform.TransformPoint({left, bottom}).Xy(), transform.TransformPoint({left, bottom + height}).Xy(),
        transform.TransformPoint({left + width, bottom + height}).Xy(),
        transform.TransformPoint({left + width, bottom}).Xy()};
    SnapToPixels(corners, static_cast<float>(block.width), static_cast<float>(block.height));
    // A block with colour tags already holds its colours, so it is drawn with its own tint;
    // applying `color` here would count it twice.
    const Color base = HasColorTags() ? block.tint : color;
    context.list.AddQuad(DrawSource::Text(block), corners, {}, DrawColor(base, context.alpha), context.clip);
}

} // namespace brindo
