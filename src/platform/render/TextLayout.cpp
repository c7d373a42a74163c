#include "platform/render/TextLayout.h"

#include "platform/render/RichText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace brindo {
namespace {

enum class PieceKind { Word, Space, NewLine };

// A piece of one span: a word, a run of spaces, a CJK character or a line break.
struct Piece {
    int span = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    PieceKind kind = PieceKind::Word;
    bool breakBefore = true;  // a line may end before this piece
    int width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    int contentWidth = 0;  // up to the end of the last piece that is not a space
    int width = 0;
};

bool IsCjk(char32_t c)
{
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

class Measurer {
public:
    Measurer(const std::vector<TextSpan>& spans, float pixelsPerUnit) : _spans(spans), _ppu(pixelsPerUnit) {}

    [[nodiscard]] int PixelSize(int span) const
    {
        return std::max(1, static_cast<int>(std::lround(_spans[span].size * _ppu)));
    }
    [[nodiscard]] TTF_Font* Font(int span) const { return Fonts::Get(PixelSize(span), _spans[span].style); }
    [[nodiscard]] int Width(int span, std::size_t begin, std::size_t end) const
    {
        const std::string text = _spans[span].text.substr(begin, end - begin);
        int width = 0;
        int height = 0;
        if (!text.empty()) TTF_SizeUTF8(Font(span), text.c_str(), &width, &height);
        return width;
    }
    [[nodiscard]] const std::vector<TextSpan>& spans() const { return _spans; }

private:
    const std::vector<TextSpan>& _spans;
    float _ppu;
};

PieceKind KindOf(char32_t c)
{
    if (c == '\n') return PieceKind::NewLine;
    if (c == ' ' || c == '\t') return PieceKind::Space;
    return PieceKind::Word;
}

std::vector<Piece> SplitPieces(const Measurer& measure)
{
    std::vector<Piece> pieces;
    bool previousCjk = false;
    for (int s = 0; s < static_cast<int>(measure.spans().size()); ++s) {
        const std::string& text = measure.spans()[s].text;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t begin = i;
            const char32_t c = NextCodePoint(text, i);
            const PieceKind kind = KindOf(c);
            const bool cjk = IsCjk(c);
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            const bool extends = last != nullptr && last->span == s && last->end == begin && kind == last->kind &&
                                 kind != PieceKind::NewLine && !cjk && !previousCjk;
            if (extends) {
                last->end = i;
            } else {
                const bool breakBefore = last == nullptr || kind != PieceKind::Word || last->kind != PieceKind::Word ||
                                         cjk || previousCjk;
                pieces.push_back({s, begin, i, kind, breakBefore, 0});
            }
            previousCjk = cjk;
        }
    }
    for (Piece& piece : pieces) piece.width = measure.Width(piece.span, piece.begin, piece.end);
    return pieces;
}

// Each code point of the pieces as a piece of its own (for words wider than a line).
std::vector<Piece> SplitCharacters(const Measurer& measure, const std::vector<Piece>& unit)
{
    std::vector<Piece> characters;
    for (const Piece& piece : unit) {
        const std::string& text = measure.spans()[piece.span].text;
        for (std::size_t i = piece.begin; i < piece.end;) {
            const std::size_t begin = i;
            (void)NextCodePoint(text, i);
            characters.push_back({piece.span, begin, i, piece.kind, true, measure.Width(piece.span, begin, i)});
        }
    }
    return characters;
}

std::size_t CodePointCount(const Measurer& measure, const std::vector<Piece>& unit)
{
    std::size_t count = 0;
    for (const Piece& piece : unit) {
        const std::string& text = measure.spans()[piece.span].text;
        for (std::size_t i = piece.begin; i < piece.end; ++count) (void)NextCodePoint(text, i);
    }
    return count;
}

class LineBreaker {
public:
    explicit LineBreaker(float wrapWidth) : _wrap(wrapWidth) {}

    void Place(const Measurer& measure, const std::vector<Piece>& unit)
    {
        if (unit.front().kind == PieceKind::NewLine) {
            NewLine(false);
            return;
        }
        if (unit.front().kind == PieceKind::Space) {
            if (_lines.back().pieces.empty() && _softBreak) return;
            Append(unit);
            return;
        }
        int width = 0;
        for (const Piece& piece : unit) width += piece.width;
        if (Overflows(width) && !_lines.back().pieces.empty()) NewLine(true);
        if (Overflows(width) && CodePointCount(measure, unit) > 1) {
            for (const Piece& character : SplitCharacters(measure, unit)) {
                if (Overflows(character.width) && !_lines.back().pieces.empty()) NewLine(true);
                Append({character});
            }
            return;
        }
        Append(unit);
    }

    [[nodiscard]] std::vector<Line>& lines() { return _lines; }

private:
    [[nodiscard]] bool Overflows(int width) const
    {
        return _wrap > 0 && static_cast<float>(_lines.back().width + width) > _wrap + 0.5f;
    }
    void NewLine(bool soft)
    {
        _lines.emplace_back();
        _softBreak = soft;
    }
    void Append(const std::vector<Piece>& unit)
    {
        Line& line = _lines.back();
        for (const Piece& piece : unit) {
            line.pieces.push_back(piece);
            line.width += piece.width;
            if (piece.kind == PieceKind::Word) line.contentWidth = line.width;
        }
    }

