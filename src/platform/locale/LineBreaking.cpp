#include "platform/locale/LineBreaking.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <cassert>
#include <map>
#include <memory>
#include <string>

namespace brindo {
namespace {

// A place where a line may end: before the byte at `position`.
struct Opportunity {
    std::size_t position = 0;
    bool mandatory = false;
};

std::string_view PrimaryLanguage(std::string_view language)
{
    return language.substr(0, language.find_first_of("-_"));
}

// Japanese and Chinese take ICU's strict rules: its normal ones let a line
// start with a small kana or "ー".
icu::Locale LineBreakLocale(std::string_view language)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::StringPiece tag(language.data(), static_cast<int32_t>(language.size()));
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (U_FAILURE(status)) return icu::Locale::getRoot();
    const std::string_view primary = PrimaryLanguage(language);
    if (primary == "ja" || primary == "zh") locale.setKeywordValue("lb", "strict", status);
    return locale;
}

using IteratorCache = std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>>;

// Opening an iterator reads its rules: one is kept per language and thread.
icu::BreakIterator& LineIterator(std::string_view language)
{
    thread_local IteratorCache cache;
    auto found = cache.find(language);
    if (found == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(
            icu::BreakIterator::createLineInstance(LineBreakLocale(language), status));
        assert(U_SUCCESS(status) && iterator && "ICU's line break rules are part of its data");
        found = cache.emplace(std::string(language), std::move(iterator)).first;
    }
    return *found->second;
}

icu::BreakIterator& CharacterIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator;
    if (!iterator) {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        assert(U_SUCCESS(status) && iterator && "ICU's character break rules are part of its data");
    }
    return *iterator;
}

class Utf8Text {
public:
    explicit Utf8Text(std::string_view text)
    {
        UErrorCode status = U_ZERO_ERROR;
        _text.adoptInstead(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
        assert(U_SUCCESS(status) && "a UTF-8 view always opens");
    }
    // Iterates this text from its start; the iterator must not be used once the text is gone.
    void SetTo(icu::BreakIterator& iterator)
    {
        UErrorCode status = U_ZERO_ERROR;
        iterator.setText(_text.getAlias(), status);
        assert(U_SUCCESS(status));
    }

private:
    icu::LocalUTextPointer _text;
};

UChar32 CodePointBefore(std::string_view text, std::size_t position)
{
    auto index = static_cast<int32_t>(position);
    UChar32 c = 0;
    U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, index, c);
    return c;
}

UChar32 CodePointAt(std::string_view text, std::size_t position)
{
    auto index = static_cast<int32_t>(position);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), index, static_cast<int32_t>(text.size()), c);
    return c;
}

// Letters, digits and ideographs: the characters between which Korean keeps
// a word whole (word-break: keep-all), so it breaks at spaces and punctuation.
bool KeepsTogether(UChar32 c)
{
    switch (static_cast<ULineBreak>(u_getIntPropertyValue(c, UCHAR_LINE_BREAK))) {
    case U_LB_ALPHABETIC: case U_LB_AMBIGUOUS: case U_LB_NUMERIC: case U_LB_IDEOGRAPHIC:
    case U_LB_H2: case U_LB_H3: case U_LB_JL: case U_LB_JV: case U_LB_JT: case U_LB_HEBREW_LETTER:
        return true;
    default:
        return false;
    }
}

std::vector<Opportunity> Opportunities(std::string_view text, std::string_view language, Utf8Text& utf8)
{
    icu::BreakIterator& iterator = LineIterator(language);
    utf8.SetTo(iterator);
    const bool keepAll = PrimaryLanguage(language) == "ko";
    std::vector<Opportunity> opportunities;
    for (int32_t position = iterator.next(); position != icu::BreakIterator::DONE; position = iterator.next()) {
        const auto at = static_cast<std::size_t>(position);
        const int32_t rule = iterator.getRuleStatus();
        const bool mandatory = rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT;
        if (keepAll && !mandatory && at < text.size() && KeepsTogether(CodePointBefore(text, at)) &&
            KeepsTogether(CodePointAt(text, at))) {
            continue;
        }
        opportunities.push_back({at, mandatory});
    }
    if (opportunities.empty()) opportunities.push_back({text.size(), false});
    return opportunities;
}

class LineFitter {
public:
    LineFitter(std::string_view text, const std::vector<Opportunity>& opportunities, float maxWidth,
               const MeasureText& measure, Utf8Text& utf8)
        : _text(text), _opportunities(opportunities), _maxWidth(maxWidth), _measure(measure), _utf8(utf8)
    {
    }

