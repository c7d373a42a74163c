/*
 * Implements the non-template helpers for routines, text, colours, transforms, angles and random
 * numbers. The position setters go through two templates that read the whole vector, change part
 * of it and write it back, while the time and colour functions share digit helpers in the unnamed
 * namespace. Malformed colour codes end in an exception. The only state kept here between calls is
 * the random generator, built on first use and then handed out by reference.
 */
#include "util/EngineExtension.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace brindo::EngineExtension {
namespace {

// These tests look at ASCII ranges only and ignore the locale, so the bytes of a multi-byte
// character count as non-letters and keep their value.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// Gives 0 to 15 for a digit of either case, or -1, which the caller must check before doing
// arithmetic with it.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two characters without a bounds check, so the caller must ensure that at + 1 lies inside
// the code. "80" becomes 8 * 16 + 0 = 128, then 128 / 255, about 0.502. An error quotes the whole
// code, not just the bad pair.
float HexChannel(std::string_view code, std::size_t at)
{
    const int high = HexDigit(code[at]);
    const int low = HexDigit(code[at + 1]);
    if (high < 0 || low < 0) throw ArgumentException("Invalid colour code: " + std::string(code));
    return static_cast<float>(high * 16 + low) / 255.0f;
}

// "{0:00}": at least two digits, the sign in front.
std::string TwoDigits(long long value)
{
    if (value < 0) return "-" + TwoDigits(-value);
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Title case of one word: kept when written all in capitals.
void TitleCaseWord(std::string& text, std::size_t begin, std::size_t end)
{
    // The capitals test has to finish before anything is changed: "NASA" returns untouched, while
    // "hELLO" becomes "Hello". The range must hold at least one character, because text[begin] is
    // written.
    bool allUpper = true;
    for (std::size_t i = begin; i < end; ++i) allUpper = allUpper && !IsLower(text[i]);
    if (allUpper) return;
    text[begin] = ToUpper(text[begin]);
    for (std::size_t i = begin + 1; i < end; ++i) text[i] = ToLower(text[i]);
}

// Reads the world (or local) position, lets `edit` change it, writes it back.
template <typename Edit>
Transform& EditPosition(Transform& transform, Edit edit)
{
    // The edit works on a copy, so coordinates it leaves alone are written back as they were read.
    // Returning the transform lets calls be chained.
    Vector3 position = transform.position();
    edit(position);
    transform.SetPosition(position);
    return transform;
}

template <typename Edit>
Transform& EditLocalPosition(Transform& transform, Edit edit)
{
    Vector3 position = transform.localPosition();
    edit(position);
    transform.SetLocalPosition(position);
    return transform;
}

} // namespace

void StopRoutineSafe(const RoutineHandle& routine, Component& component)
{
    if (routine.IsRunning()) component.StopRoutine(routine);
}

void StartRoutineSafe(Component& component, RoutineHandle& slot, Task<> routine)
{
    // The old routine must be stopped before the slot is overwritten, since the slot's handle is
    // what identifies it to the component.
    StopRoutineSafe(slot, component);
    slot = component.StartRoutine(std::move(routine));
}

void SetActiveSafe(GameObject& object, bool active)
{
    if (object.activeSelf() != active) object.SetActive(active);
}

// The comparison is strict, so a value exactly at epsilon is not zero, and neither is NaN.
bool IsZero(float value) { return std::fabs(value) < Mathf::Epsilon; }
bool IsZero(double value) { return std::fabs(value) < Mathf::Epsilon; }
bool IsEqual(float a, float b) { return IsZero(a - b); }

std::string CamelToSnakeCase(std::string_view text)
{
    std::string snake;
    // Each input character yields at most two output characters, so this reservation avoids
    // regrowth.
    snake.reserve(text.size() * 2);
    for (const char c : text) {
        if (IsUpper(c)) snake += '_';
        snake += ToLower(c);
    }
    // Removes the underscore put before an initial capital, along with any the text itself began
    // with. If nothing but underscores is left, the search gives npos and the erase empties the
    // string.
    snake.erase(0, snake.find_first_not_of('_'));
    return snake;
}

std::string LowerToUpperCase(std::string_view text)
{
    std::string title(text);
    std::size_t word = 0;
    // The loop runs one step past the last character so that a word ending the text is still
    // processed. In "hello NASA", the space at 5 closes "hello" and moves the word start to 6; the
    // end at 10 closes "NASA".
    for (std::size_t i = 0; i <= title.size(); ++i) {
        // An apostrophe counts as part of the word, so "don't" becomes "Don't" and not "Don'T".
        const bool inWord = i < title.size() && (IsLetter(title[i]) || title[i] == '\'');
        if (inWord) continue;
        if (i > word) TitleCaseWord(title, word, i);
        word = i + 1;
    }
    return title;
}

std::string AddCharacter(std::string_view text, char character, int count)
{
    std::string result(text);
    // A count of zero or less adds nothing; without the test, a negative one would turn into a
    // huge size in the cast.
    if (count > 0) result.append(static_cast<std::size_t>(count), character);
    return result;
}

std::string AddTag(std::string_view target, std::string_view tag, std::string_view value)
{
    std::string tagged;
    tagged.append("<").append(tag).append("=").append(value).append(">");
    tagged.append(target).append("</").append(tag).append(">");
    return tagged;
}

std::string ToRGBHex(Color color)
{
    // Eight characters hold "#", six digits and the terminating zero.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return text.data();
}

Color HexadecimalToColor(std::string_view code)
{
    // This length check is what keeps the pair reads at 0, 2, 4 and 6 within the code.
    if (code.size() != 6 && code.size() != 8) {
        throw ArgumentException("Invalid colour code: " + std::string(code));
    }
    const float alpha = code.size() == 8 ? HexChannel(code, 6) : 1.0f;
    return {HexChannel(code, 0), HexChannel(code, 2), HexChannel(code, 4), alpha};
}

// Clamping comes first because casting an out-of-range float to a byte is undefined. Half
// intensity gives 127.5, stored as 127.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Mathf::Clamp01(value) * 255.0f); }

std::string DateTimeToString(std::chrono::year_month_day date)
{
    return std::to_string(static_cast<int>(date.year())) + "/" +
           std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<unsigned>(date.day()));
}

