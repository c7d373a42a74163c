/*
 * Feeds log messages to an on-screen console and drives its window by key, tap and drag. Messages
 * arrive through the debug log or directly through HandleLog, and the console keeps them in a
 * bounded list. The window shows that list as text lines once a frame has run with show set. The
 * helpers look up window parts by name beneath the console's transform, so the tests depend on
 * names such as "Content" and "TitleBar".
 */
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "util/Console.h"
#include "util/ConsoleWindow.h"
#include "util/EngineExtension.h"

#include <string>
#include <vector>

using namespace brindo;

namespace {

class ConsoleTest : public brindo::testing::UiTest {
protected:
    ConsoleTest() : console(GameObject::Create("Console").AddComponent<Console>()) {}

    // The key must stay down for a frame so that the console can see it. Releasing it afterwards
    // lets the next call count as a new press.
    void PressToggleKey()
    {
        engine.input().KeyDown(KeyCode::BackQuote);
        Frames(1);
        engine.input().KeyUp(KeyCode::BackQuote);
    }

    void Show()
    {
        console.show = true;
        Frames(1);
    }

    // The texts the window lists, top to bottom.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> lines;
        Transform* content = EngineExtension::FindRecurrent(console.transform(), "Content");
        // No content object means that no window has been built, which counts as an empty list.
        if (content == nullptr) return lines;
        for (int i = 0; i < content->childCount(); ++i) {
            const GameObject& line = content->GetChild(i).gameObject();
            // Inactive lines are skipped, so only texts the player could see are counted.
            if (line.activeSelf()) lines.push_back(line.GetComponent<Text>()->text);
        }
        return lines;
    }

    // The centre of a named part of the window, in screen pixels.
    Vector2 CentreOf(const std::string& name) const
    {
        Transform* part = EngineExtension::FindRecurrent(console.transform(), name);
        EXPECT_NE(part, nullptr) << name;
        return part != nullptr ? static_cast<RectTransform*>(part)->WorldRect().Center() : Vector2{};
    }

    Console& console;
};

} // namespace

TEST_F(ConsoleTest, KeepsTheNewestLogMaxMessagesWhileActive)
{
    // One message more than the limit of 200 pushes out the oldest, "message 0".
    for (int i = 0; i < 201; ++i) Debug::Log("message " + std::to_string(i));
    ASSERT_EQ(console.logs.size(), 200u);
    EXPECT_EQ(console.logs.front().message, "message 1");
    EXPECT_EQ(console.logs.back().message, "message 200");

    console.gameObject().SetActive(false);
    // An inactive console doesn't listen, so the newest record stays the same.
    Debug::LogWarning("unheard");
    EXPECT_EQ(console.logs.back().message, "message 200");
}

TEST_F(ConsoleTest, TheToggleKeyShowsAndHidesTheWindow)
{
    EXPECT_FALSE(console.show);
    PressToggleKey();
    EXPECT_TRUE(console.show);
    const GameObject* hit = events.RaycastTopmost({540, 960});
    ASSERT_NE(hit, nullptr);
    // The hit object lies two levels below the window, which proves that the window catches the
    // pointer at the screen centre.
    EXPECT_EQ(hit->parent()->parent()->name(), "Window");
    PressToggleKey();
    EXPECT_FALSE(console.show);
    EXPECT_EQ(events.RaycastTopmost({540, 960}), nullptr);
}

TEST_F(ConsoleTest, ListsRecordsWithTheStackTracesOfErrorsAndCollapsesRepeats)
{
    // Calling the handler directly lets the test choose the stack trace and type of each record.
    console.HandleLog("A", "", LogType::Log);
    console.HandleLog("A", "", LogType::Log);
    console.HandleLog("A", "", LogType::Log);
    console.HandleLog("B", "", LogType::Warning);
    console.HandleLog("A", "", LogType::Log);
    console.HandleLog("broken", "at Frame()", LogType::Error);
    Show();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "A", "A", "B", "A", "broken", "at Frame()"}));

    Tap(CentreOf("Collapse"));
    EXPECT_TRUE(console.collapse);
    // Only neighbouring repeats merge: A A A B A becomes A B A, because B separates the last A
    // from the others.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B", "A", "broken", "at Frame()"}));
}

TEST_F(ConsoleTest, ClearEmptiesTheRecordsAndCloseHidesTheWindow)
{
    Debug::Log("first");
    Debug::LogError("second");
    Show();
    ASSERT_EQ(Listed().size(), 2u);

    Tap(CentreOf("Clear"));
    EXPECT_TRUE(console.logs.empty());
    EXPECT_TRUE(Listed().empty());

    Tap(CentreOf("Close"));
    EXPECT_FALSE(console.show);
}

TEST_F(ConsoleTest, DraggingTheTitleBarMovesTheWindow)
{
    Show();
    const Rect before = console.windowRect;
    // A margin of 20 on each side of the 1080 by 1920 screen leaves 1040 by 1880.
    EXPECT_EQ(before, (Rect{20, 20, 1040, 1880}));
    const Vector2 bar = CentreOf("TitleBar");
    // The rect counts y down from the top while screen points count it up, so the bar's centre is
    // 30 below 1920. For the same reason dragging by -30 adds 30 to the rect's y below.
    EXPECT_NEAR(bar.y, 1920 - 20 - 10, 0.5f);

    Drag(bar, bar + Vector2{50, -30});
    EXPECT_FLOAT_EQ(console.windowRect.x, before.x + 50);
    EXPECT_FLOAT_EQ(console.windowRect.y, before.y + 30);
    EXPECT_NEAR(CentreOf("TitleBar").x, bar.x + 50, 0.5f);

    // Dragging the list scrolls it instead.
    Drag({540, 960}, {540, 800});
    EXPECT_EQ(console.windowRect.x, before.x + 50);
}
