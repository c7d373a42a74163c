/*
 * Drives the event system with simulated touches, mouse hovers and keys, and checks which element
 * each one reaches. Hit asks for the topmost target directly, while the recorders append the
 * events they receive to a shared log whose exact order is compared. FocusTest adds a fixed set of
 * buttons for keyboard focus and collects the names of those clicked. Input mostly takes effect
 * when a frame runs, so keys and hovers are followed by Frames. Boxes made later lie over earlier
 * siblings, which many of the scenes depend on.
 */
#include "UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Slider.h"

#include <functional>

using namespace brindo;

namespace {

using Log = std::vector<std::string>;

// Writes every pointer event it receives as "event:object".
class Recorder : public UIBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The log is held by reference and belongs to the fixture, so several recorders can write one
    // common sequence.
    explicit Recorder(Log& log) : _log(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override
    {
        // Consecutive drags of one object collapse into a single entry, so expected logs do not
        // depend on how many frames a drag lasts. Any other entry in between lets the next drag be
        // written again.
        if (_log.empty() || _log.back() != "drag:" + name()) Write("drag");
    }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    void Write(const std::string& event) { _log.push_back(event + ":" + name()); }
    Log& _log;
};

// Takes presses and clicks only, so drags go to a parent.
class ClickRecorder : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    explicit ClickRecorder(Log& log) : _log(log) {}
    void OnPointerDown(PointerEventData&) override { _log.push_back("down:" + name()); }
    void OnPointerUp(PointerEventData&) override { _log.push_back("up:" + name()); }
    void OnPointerClick(PointerEventData&) override { _log.push_back("click:" + name()); }

private:
    Log& _log;
};

// Recorders keep a reference to this log, which lets a test compare the order of events across
// objects.
class EventSystemTest : public brindo::testing::UiTest {
protected:
    GameObject* Hit(Vector2 at) { return events.RaycastTopmost(at); }
    Log log;
};

} // namespace

TEST_F(EventSystemTest, TheTopmostRaycastTargetIsHitAcrossCanvasesBySortingOrder)
{
    Image& back = Box("Back", {500, 500});
    Image& front = Box("Front", {550, 500});
    Image& ignored = Box("Ignored", {600, 500});
    // It lies over Front at x = 560 but takes no part in raycasts, so Front must answer there.
    ignored.raycastTarget = false;
    EXPECT_EQ(Hit({420, 500}), &back.gameObject());
    EXPECT_EQ(Hit({560, 500}), &front.gameObject());
    EXPECT_EQ(Hit({900, 900}), nullptr);

    GameObject& popup = UIFactory::CreateCanvas("Popup", 5);
    // First in the hierarchy, the popup can win only through its sorting order of 5.
    popup.transform().SetAsFirstSibling();
    Image& cover = Box("Cover", popup.transform(), {500, 500}, {100, 100});
    EXPECT_EQ(Hit({500, 500}), &cover.gameObject());
    std::vector<RaycastResult> all;
    // At x = 520 the cover (450..550), Front and Back overlap. Results come topmost first, and the
    // box that is no raycast target is missing from them.
    events.RaycastAll({520, 500}, all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject.Get(), &cover.gameObject());
    EXPECT_EQ(all[1].gameObject.Get(), &front.gameObject());
    EXPECT_EQ(all[2].gameObject.Get(), &back.gameObject());
}

