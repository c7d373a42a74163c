/*
 * Turns a label's settings into a block of positioned, coloured runs, and later draws such a block
 * onto an ARGB surface. LayoutText parses the text into spans, joins them in a SpanText so that
 * lines are chosen across span borders, stacks the runs line by line, then shifts them sideways
 * once the widest line is known. RasterizeText needs only the finished block and fetches the fonts
 * again by pixel size and style. Runs carry baselines, not tops, so faces of different sizes sit
 * level on one line.
 */
#include "platform/render/TextLayout.h"

#include "platform/locale/LineBreaking.h"
#include "platform/render/RichText.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <functional>

namespace brindo {
namespace {

// The spans' texts one after another (the text the lines are chosen in), and
// the widths of its parts, each span set in its own face.
class SpanText {
public:
    // Keeps a reference to `spans`, so the vector must outlive this object and its texts must stay
    // unchanged. _starts[i] is the byte at which span i begins in the joined text.
    SpanText(const std::vector<TextSpan>& spans, float pixelsPerUnit) : _spans(spans), _ppu(pixelsPerUnit)
    {
        for (const TextSpan& span : spans) {
            _starts.push_back(_text.size());
            _text += span.text;
        }
    }

    [[nodiscard]] const std::string& text() const { return _text; }
    [[nodiscard]] const TextSpan& Span(std::size_t span) const { return _spans[span]; }
    [[nodiscard]] int PixelSize(std::size_t span) const
    {
        // At least 1, so a tiny size or scale still asks for a usable font; size 36 at 0.5 pixels
        // per unit gives 18.
        return std::max(1, static_cast<int>(std::lround(_spans[span].size * _ppu)));
    }
    [[nodiscard]] TTF_Font* Font(std::size_t span) const { return Fonts::Get(PixelSize(span), _spans[span].style); }

    // Calls visit(span, from, to) for each span's part [from, to) of bytes [begin, end), in order.
    template <typename Visit>
    void ForEachPiece(std::size_t begin, std::size_t end, Visit&& visit) const
    {
        // Clips the range to each span: with spans of 5 and 4 bytes, [3, 7) is visited as (0, 3,
        // 5) and (1, 5, 7). Empty pieces are skipped, so an empty line visits nothing.
        for (std::size_t span = 0; span < _spans.size(); ++span) {
            const std::size_t from = std::max(begin, _starts[span]);
            const std::size_t to = std::min(end, _starts[span] + _spans[span].text.size());
            if (from < to) visit(span, from, to);
        }
    }

    [[nodiscard]] int Width(std::size_t begin, std::size_t end) const
    {
        int total = 0;
        ForEachPiece(begin, end,
                     [&](std::size_t span, std::size_t from, std::size_t to) { total += Width(span, from, to); });
        return total;
    }
    // The width of bytes [from, to) of one span. Widths are kept: the line breaker
    // measures each line it chooses as a whole, and then so do the line's runs.
    [[nodiscard]] int Width(std::size_t span, std::size_t from, std::size_t to) const
    {
        // The byte range alone can be the key: the pieces passed in are not empty and spans do not
        // overlap, so a range belongs to one span and thus to one face.
        for (const Measured& measured : _measured) {
            if (measured.from == from && measured.to == to) return measured.width;
        }
        _piece.assign(_text, from, to - from);
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(Font(span), _piece.c_str(), &width, &height);
        _measured.push_back({from, to, width});
        return width;
    }

private:
    struct Measured {
        std::size_t from;
        std::size_t to;
        int width;
    };