    float _wrap;
    std::vector<Line> _lines{1};
    bool _softBreak = false;
};

std::vector<Line> BreakLines(const Measurer& measure, const std::vector<Piece>& pieces, float wrapWidth)
{
    LineBreaker breaker(wrapWidth);
    std::vector<Piece> unit;
    for (const Piece& piece : pieces) {
        if (piece.breakBefore && !unit.empty()) {
            breaker.Place(measure, unit);
            unit.clear();
        }
        unit.push_back(piece);
    }
    if (!unit.empty()) breaker.Place(measure, unit);
    return std::move(breaker.lines());
}

struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int skip = 0;
};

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

// The runs of one line (pieces of one span merged, trailing spaces dropped), left at x = 0.
std::vector<TextRun> RunsOf(const Measurer& measure, const Line& line, LineMetrics& metrics, int& width)
{
    std::vector<TextRun> runs;
    std::size_t last = line.pieces.size();
    while (last > 0 && line.pieces[last - 1].kind != PieceKind::Word) --last;
    int x = 0;
    for (std::size_t i = 0; i < last;) {
        const int span = line.pieces[i].span;
        std::string text;
        while (i < last && line.pieces[i].span == span) {
            const Piece& piece = line.pieces[i++];
            text += measure.spans()[span].text.substr(piece.begin, piece.end - piece.begin);
        }
        TTF_Font* font = measure.Font(span);
        Include(metrics, font);
        int runWidth = 0;
        int runHeight = 0;
        TTF_SizeUTF8(font, text.c_str(), &runWidth, &runHeight);
        const TextSpan& style = measure.spans()[span];
        runs.push_back({std::move(text), measure.PixelSize(span), style.style, style.color, x, 0});
        x += runWidth;
    }
    width = x;
    return runs;
}

std::size_t Combine(std::size_t seed, std::size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

std::size_t HashFloat(float value) { return std::hash<std::uint32_t>()(std::bit_cast<std::uint32_t>(value)); }

} // namespace

std::size_t TextSettingsHash::operator()(const TextSettings& s) const
{
    std::size_t hash = std::hash<std::string>()(s.text);
    for (float value : {s.fontSize, s.pixelsPerUnit, s.color.r, s.color.g, s.color.b, s.color.a, s.wrapWidth,
                        s.maxHeight, s.lineSpacing}) {
        hash = Combine(hash, HashFloat(value));
    }
    const int flags = (s.style.bold ? 1 : 0) | (s.style.italic ? 2 : 0) | (s.richText ? 4 : 0) |
                      (static_cast<int>(s.align) << 3);
    return Combine(hash, std::hash<int>()(flags));
}

std::shared_ptr<const TextBlock> LayoutText(const TextSettings& settings)
{
    auto block = std::make_shared<TextBlock>();
    block->settings = settings;
    TextSpan base{{}, settings.fontSize, settings.style, settings.color.WithAlpha(1), false};
    std::vector<TextSpan> spans = ParseRichText(settings.text, base, settings.richText);
    const bool tagColors = std::any_of(spans.begin(), spans.end(), [](const TextSpan& s) { return s.colorFromTag; });
    if (tagColors) {
        block->settings.color = base.color;
        block->tint = Color::White().WithAlpha(settings.color.a);
    } else {
        for (TextSpan& span : spans) span.color = Color::White();
        block->settings.color = Color::White();
        block->tint = settings.color;
    }
    const Measurer measure(spans, settings.pixelsPerUnit);
    const std::vector<Line> lines = BreakLines(measure, SplitPieces(measure), settings.wrapWidth);

    const std::vector<TextSpan> baseOnly{base};
    const Measurer baseMeasure(baseOnly, settings.pixelsPerUnit);
    float top = 0;
    std::vector<std::pair<std::vector<TextRun>, int>> kept;
    for (const Line& line : lines) {
        LineMetrics metrics;
        int width = 0;
        std::vector<TextRun> runs = RunsOf(measure, line, metrics, width);
        if (runs.empty()) Include(metrics, baseMeasure.Font(0));
        const int lineTop = static_cast<int>(std::lround(top));
        const int bottom = lineTop + metrics.ascent + metrics.descent;
        // The first line always stays: a label a little too short for the typeface still shows it.
        if (!kept.empty() && settings.maxHeight > 0 && static_cast<float>(bottom) > settings.maxHeight + 0.5f) {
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
        if (ty < 0 || ty >= target.h) continue;
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) + row * source.pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + ty * target.pitch);
        for (int column = 0; column < source.w; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= target.w) continue;
            const Uint32 s = from[column];
            const Uint32 sa = s >> 24;
            if (sa == 0) continue;
            const Uint32 d = to[tx];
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
        if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
            glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (!glyphs) continue;
        }
        Over(*surface, *glyphs, run.x, run.baseline - TTF_FontAscent(Fonts::Get(run.pixelSize, run.style)));
    }
    return surface;
}

} // namespace brindo