TEST_F(EventSystemTest, ANestedCanvasWithOverrideSortingIsALayerOfItsOwn)
{
    Image& panel = Box("Panel", {500, 500});
    Canvas& nested = panel.gameObject().AddComponent<Canvas>();
    Image& badge = Box("Badge", panel.transform(), {500, 500}, {50, 50});
    Image& later = Box("Later", {500, 500}, {100, 100});
    // Without overrideSorting the nested canvas stays in its parent's order, so the later sibling
    // covers the panel and its badge.
    EXPECT_EQ(Hit({500, 500}), &later.gameObject());
    nested.overrideSorting = true;
    nested.sortingOrder = 1;
    EXPECT_EQ(Hit({500, 500}), &badge.gameObject());
    // x = 560 is outside Later (450..550) and the badge (475..525), leaving the panel itself.
    EXPECT_EQ(Hit({560, 500}), &panel.gameObject());
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatTouchesReach)
{
    Image& under = Box("Under", {500, 500});
    Image& panel = Box("Panel", {500, 500});
    CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
    Image& inner = Box("Inner", panel.transform(), {500, 500}, {50, 50});
    Button& button = inner.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // A group that is not interactable still catches touches: the hit stays on the inner box
    // instead of falling through, but its button does not react.
    group.interactable = false;
    EXPECT_EQ(Hit({500, 500}), &inner.gameObject());
    Tap({500, 500});
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);

    // Now the whole subtree lets touches through, so the box underneath answers instead.
    group.blocksRaycasts = false;
    EXPECT_EQ(Hit({500, 500}), &under.gameObject());
    CanvasGroup& again = inner.gameObject().AddComponent<CanvasGroup>();
    // Ignoring the parent groups makes the inner box reachable again while its panel still lets
    // touches pass.
    again.ignoreParentGroups = true;
    EXPECT_EQ(Hit({500, 500}), &inner.gameObject());

    // Set back so that the miss below can be explained by the mask alone.
    group.blocksRaycasts = true;
    panel.gameObject().AddComponent<RectMask2D>();
    // Spans x 650..750, beyond the masked panel, so a touch there finds nothing although the box
    // itself is a raycast target.
    Box("Outside", panel.transform(), {700, 500}, {100, 100});
    EXPECT_EQ(Hit({700, 500}), nullptr);
}

// The topmost target is found walking from the top down and stopping at the
// first hit: over a layered scene it is, at every point, the first of all hits.
TEST_F(EventSystemTest, TheTopmostTargetIsTheFirstOfAllHitsEverywhere)
{
    // The scene mixes what could make the two searches disagree: nested children, a mask cutting
    // its child, a group that lets touches through with a child that ignores it, a nested canvas
    // at order 2 above a popup at order 1, and a late box that is no target.
    Image& panel = Box("Panel", {400, 400}, {500, 500});
    Box("Child", panel.transform(), {300, 300}, {200, 200});
    Box("Grandchild", *panel.transform().Find("Child"), {350, 250}, {200, 100});
    Image& masked = Box("Masked", {700, 700}, {200, 200});
    masked.gameObject().AddComponent<RectMask2D>();
    Box("Clipped", masked.transform(), {800, 700}, {200, 200});
    Image& shy = Box("Shy", {500, 500}, {150, 150});
    shy.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Box("Bold", shy.transform(), {520, 520}, {60, 60}).gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
    Canvas& badge = Box("Badge", panel.transform(), {600, 600}, {100, 100}).gameObject().AddComponent<Canvas>();
    badge.overrideSorting = true;
    badge.sortingOrder = 2;
    GameObject& popup = UIFactory::CreateCanvas("Popup", 1);
    Box("Cover", popup.transform(), {250, 650}, {150, 150});
    Box("Late", {600, 300}, {100, 300}).raycastTarget = false;

    std::vector<RaycastResult> all;
    for (float x = 0; x <= 1000; x += 25) {
        for (float y = 0; y <= 1000; y += 25) {
            // The same vector is reused for all 41 × 41 points, so the check relies on RaycastAll
            // replacing the old results.
            events.RaycastAll({x, y}, all);
            GameObject* first = all.empty() ? nullptr : all.front().gameObject.Get();
            // Stops at the first mismatch; otherwise one fault could report hundreds of points.
            ASSERT_EQ(Hit({x, y}), first) << x << ", " << y;
        }
    }
}