std::string DateTimeToString(const std::optional<std::chrono::year_month_day>& date, std::string_view absent)
{
    return date ? DateTimeToString(*date) : std::string(absent);
}

std::string IntToTimeSpan(int minutes, std::string_view separator)
{
    return TwoDigits(minutes / 60) + std::string(separator) + TwoDigits(minutes % 60);
}

std::string FloatToTimeSpan(float minutes, std::string_view separator)
{
    // Truncation goes towards zero, so 75.9 minutes is formatted like 75.
    return IntToTimeSpan(static_cast<int>(std::trunc(minutes)), separator);
}

Transform& SetPositionX(Transform& transform, float x)
{
    return EditPosition(transform, [x](Vector3& position) { position.x = x; });
}

Transform& SetPositionY(Transform& transform, float y)
{
    return EditPosition(transform, [y](Vector3& position) { position.y = y; });
}

Transform& SetPositionZ(Transform& transform, float z)
{
    return EditPosition(transform, [z](Vector3& position) { position.z = z; });
}

Transform& SetPositionXy(Transform& transform, float x, float y)
{
    return EditPosition(transform, [x, y](Vector3& position) { position.x = x; position.y = y; });
}

Transform& SetLocalPositionX(Transform& transform, float x)
{
    return EditLocalPosition(transform, [x](Vector3& position) { position.x = x; });
}

Transform& SetLocalPositionY(Transform& transform, float y)
{
    return EditLocalPosition(transform, [y](Vector3& position) { position.y = y; });
}

Transform& SetLocalPositionZ(Transform& transform, float z)
{
    return EditLocalPosition(transform, [z](Vector3& position) { position.z = z; });
}

Transform& SetLocalPositionXy(Transform& transform, float x, float y)
{
    return EditLocalPosition(transform, [x, y](Vector3& position) { position.x = x; position.y = y; });
}

void SetParentLocalReset(Transform& transform, Transform* parent)
{
    transform.SetParent(parent, false);
    transform.ResetLocal();
}

int GetChildIndex(const Transform& transform, const Transform& child)
{
    for (int i = 0; i < transform.childCount(); ++i) {
        // Compares addresses, so a different child with the same name does not match.
        if (&transform.GetChild(i) == &child) return i;
    }
    return -1;
}

Transform* FindRecurrent(const Transform& transform, const std::string& name) { return transform.Find(name); }

float CalculateAngle(Vector3 from, Vector3 to)
{
    const Vector2 direction = Xy(to - from);
    // Points that coincide in the xy plane have no direction and give 0, even when their z
    // differs.
    if (direction.Magnitude() < Mathf::Epsilon) return 0;
    // Negating x and passing it first measures the angle from up, counter-clockwise. A target to
    // the right, (1, 0), gives atan2(-1, 0) = -90, which the next step turns into 270.
    float degrees = std::atan2(-direction.x, direction.y) * Mathf::Rad2Deg;
    if (degrees < 0) degrees += 360.0f;
    // Straight up can produce negative zero, which passes the test above; adding positive zero
    // makes it plain 0.
    return degrees + 0.0f;
}

Vector2 Rotate(Vector2 v, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Both components use the original v, so (1, 0) turned by a quarter circle gives about (0, 1).
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::mt19937& SharedGenerator()
{
    // A function-local static is constructed once, so the clock seeds only the first call and
    // later draws continue the same sequence.
    static std::mt19937 generator(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace brindo::EngineExtension