    const std::vector<TextSpan>& _spans;
    float _ppu;
    std::string _text;
    std::vector<std::size_t> _starts;
    mutable std::string _piece;  // NUL-terminated copy of the piece being measured
    mutable std::vector<Measured> _measured;
};

std::vector<LineRange> ChooseLines(const SpanText& text, const TextSettings& settings)
{
    // Half a pixel of slack: a line that rounds to the box's width still fits.
    const float maxWidth = settings.wrapWidth > 0 ? settings.wrapWidth + 0.5f : 0;
    return BreakLines(text.text(), settings.language, maxWidth, [&text](std::size_t begin, std::size_t end) {
        return static_cast<float>(text.Width(begin, end));
    });
}

struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int skip = 0;
};

// Grows the metrics to the largest among the line's fonts. SDL_ttf gives the descent as a negative
// number, so it is negated into a height below the baseline.
void Include(LineMetrics& metrics, TTF_Font* font)
{
    metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(font));
    metrics.descent = std::max(metrics.descent, -TTF_FontDescent(font));
    metrics.skip = std::max(metrics.skip, TTF_FontLineSkip(font));
}

float AlignFactor(TextAlign align)
{
    switch (align) {
    case TextAlign::Left: return 0;
    case TextAlign::Center: return 0.5f;
    case TextAlign::Right: return 1;
    }
    return 0;
}

// The runs of one line (a run per span), left at x = 0.
std::vector<TextRun> RunsOf(const SpanText& text, const LineRange& line, LineMetrics& metrics, int& width)
{
    std::vector<TextRun> runs;
    int x = 0;
    text.ForEachPiece(line.begin, line.end, [&](std::size_t span, std::size_t from, std::size_t to) {
        Include(metrics, text.Font(span));
        const TextSpan& style = text.Span(span);
        runs.push_back({text.text().substr(from, to - from), text.PixelSize(span), style.style, style.color, x, 0});
        // The next run starts where this one's measured width ends; baselines stay 0 until
        // LayoutText knows the line's top.
        x += text.Width(span, from, to);
    });
    width = x;
    return runs;
}

std::size_t Combine(std::size_t seed, std::size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

std::size_t HashFloat(float value) { return std::hash<std::uint32_t>()(std::bit_cast<std::uint32_t>(value)); }

} // namespace

std::size_t TextSettingsHash::operator()(const TextSettings& s) const
{
    std::size_t hash = Combine(std::hash<std::string>()(s.text), std::hash<std::string>()(s.language));
    for (float value : {s.fontSize, s.pixelsPerUnit, s.color.r, s.color.g, s.color.b, s.color.a, s.wrapWidth,
                        s.maxHeight, s.lineSpacing}) {
        hash = Combine(hash, HashFloat(value));
    }
    // One bit each for bold, italic and rich text, with the alignment above them: bold, centred
    // rich text gives 1 + 4 + 8 = 13.
    const int flags = (s.style.bold ? 1 : 0) | (s.style.italic ? 2 : 0) | (s.richText ? 4 : 0) |
                      (static_cast<int>(s.align) << 3);
    return Combine(hash, std::hash<int>()(flags));
}