// The hover keeps its answer while neither the mouse nor the scene changes:
// every kind of change under a still mouse must still reach it.
TEST_F(EventSystemTest, UnderAStillMouseTheHoverFollowsEveryChangeOfTheScene)
{
    // The objects a change may act on. They are references into the scene built for the current
    // case and must not be used once that case has destroyed them.
    struct Parts {
        RectTransform& holder;
        Image& target;
        GameObject& hiddenCover;
        Canvas& lowerCanvas;
        GameObject& underBox;
    };
    // Each change takes the target away from the mouse at (560, 540). The target covers 400..600
    // both ways: moving its parent by 300 shifts it to x 700..900, and scaling it to a tenth
    // leaves 490..510.
    const struct {
        const char* change;
        std::function<void(Parts&)> apply;
    } CHANGES[] = {
        {"it moves away", [](Parts& s) { s.target.rectTransform().SetPosition({800, 800, 0}); }},
        {"its parent moves", [](Parts& s) { s.holder.SetLocalPosition({300, 0, 0}); }},
        {"it is scaled down", [](Parts& s) { s.target.rectTransform().SetLocalScale({0.1f, 0.1f, 1}); }},
        {"it stops catching touches", [](Parts& s) { s.target.raycastTarget = false; }},
        {"its group lets touches through",
         [](Parts& s) { s.holder.gameObject().GetComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"a box is made over it", [this](Parts&) { Box("NewCover", {500, 500}); }},
        {"a hidden box over it shows", [](Parts& s) { s.hiddenCover.SetActive(true); }},
        {"a box under it comes forward", [](Parts& s) { s.underBox.transform().SetAsLastSibling(); }},
        {"a canvas under it sorts above", [](Parts& s) { s.lowerCanvas.sortingOrder = 1; }},
    };
    // Set once, before any scene exists, and never moved: what changes afterwards is the scene
    // alone.
    engine.input().Hover({560, 540});
    for (const auto& [change, apply] : CHANGES) {
        // The order of creation is the order of drawing: this box starts under the target and the
        // hidden cover over it, so showing one or bringing the other forward covers the target.
        GameObject& underBox = Box("UnderBox", {500, 500}).gameObject();
        RectTransform& holder = UIFactory::CreateRect("Holder", canvas.transform(), {1080, 1920});
        holder.gameObject().AddComponent<CanvasGroup>();
        Image& target = Box("Target", holder, {500, 500}, {200, 200});
        const Button& button = target.gameObject().AddComponent<Button>();
        GameObject& hiddenCover = Box("HiddenCover", {500, 500}).gameObject();
        hiddenCover.SetActive(false);
        // Sorted below the main canvas at -1 until one of the changes raises it to 1.
        GameObject& lower = UIFactory::CreateCanvas("Lower", -1);
        Box("LowerBox", lower.transform(), {500, 500}, {200, 200});
        Parts parts{holder, target, hiddenCover, *lower.GetComponent<Canvas>(), underBox};
        // Several unchanged frames let the hover settle, so that the change has to displace an
        // answer already being kept.
        Frames(3);
        ASSERT_EQ(button.currentSelectionState(), SelectionState::Highlighted) << change;

        apply(parts);
        Frames(1);
        EXPECT_EQ(button.currentSelectionState(), SelectionState::Normal) << change;
        // The target goes with its holder. NewCover exists in one case only, hence the null check.
        // Leftovers would cover the next target or be found again by name.
        for (GameObject* made : {&holder.gameObject(), &hiddenCover, &lower, &underBox, GameObject::Find("NewCover")}) {
            if (made != nullptr) GameObject::Destroy(*made);
        }
        Frames(1);
    }
}

TEST_F(EventSystemTest, APressAndReleaseOnOneElementClicksItWithEnterAndExitAround)
{
    Image& a = Box("A", {300, 300});
    a.gameObject().AddComponent<Recorder>(log);
    Tap({300, 300});
    // Enter comes before the press, and the click follows the release; exit is last because a
    // lifted finger is no longer over anything.
    EXPECT_EQ(log, (Log{"enter:A", "down:A", "up:A", "click:A", "exit:A"}));
}

TEST_F(EventSystemTest, ReleasingOverAnotherElementDoesNotClick)
{
    Box("A", {300, 300}).gameObject().AddComponent<ClickRecorder>(log);
    Box("B", {700, 300}).gameObject().AddComponent<ClickRecorder>(log);
    Press({300, 300});
    MoveTo({700, 300});
    Release();
    // The release is reported to the element that was pressed, not to the one under the finger,
    // and B hears nothing.
    EXPECT_EQ(log, (Log{"down:A", "up:A"}));
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndTakesThePressFromAnotherHandler)
{
    Image& list = Box("List", {500, 500}, {600, 600});
    list.gameObject().AddComponent<Recorder>(log);
    Box("Item", list.transform(), {500, 500}, {200, 100}).gameObject().AddComponent<ClickRecorder>(log);
    events.pixelDragThreshold = 20;

    Press({500, 500});
    // 15 pixels from the press is within the threshold of 20, so no drag has begun; the next move,
    // 40 pixels away, passes it.
    MoveTo({500, 515});
    EXPECT_EQ(log, (Log{"enter:List", "down:Item"}));
    MoveTo({500, 540});
    Release();
    // The item has no drag handler, so the drag goes to its parent. Beginning it releases the item
    // at once, before the first drag event, and that is why lifting the finger later brings
    // neither a second up nor a click.
    EXPECT_EQ(log, (Log{"enter:List", "down:Item", "begin:List", "up:Item", "drag:List", "end:List", "exit:List"}));
}

TEST_F(EventSystemTest, APressAndReleaseWithinOneFrameStillClicks)
{
    Box("A", {300, 300}).gameObject().AddComponent<ClickRecorder>(log);
    // Both inputs arrive before a frame runs, so the frame must handle the press and the release
    // in turn instead of seeing just the final state.
    engine.input().Press(0, {300, 300});
    engine.input().Release(0, {300, 300});
    Frames(1);
    EXPECT_EQ(log, (Log{"down:A", "up:A", "click:A"}));
}

TEST_F(EventSystemTest, AClickHandlerMayDestroyOrHideItsButtonAndOthers)
{
    Image& first = Box("First", {300, 300});
    Button& button = first.gameObject().AddComponent<Button>();
    Image& second = Box("Second", first.transform(), {300, 300}, {50, 50});
    second.gameObject().AddComponent<Button>();
    int clicks = 0;
    // Hides and destroys its own button in the middle of the call. The second listener must still
    // run, which is why one tap counts 2.
    button.onClick.AddListener([&] {
        ++clicks;
        first.gameObject().SetActive(false);
        GameObject::Destroy(first.gameObject());
    });
    button.onClick.AddListener([&] { ++clicks; });
    // x = 220 is on First but outside Second (275..325), so the parent's button takes the tap.
    Tap({220, 300});
    EXPECT_EQ(clicks, 2);
    Frames(1);
    // The child disappears with its parent, so a second tap at the centre finds neither button.
    EXPECT_EQ(Hit({300, 300}), nullptr);
    Tap({300, 300});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AnEventTriggerCallsBackByEventType)
{
    Image& area = Box("Area", {300, 300});
    EventTrigger& trigger = area.gameObject().AddComponent<EventTrigger>();
    trigger.Get(EventTriggerType::PointerDown).AddListener([&](PointerEventData& data) {
        log.push_back("down at " + std::to_string(static_cast<int>(data.position.x)));
    });
    trigger.Get(EventTriggerType::PointerClick).AddListener([&](PointerEventData&) { log.push_back("click"); });
    // Tapped 10 pixels off the centre, so the logged 310 must be the pointer's position and not
    // the element's.
    Tap({310, 300});
    EXPECT_EQ(log, (Log{"down at 310", "click"}));
    // One entry for each event type asked for.
    EXPECT_EQ(trigger.triggers.size(), 2u);
}

TEST_F(EventSystemTest, APointerIsOverTheInterfaceOnlyWhileItTouchesAnElement)
{
    Box("A", {300, 300});
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
    engine.input().Press(0, {300, 300});
    // No frame runs between the input and the question, so the answer must follow the pointer's
    // present position.
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    engine.input().Move(0, {900, 900});
    EXPECT_FALSE(events.IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, EnterOrSpaceSubmitsTheControlPressedLastUntilAPressElsewhere)
{
    Image& first = Box("First", {300, 300});
    Image& second = Box("Second", {700, 300});
    Image& plain = Box("Plain", {500, 900});
    int firstClicks = 0;
    int secondClicks = 0;
    first.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++firstClicks; });
    second.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++secondClicks; });
    Frames(1);

    // Key down and key up each get a frame, so two presses in a row count as two.
    auto pressKey = [&](KeyCode key) {
        engine.input().KeyDown(key);
        Frames(1);
        engine.input().KeyUp(key);
        Frames(1);
    };
    pressKey(KeyCode::Return);
    EXPECT_EQ(firstClicks + secondClicks, 0) << "nothing is selected yet";

    Tap({700, 300});
    EXPECT_EQ(events.currentSelectedGameObject(), &second.gameObject());
    pressKey(KeyCode::Return);
    pressKey(KeyCode::Space);
    // One click from the tap and one from each of the two keys.
    EXPECT_EQ(secondClicks, 3);
    auto& blocker = canvas.AddComponent<CanvasGroup>();
    // The control stays selected but can no longer be touched, and keys must respect that just as
    // a finger would.
    blocker.blocksRaycasts = false;
    pressKey(KeyCode::Return);
    EXPECT_EQ(secondClicks, 3) << "nothing reaches a control that touches cannot reach";
    blocker.blocksRaycasts = true;

    // Plain has no button, so pressing it clears the selection and the next key has no control to
    // submit to.
    Tap({500, 900});
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr) << plain.name() << " is no control";
    pressKey(KeyCode::Space);
    EXPECT_EQ(secondClicks, 3);
    EXPECT_EQ(firstClicks, 0);
}

