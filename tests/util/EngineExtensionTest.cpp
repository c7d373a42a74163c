/*
 * Checks the brindo::EngineExtension helpers against fixed inputs and expected results. The
 * string, colour, number and vector tests call plain functions without an engine, while those
 * built on EngineTest create GameObjects and step time with Frames, so their results depend on how
 * many frames have run. Small local types serve as subjects: a counter of Dispose calls, an empty
 * component and a component with an endless per-frame routine. Several tests walk a table of cases
 * and stream the input into the message, so that a failure names its row.
 */
#include "TestEngine.h"

#include "platform/async/FrameAwaitables.h"
#include "util/EngineExtension.h"
#include "toolkit/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

using namespace brindo;
using namespace brindo::EngineExtension;
using brindo::testing::EngineTest;

namespace {

// Counts the calls instead of setting a flag, so a second Dispose on the same object would show.
struct Disposable {
    int disposed = 0;
    void Dispose() { ++disposed; }
};

class Marker : public Component {};

class Ticker : public Component {
public:
    int first = 0;
    int second = 0;
    // The wait comes before the increment, so starting the routine counts nothing and n frames
    // give n. The counter is held by reference across suspensions and must outlive the routine;
    // the test passes the ticker's own fields.
    Task<> Count(int& counter)
    {
        for (;;) {
            co_await NextFrame();
            ++counter;
        }
    }
};

} // namespace

TEST(EngineExtension, CamelToSnakeCase)
{
    // A capital starts a new word, so ABC falls into three, but a digit does not: Item2Name keeps
    // item2 together. A leading underscore is dropped and text already in snake case passes
    // unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"HelloWorld", "hello_world"}, {"helloWorld", "hello_world"}, {"TitlePage", "title_page"},
        {"ABC", "a_b_c"},              {"Item2Name", "item2_name"},   {"_Private", "private"},
        {"already_snake", "already_snake"}, {"", ""},
    };
    for (const auto& [camel, snake] : cases) EXPECT_EQ(CamelToSnakeCase(camel), snake) << camel;
}

TEST(EngineExtension, LowerToUpperCaseTitlesEveryWordButKeepsAcronyms)
{
    // A word written wholly in capitals stays as it is, while hELLO is lowered after its first
    // letter. A hyphen starts a new word and an apostrophe does not, hence It's and A-B.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hello world", "Hello World"}, {"hELLO wORLD", "Hello World"}, {"NASA rocket", "NASA Rocket"},
        {"it's a-b", "It's A-B"},       {"", ""},
    };
    for (const auto& [text, title] : cases) EXPECT_EQ(LowerToUpperCase(text), title) << text;
}

TEST(EngineExtension, ColoursToAndFromHex)
{
    // Channels are truncated, not rounded: 0.5 * 255 = 127.5 becomes 127, which is 7F.
    EXPECT_EQ(ToRGBHex({1, 0.5f, 0, 1}), "#FF7F00");
    // Channels outside 0 to 1 are clamped first, and the alpha of 0 leaves no trace in the six
    // digits.
    EXPECT_EQ(ToRGBHex({2, -1, 1, 0}), "#FF00FF");
    EXPECT_EQ(ToByte(0.5f), 127);
    EXPECT_EQ(ToByte(1.5f), 255);
    EXPECT_EQ(ToByte(-1), 0);

    // Six digits give an alpha of 1 and eight carry their own, here 80 hex = 128. Exact comparison
    // works because both sides divide a whole byte by 255.
    EXPECT_EQ(HexadecimalToColor("FF7F00"), (Color{1, 127 / 255.0f, 0, 1}));
    EXPECT_EQ(HexadecimalToColor("00ff0080"), (Color{0, 1, 0, 128 / 255.0f}));
    // The leading # is refused, so the output of ToRGBHex cannot be passed back as it stands.
    // Lengths of five and seven digits and non-hex letters throw too.
    for (const char* bad : {"#FF7F00", "FF7F0", "GG0000", "", "FF7F00F"}) {
        EXPECT_THROW((void)HexadecimalToColor(bad), ArgumentException) << bad;
    }
}

TEST(EngineExtension, TextShortcuts)
{
    EXPECT_EQ(AddTag("Hi", "color", "red"), "<color=red>Hi</color>");
    EXPECT_EQ(AddCharacter("ab", '*', 3), "ab***");
    EXPECT_EQ(AddCharacter("ab", '*', -1), "ab");

    using namespace std::chrono;
    EXPECT_EQ(DateTimeToString(2024y / March / 7d), "2024/3/7");
    EXPECT_EQ(DateTimeToString(std::nullopt, "-"), "-");

    // The input is in minutes, and the hours do not wrap at a day: 1500 / 60 = 25.
    const std::vector<std::pair<int, std::string>> spans = {{0, "00:00"}, {75, "01:15"}, {1500, "25:00"}};
    for (const auto& [minutes, text] : spans) EXPECT_EQ(IntToTimeSpan(minutes, ":"), text) << minutes;
    // The fraction of a minute is dropped: 90.9 counts as 90, which is 1 hour 30; rounding would
    // give 01h31.
    EXPECT_EQ(FloatToTimeSpan(90.9f, "h"), "01h30");
}