std::shared_ptr<const TextBlock> LayoutText(const TextSettings& settings)
{
    static std::atomic<std::uint64_t> nextId{1};
    auto block = std::make_shared<TextBlock>();
    block->id = nextId++;
    block->settings = settings;
    // The base colour is opaque. The label's own alpha goes into the tint in both branches below,
    // so fading a label does not change its pixels.
    TextSpan base{{}, settings.fontSize, settings.style, settings.color.WithAlpha(1), false};
    std::vector<TextSpan> spans = ParseRichText(settings.text, base, settings.richText);
    const bool tagColors = std::any_of(spans.begin(), spans.end(), [](const TextSpan& s) { return s.colorFromTag; });
    if (tagColors) {
        block->settings.color = base.color;
        block->tint = Color::White().WithAlpha(settings.color.a);
    } else {
        // Has to happen before the runs are built, since RunsOf copies the span colours into them.
        for (TextSpan& span : spans) span.color = Color::White();
        block->settings.color = Color::White();
        block->tint = settings.color;
    }
    const SpanText text(spans, settings.pixelsPerUnit);
    const std::vector<LineRange> lines = ChooseLines(text, settings);

    const std::vector<TextSpan> baseOnly{base};
    const SpanText baseText(baseOnly, settings.pixelsPerUnit);
    float top = 0;
    std::vector<std::pair<std::vector<TextRun>, int>> kept;
    for (const LineRange& line : lines) {
        LineMetrics metrics;
        int width = 0;
        std::vector<TextRun> runs = RunsOf(text, line, metrics, width);
        // An empty line has no run to take its height from, so the base face supplies it.
        if (runs.empty()) Include(metrics, baseText.Font(0));
        // `top` keeps its fraction and only the pixel row is rounded, so errors do not add up: a
        // step of 27.5 puts lines at 0, 28 and 55, not 56.
        const int lineTop = static_cast<int>(std::lround(top));
        const int bottom = lineTop + metrics.ascent + metrics.descent;
        // The first line always stays: a label a little too short for the typeface still shows it.
        if (!kept.empty() && settings.maxHeight > 0 && static_cast<float>(bottom) > settings.maxHeight + 0.5f) {
            // Counts this line and those after it: 5 lines with 3 kept gives 2. Leaving before the
            // width is updated keeps dropped lines from widening the block.
            block->droppedLines = static_cast<int>(lines.size() - kept.size());
            break;
        }
        for (TextRun& run : runs) run.baseline = lineTop + metrics.ascent;
        kept.emplace_back(std::move(runs), width);
        block->width = std::max(block->width, width);
        block->height = bottom;
        top += static_cast<float>(metrics.skip) * settings.lineSpacing;
    }
    block->lineCount = static_cast<int>(kept.size());
    const float factor = AlignFactor(settings.align);
    for (auto& [runs, width] : kept) {
        // Lines are aligned within the widest kept line, not the wrap width, hence this second
        // pass. Centred, a 61-pixel line in a 100-pixel block moves by 39 * 0.5 = 19.5, rounded to
        // 20.
        const int offset = static_cast<int>(std::lround(static_cast<float>(block->width - width) * factor));
        for (TextRun& run : runs) {
            run.x += offset;
            block->runs.push_back(std::move(run));
        }
    }
    return block;
}

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255)); }

// Draws `source` over `target` at (x, y) with straight (not premultiplied) alpha.
void Over(SDL_Surface& target, const SDL_Surface& source, int x, int y)
{
    for (int row = 0; row < source.h; ++row) {
        const int ty = y + row;
        // Rows and columns outside the target are skipped, so glyphs reaching past the measured
        // size are cut off.
        if (ty < 0 || ty >= target.h) continue;
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) + row * source.pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + ty * target.pitch);
        for (int column = 0; column < source.w; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= target.w) continue;
            const Uint32 s = from[column];
            const Uint32 sa = s >> 24;
            // Past this check sa is at least 1, so outA cannot be 0 in the division below.
            if (sa == 0) continue;
            const Uint32 d = to[tx];
            // The part of the target's alpha that shows through: sa 128 over an opaque pixel
            // leaves 127, and outA is 255. Over a clear pixel da is 0, so the source is copied
            // unchanged.
            const Uint32 da = (d >> 24) * (255 - sa) / 255;
            const Uint32 outA = sa + da;
            auto channel = [&](int shift) {
                const Uint32 sc = (s >> shift) & 0xFF;
                const Uint32 dc = (d >> shift) & 0xFF;
                return ((sc * sa + dc * da) / outA) << shift;
            };
            to[tx] = (outA << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

} // namespace

SurfacePtr RasterizeText(const TextBlock& block)
{
    if (block.width <= 0 || block.height <= 0) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, 0);
    for (const TextRun& run : block.runs) {
        TTF_Font* font = Fonts::Get(run.pixelSize, run.style);
        const SDL_Color color{ToByte(run.color.r), ToByte(run.color.g), ToByte(run.color.b), ToByte(run.color.a)};
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, run.text.c_str(), color));
        if (!glyphs) continue;
        // Over reads both surfaces as 32-bit words with alpha in the top byte, so any other format
        // has to be converted first.
        if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
            glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (!glyphs) continue;
        }
        // The top of a rendered text surface lies one ascent above its baseline.
        Over(*surface, *glyphs, run.x, run.baseline - TTF_FontAscent(Fonts::Get(run.pixelSize, run.style)));
    }
    return surface;
}

} // namespace brindo