namespace {

// Adds keyboard focus helpers to the event fixture. The layout gives each direction a clear
// neighbour, and a covered button that must be skipped.
class FocusTest : public EventSystemTest {
protected:
    // Three buttons on a row at the top, one under the middle, one covered by a box drawn over it.
    FocusTest()
    {
        for (const auto& [name, at] : {std::pair{"Left", Vector2{200, 1500}}, std::pair{"Middle", Vector2{540, 1500}},
                                       std::pair{"Right", Vector2{880, 1500}}, std::pair{"Below", Vector2{560, 800}},
                                       std::pair{"Covered", Vector2{540, 300}}}) {
            Image& box = Box(name, at);
            // The name is captured by value because the loop variable is gone by the time of a
            // click; it points to a string literal, which stays valid.
            box.gameObject().AddComponent<Button>().onClick.AddListener([this, name] { clicked.push_back(name); });
        }
        // Made after the buttons, so it lies over the covered one, spanning x 390..690 and y
        // 150..450.
        Box("Cover", {540, 300}, {300, 300});
        Frames(1);
    }

    void PressKey(KeyCode key)
    {
        engine.input().KeyDown(key);
        Frames(1);
        engine.input().KeyUp(key);
        Frames(1);
    }

    // An empty string stands for no selection, so comparisons need no null check.
    [[nodiscard]] std::string Focused() const
    {
        GameObject* selected = events.currentSelectedGameObject();
        return selected != nullptr ? selected->name() : "";
    }