TEST(EngineExtension, FloatComparisonsAndIntervals)
{
    // The limit itself is excluded: a value must be strictly below Epsilon to count as zero.
    EXPECT_TRUE(IsZero(Mathf::Epsilon / 2));
    EXPECT_FALSE(IsZero(Mathf::Epsilon));
    EXPECT_TRUE(IsZero(1e-8));
    EXPECT_TRUE(IsEqual(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(IsEqual(1.0f, 1.001f));

    // IsBetween accepts both bounds, whereas IsBetweenThan refuses a value equal to the lower one.
    EXPECT_TRUE(IsBetween(1, 1, 3));
    EXPECT_TRUE(IsBetween(3, 1, 3));
    EXPECT_FALSE(IsBetweenThan(1, 1, 3));
    EXPECT_TRUE(IsBetweenThan(2, 1, 3));
}

TEST(EngineExtension, AnglesAndRotation)
{
    // Angles run counterclockwise from straight up, so left is 90 and right is 270. Two equal
    // points have no direction and give 0.
    const std::vector<std::pair<Vector3, float>> cases = {
        {{0, 1}, 0}, {{-1, 0}, 90}, {{0, -1}, 180}, {{1, 0}, 270}, {{1, 1}, 315}, {{0, 0}, 0},
    };
    // A start away from the origin shows that the angle comes from the difference of the points,
    // not from the second point alone.
    const Vector3 from{2, 3};
    for (const auto& [direction, degrees] : cases) {
        EXPECT_NEAR(CalculateAngle(from, from + direction), degrees, 1e-4f) << direction.x << "," << direction.y;
    }
    // The angle is in radians and turns counterclockwise, taking the x axis onto the y axis. The
    // cosine of a float PI / 2 is not exactly 0, hence the tolerance.
    const Vector2 turned = Rotate({1, 0}, Mathf::PI / 2);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    EXPECT_EQ(FilterXz({1, 2, 3}), (Vector3{1, 0, 3}));
    EXPECT_EQ(Yz({1, 2, 3}), (Vector2{2, 3}));
}

TEST(EngineExtension, CallSafeAndDisposeSafeTolerateNothing)
{
    // Calling an empty std::function directly throws std::bad_function_call; CallSafe returns the
    // result type's zero value instead.
    const std::function<int(int, int)> none;
    const std::function<int(int, int)> add = [](int a, int b) { return a + b; };
    EXPECT_EQ(CallSafe(none, 1, 2), 0);
    EXPECT_EQ(CallSafe(add, 1, 2), 3);
    int calls = 0;
    CallSafe(std::function<void()>{});
    CallSafe(std::function<void()>([&] { ++calls; }));
    EXPECT_EQ(calls, 1);

    std::unique_ptr<Disposable> missing;
    DisposeSafe(missing);
    auto held = std::make_unique<Disposable>();
    // Dispose is called through the pointer but the pointer keeps its object, which is why held
    // can still be read below.
    DisposeSafe(held);
    Disposable value;
    DisposeSafe(value);
    EXPECT_EQ(held->disposed, 1);
    EXPECT_EQ(value.disposed, 1);
}

class EngineExtensionTest : public EngineTest {};

TEST_F(EngineExtensionTest, StartRoutineSafeStopsTheRoutineInTheSlot)
{
    auto& ticker = GameObject::Create("ticker").AddComponent<Ticker>();
    RoutineHandle slot;
    // Both routines go through one slot. The first counts 2 frames and is stopped when the second
    // takes the slot; had it kept running, first would end at 5 instead of 2.
    StartRoutineSafe(ticker, slot, ticker.Count(ticker.first));
    Frames(2);
    StartRoutineSafe(ticker, slot, ticker.Count(ticker.second));
    Frames(3);
    EXPECT_EQ(ticker.first, 2);
    EXPECT_EQ(ticker.second, 3);
    StopRoutineSafe(slot, ticker);
    // Stopping a slot whose routine has already been stopped must do no harm.
    StopRoutineSafe(slot, ticker);
    Frames(1);
    EXPECT_EQ(ticker.second, 3);
}

TEST_F(EngineExtensionTest, PositionSettersReplaceOnlyTheirCoordinates)
{
    GameObject& parent = GameObject::Create("parent");
    // The parent's offset separates world from local coordinates: the child's local (1, 2, 3) is
    // (11, 22, 33) in the world.
    parent.transform().SetLocalPosition({10, 20, 30});
    Transform& child = GameObject::Create("child", &parent.transform()).transform();
    child.SetLocalPosition({1, 2, 3});

    // The setter returns the transform it was given, which lets calls be nested as further down.
    EXPECT_EQ(&SetPositionX(child, 0), &child);
    EXPECT_EQ(child.position(), (Vector3{0, 22, 33}));
    SetPositionXy(child, 5, 6);
    EXPECT_EQ(child.position(), (Vector3{5, 6, 33}));
    // World (5, 6, 33) less the parent's (10, 20, 30) is local (-5, -14, 3), of which only z is
    // then replaced.
    SetLocalPositionZ(child, 0);
    EXPECT_EQ(child.localPosition(), (Vector3{-5, -14, 0}));
    // The inner call runs first, so its y of 9 is overwritten by the 8 of the outer one.
    SetLocalPositionXy(SetLocalPositionY(child, 9), 7, 8);
    EXPECT_EQ(child.localPosition(), (Vector3{7, 8, 0}));
}

TEST_F(EngineExtensionTest, HierarchyShortcuts)
{
    Transform& root = GameObject::Create("root").transform();
    Transform& a = GameObject::Create("a", &root).transform();
    Transform& b = GameObject::Create("b", &root).transform();
    GameObject::Create("deep", &a);
    Transform& other = GameObject::Create("other").transform();
    // The layout differs from the defaults in position, rotation and scale, so the reset after the
    // change of parent is visible in all three.
    other.SetLocalPosition({4, 4});
    other.SetLocalRotation(45);
    other.SetLocalScale({2, 2, 2});

    EXPECT_EQ(GetChildIndex(root, b), 1);
    EXPECT_EQ(GetChildIndex(root, other), -1);
    // The object is a grandchild of root, so a search of the direct children would miss it. ASSERT
    // ends the test on null, because the next line dereferences the result.
    ASSERT_NE(FindRecurrent(root, "deep"), nullptr);
    EXPECT_EQ(FindRecurrent(root, "deep")->parent(), &a);
    EXPECT_EQ(FindRecurrent(root, "missing"), nullptr);

    SetParentLocalReset(other, &b);
    EXPECT_EQ(other.parent(), &b);
    EXPECT_EQ(other.localPosition(), Vector3::Zero());
    EXPECT_EQ(other.localRotation(), 0);
    EXPECT_EQ(other.localScale(), Vector3::One());
}

TEST_F(EngineExtensionTest, HandleStatesAndComponents)
{
    GameObject& object = GameObject::Create("object");
    const Handle<GameObject> never;
    const Handle<GameObject> alive(object);
    const Handle<GameObject> gone(GameObject::Create("gone"));
    // The handle is dereferenced while the object still exists; the frame that follows lets the
    // destruction finish before the states are read.
    GameObject::Destroy(*gone);
    Frames(1);

    // The three states exclude each other: a handle never set is null, one whose object was
    // destroyed is fake null, and one with a living object is assigned.
    struct Case { const Handle<GameObject>* handle; bool null, fakeNull, assigned; };
    for (const Case& c : {Case{&never, true, false, false}, Case{&alive, false, false, true},
                          Case{&gone, false, true, false}}) {
        EXPECT_EQ(IsNull(*c.handle), c.null);
        EXPECT_EQ(IsFakeNull(*c.handle), c.fakeNull);
        EXPECT_EQ(IsAssigned(*c.handle), c.assigned);
    }

    // The first call finds no Marker and adds it; the second must return that same component
    // instead of adding another.
    Marker& added = GetOrAddComponent<Marker>(object);
    EXPECT_EQ(&AddOrGetComponent<Marker>(object), &added);
    EXPECT_EQ(CheckNotNull(added, &added), &added);
    EXPECT_THROW((void)CheckNotNull(added, static_cast<Marker*>(nullptr)), ArgumentException);
}

TEST(EngineExtension, ShuffleKeepsTheItemsAndChoicePicksOne)
{
    std::vector<int> items(20);
    for (int i = 0; i < 20; ++i) items[static_cast<std::size_t>(i)] = i;
    const std::vector<int> original = items;

    // Given a const vector, Shuffle returns a shuffled copy and leaves the source alone; the plain
    // array below is shuffled in place.
    const std::vector<int> copy = Shuffle(std::as_const(items));
    EXPECT_EQ(items, original);
    EXPECT_NE(copy, original); // one chance in 20! of a false alarm
    EXPECT_TRUE(std::is_permutation(copy.begin(), copy.end(), original.begin()));

    int array[] = {1, 2, 3, 4, 5, 6, 7, 8};
    Shuffle(array);
    // original holds 0 to 19 in order, so the eight values from its second element on are the 1 to
    // 8 of the array.
    EXPECT_TRUE(std::is_permutation(std::begin(array), std::end(array), original.begin() + 1));

    // With one item the random choice has a single possible result, which makes it testable
    // exactly.
    EXPECT_EQ(Choice(std::vector<int>{7}), 7);
    const int chosen = Choice(original);
    EXPECT_TRUE(chosen >= 0 && chosen < 20);
    EXPECT_THROW((void)Choice(std::vector<int>{}), ArgumentException);
}