    // Where a line from begin that breaks before `position` ends: before its trailing spaces and line break.
    [[nodiscard]] std::size_t ContentEnd(std::size_t begin, std::size_t position) const
    {
        while (position > begin) {
            auto index = static_cast<int32_t>(position);
            UChar32 c = 0;
            U8_PREV(reinterpret_cast<const uint8_t*>(_text.data()), static_cast<int32_t>(begin), index, c);
            if (!u_isWhitespace(c)) break;
            position = static_cast<std::size_t>(index);
        }
        return position;
    }

    // The content end of a line from begin that breaks at opportunity `index`.
    [[nodiscard]] std::size_t LineEnd(std::size_t begin, std::size_t index) const
    {
        return ContentEnd(begin, _opportunities[index].position);
    }

    // One past the furthest opportunity in [next, last] at which a line from begin fits
    // (next when none does). The line's parts between opportunities, each with its
    // trailing spaces, are measured one by one and summed, which is cheap; the line
    // chosen is then measured whole, as kerning where the parts meet may widen it.
    [[nodiscard]] std::size_t FittingEnd(std::size_t begin, std::size_t next, std::size_t last) const
    {
        if (_maxWidth <= 0) return last + 1;
        std::size_t end = next;
        std::size_t partBegin = begin;
        float width = 0;
        for (; end <= last; ++end) {
            const std::size_t position = _opportunities[end].position;
            const float withPart = width + Width(partBegin, position);
            if (withPart > _maxWidth) {
                // Spaces at the end of a line take no room.
                const std::size_t contentEnd = ContentEnd(partBegin, position);
                if (contentEnd < position && width + Width(partBegin, contentEnd) <= _maxWidth) ++end;
                break;
            }
            width = withPart;
            partBegin = position;
        }
        while (end > next && !Fits(begin, LineEnd(begin, end - 1))) --end;
        return end;
    }

    // The furthest character boundary in (begin, end] at which a line from begin fits; at least one character.
    [[nodiscard]] std::size_t SplitInside(std::size_t begin, std::size_t end) const
    {
        icu::BreakIterator& characters = CharacterIterator();
        _utf8.SetTo(characters);
        std::vector<std::size_t> boundaries;
        for (int32_t at = characters.following(static_cast<int32_t>(begin));
             at != icu::BreakIterator::DONE && static_cast<std::size_t>(at) <= end; at = characters.next()) {
            boundaries.push_back(static_cast<std::size_t>(at));
        }
        if (boundaries.empty()) return end;
        std::size_t low = 1;  // boundaries[0] is taken even when it does not fit
        std::size_t high = boundaries.size();
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (Fits(begin, boundaries[middle])) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return boundaries[low - 1];
    }

private:
    [[nodiscard]] float Width(std::size_t begin, std::size_t end) const
    {
        return end > begin ? _measure(begin, end) : 0;
    }
    [[nodiscard]] bool Fits(std::size_t begin, std::size_t end) const { return Width(begin, end) <= _maxWidth; }

    std::string_view _text;
    const std::vector<Opportunity>& _opportunities;
    float _maxWidth;
    const MeasureText& _measure;
    Utf8Text& _utf8;
};

} // namespace

std::vector<LineRange> BreakLines(std::string_view text, std::string_view language, float maxWidth,
                                  const MeasureText& measure)
{
    Utf8Text utf8(text);
    const std::vector<Opportunity> opportunities = Opportunities(text, language, utf8);
    const LineFitter fitter(text, opportunities, maxWidth, measure, utf8);
    std::vector<LineRange> lines;
    std::size_t begin = 0;
    std::size_t next = 0;  // the first opportunity after begin
    auto endLineAt = [&](std::size_t index) {
        lines.push_back({begin, fitter.LineEnd(begin, index)});
        begin = opportunities[index].position;
        next = index + 1;
    };
    while (next < opportunities.size()) {
        std::size_t last = next;  // the paragraph's end: its line break or the end of the text
        while (last + 1 < opportunities.size() && !opportunities[last].mandatory) ++last;
        const std::size_t end = fitter.FittingEnd(begin, next, last);
        if (end > next) {
            endLineAt(end - 1);
            continue;
        }
        // A word wider than the line on its own.
        const std::size_t wordEnd = fitter.LineEnd(begin, next);
        const std::size_t split = fitter.SplitInside(begin, wordEnd);
        if (split >= wordEnd) {
            endLineAt(next);
        } else {
            lines.push_back({begin, split});
            begin = split;
        }
    }
    if (opportunities.back().mandatory) lines.push_back({text.size(), text.size()});
    return lines;
}

} // namespace brindo