    std::vector<std::string> clicked;
};

} // namespace

TEST_F(FocusTest, TabWalksTheReachableControlsInReadingOrderAndEnterPressesTheFocusedOne)
{
    EXPECT_FALSE(events.IsFocusShown());
    std::vector<std::string> walked;
    // Five presses for four reachable controls, so the last one shows the walk wrapping round to
    // the start.
    for (int i = 0; i < 5; ++i) {
        PressKey(KeyCode::Tab);
        walked.push_back(Focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Left", "Middle", "Right", "Below", "Left"})) << "the covered one is skipped";
    EXPECT_TRUE(events.IsFocusShown());
    // Shift is held around the whole Tab press. From Left, going backwards wraps to the last
    // reachable control, Below.
    engine.input().KeyDown(KeyCode::Shift);
    PressKey(KeyCode::Tab);
    engine.input().KeyUp(KeyCode::Shift);
    EXPECT_EQ(Focused(), "Below");
    PressKey(KeyCode::Return);
    EXPECT_EQ(clicked, std::vector<std::string>{"Below"});

    Tap({200, 1500});
    EXPECT_FALSE(events.IsFocusShown()) << "a tap hides the focus";
}

TEST_F(FocusTest, ArrowsGoToTheNearestControlThatWay)
{
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Left") << "the first move focuses the first control";
    const struct {
        KeyCode key;
        // Below repeats because the one button further down is covered, so the focus stays where
        // it is. Going up from Below, x = 560, picks Middle at 540 as the nearest.
        const char* to;
    } steps[] = {{KeyCode::RightArrow, "Middle"}, {KeyCode::DownArrow, "Below"}, {KeyCode::DownArrow, "Below"},
                 {KeyCode::UpArrow, "Middle"},    {KeyCode::RightArrow, "Right"}, {KeyCode::LeftArrow, "Middle"}};
    for (const auto& step : steps) {
        PressKey(step.key);
        EXPECT_EQ(Focused(), step.to);
    }
    events.sendNavigationEvents = false;
    PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::Space);
    EXPECT_EQ(Focused(), "Middle") << "navigation off: the keys move and press nothing";
    EXPECT_TRUE(clicked.empty());
}

TEST_F(FocusTest, TheHoveringMouseHighlightsTheControlUnderIt)
{
    auto* middle = GameObject::Find("Middle")->GetComponent<Button>();
    engine.input().Hover({540, 1500});
    Frames(1);
    EXPECT_EQ(middle->currentSelectionState(), SelectionState::Highlighted);
    // An empty spot between Middle and Below, so the highlight must go without another control
    // taking it.
    engine.input().Hover({540, 1100});
    Frames(1);
    EXPECT_EQ(middle->currentSelectionState(), SelectionState::Normal);
    engine.input().Hover({540, 1500});
    Frames(1);
    engine.input().ClearHover();
    Frames(1);
    EXPECT_EQ(middle->currentSelectionState(), SelectionState::Normal) << "the mouse left the window";
}

TEST_F(FocusTest, ASubmitAsATapReachesOnlyAnUncoveredControl)
{
    EXPECT_TRUE(events.SubmitIfReachable(*GameObject::Find("Middle")));
    // The refusal is returned as false and also leaves no click behind, as the list of clicked
    // names shows.
    EXPECT_FALSE(events.SubmitIfReachable(*GameObject::Find("Covered")));
    EXPECT_EQ(clicked, std::vector<std::string>{"Middle"});
}

TEST_F(FocusTest, TheArrowsAlongAFocusedSliderStepItsValueAndTheOthersMoveOn)
{
    // At y = 1100 it lies between the top row and Below. Reading order follows position, so it is
    // the fourth Tab stop although it was made last.
    Image& track = Box("Volume", {540, 1100}, {400, 60});
    auto& slider = track.gameObject().AddComponent<Slider>();
    slider.SetValue(0.5f);
    // Starts at a value the slider does not reach here, and the listener is added after SetValue,
    // so only the key steps can change it.
    float heard = -1;
    slider.onValueChanged.AddListener([&](float value) { heard = value; });
    Frames(1);
    for (int i = 0; i < 4; ++i) PressKey(KeyCode::Tab);
    ASSERT_EQ(Focused(), "Volume") << "a slider takes the focus in reading order";
    PressKey(KeyCode::RightArrow);
    PressKey(KeyCode::RightArrow);
    // Each arrow press moves the value by 0.1: two to the right turn 0.5 into 0.7, and one back
    // gives 0.6.
    EXPECT_NEAR(slider.value(), 0.7f, 1e-5f);
    EXPECT_NEAR(heard, 0.7f, 1e-5f) << "the change is heard as a drag's";
    PressKey(KeyCode::LeftArrow);
    EXPECT_NEAR(slider.value(), 0.6f, 1e-5f);
    EXPECT_EQ(Focused(), "Volume");
    // Across the slider's direction the arrow moves the focus instead of the value.
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Below");
}
