// The components bound to toggles: label colours, shown objects, the
// switch, the two-way choice and the toggle array with its streams.
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/ChangeColorByToggleValue.h"
#include "ui/ToggleActiveObjects.h"
#include "ui/ToggleArray.h"
#include "ui/ToggleGroupConvertLabelColor.h"
#include "ui/ToggleConvertLabelColor.h"
#include "ui/ToggleSwitchType.h"
#include "ui/ToggleTwoButtonType.h"

#include <string>
#include <vector>

using namespace brindo;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

class ToggleBindingsTest : public brindo::testing::UiTest {
protected:
    // An off toggle with a "Label".
    Toggle& MakeToggle(const std::string& name)
    {
        Toggle& toggle = UIFactory::CreateToggle(name, canvas.transform(), name);
        // Switches the toggle off without raising an event, so setup can't trigger a listener.
        toggle.SetIsOnWithoutNotify(false);
        return toggle;
    }
    // Expects a child named "Label" that carries a Text. Both lookups are dereferenced unchecked.
    Text& LabelOf(Toggle& toggle) { return *toggle.transform().Find("Label")->gameObject().GetComponent<Text>(); }
};

} // namespace

TEST_F(ToggleBindingsTest, LabelColoursFollowTheToggleFromTheStart)
{
    Toggle& toggle = MakeToggle("Music");
    // The toggle is on before either component exists, so the right colours after the first frame
    // can't come from a change event. They have to be read from the toggle at the start.
    toggle.SetIsOn(true);
    auto& own = toggle.gameObject().AddComponent<ToggleConvertLabelColor>();
    own.targetGraphic = &LabelOf(toggle);
    own.isOnColor = RED;
    own.isOffColor = BLUE;
    Image& lamp = Box("Lamp", {100, 100});
    // Sits on another object and is pointed at the toggle through targetToggle, whereas the first
    // component shares the toggle's own object. Its two colours are swapped, so a single toggle
    // state must give red on one graphic and blue on the other.
    auto& other = lamp.gameObject().AddComponent<ChangeColorByToggleValue>();
    other.targetToggle = &toggle;
    other.isOnColor = BLUE;
    other.isOffColor = RED;
    Frames(1);
    EXPECT_EQ(LabelOf(toggle).color, RED);
    EXPECT_EQ(lamp.color, BLUE);

    toggle.SetIsOn(false);
    EXPECT_EQ(LabelOf(toggle).color, BLUE);
    EXPECT_EQ(lamp.color, RED);
}

TEST_F(ToggleBindingsTest, AGroupsLabelColoursFollowEachToggleOnceTheComponentStarts)
{
    // While the canvas is inactive the component can't start, which leaves time to fill its toggle
    // list. It starts with the complete list once the canvas is active again.
    canvas.SetActive(false);
    auto& colours = canvas.AddComponent<ToggleGroupConvertLabelColor>();
    colours.onColor = RED;
    colours.offColor = BLUE;
    std::vector<Toggle*> toggles;
    for (const char* name : {"Easy", "Hard"}) {
        toggles.push_back(&MakeToggle(name));
        // Makes the label the toggle's target graphic, the one whose colour is checked below.
        toggles.back()->targetGraphic = &LabelOf(*toggles.back());
        colours.toggle.emplace_back(toggles.back());
    }
    canvas.SetActive(true);
    Frames(1);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(LabelOf(*toggles[1]).color, RED);
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(LabelOf(*toggles[1]).color, BLUE);
    // "Easy" never changed its value, so starting the component must not have coloured its label.
    EXPECT_EQ(LabelOf(*toggles[0]).color, Text::DEFAULT_COLOR) << "colours only change with a value";
}

TEST_F(ToggleBindingsTest, ActiveObjectsShowOneSetWhileOffAndTheOtherWhileOn)
{
    Toggle& toggle = MakeToggle("Sound");
    GameObject& mute = UIFactory::CreateRect("Mute", canvas.transform()).gameObject();
    GameObject& speaker = UIFactory::CreateRect("Speaker", canvas.transform()).gameObject();
    auto& objects = toggle.gameObject().AddComponent<ToggleActiveObjects>();
    objects.activeObjAtIsOff = {&mute};
    objects.activeObjAtIsOn = {&speaker};
    // The first frame applies the current off state, so the objects are right before the toggle
    // has ever changed.
    Frames(1);
    EXPECT_TRUE(mute.activeSelf());
    EXPECT_FALSE(speaker.activeSelf());
    toggle.SetIsOn(true);
    EXPECT_FALSE(mute.activeSelf());
    EXPECT_TRUE(speaker.activeSelf());
    // Shows the off set through a direct call, although the toggle itself was last set on.
    objects.ManuallyActive(false);
    EXPECT_TRUE(mute.activeSelf());
}

TEST_F(ToggleBindingsTest, ASwitchShowsThePairForItsValuePublishesItAndCompletesWhenDestroyed)
{
    Toggle& toggle = MakeToggle("Vibration");
    Image& onImage = Box("On", {100, 100});
    Image& offImage = Box("Off", {300, 100});
    auto& switcher = toggle.gameObject().AddComponent<ToggleSwitchType>();
    switcher._toggle = &toggle;
    switcher._onImage = &onImage;
    switcher._offImage = &offImage;
    std::vector<bool> published;
    bool completed = false;
    // Subscribed before the first frame, so a value published while the component starts would
    // also land in the list. The exact comparison below shows that there is none.
    Subscription subscription = switcher.ToggleStateObservable().Subscribe(
        [&](bool on) { published.push_back(on); }, [&] { completed = true; });
    Frames(1);

    // The call goes through the toggle, shows the on image and makes it the toggle's target
    // graphic.
    switcher.SetState(true);
    EXPECT_TRUE(onImage.enabled());
    EXPECT_FALSE(offImage.enabled());
    EXPECT_EQ(toggle.targetGraphic.Get(), &onImage);
    // A change made on the toggle itself has the same effect as SetState: the images swap, the
    // target graphic follows and the value is published.
    toggle.SetIsOn(false);
    EXPECT_FALSE(onImage.enabled());
    EXPECT_EQ(toggle.targetGraphic.Get(), &offImage);
    EXPECT_EQ(published, (std::vector<bool>{true, false}));

    // Destroys just the component. The frame after it lets the destruction take effect, which
    // completes the stream for its subscribers.
    GameObject::Destroy(switcher);
    Frames(1);
    EXPECT_TRUE(completed);
}

TEST_F(ToggleBindingsTest, TheTwoWayChoiceSetToRightLeavesOnlyTheRightOnInTheSelectColour)
{
    Toggle& left = MakeToggle("Left");
    Toggle& right = MakeToggle("Right");
    // Left is switched on before the component is added, so this change doesn't show up in its
    // stream.
    left.SetIsOn(true);
    auto& choice = canvas.AddComponent<ToggleTwoButtonType>();
    choice._leftToggle = &left;
    choice._leftToggleLabel = &LabelOf(left);
    choice._rightToggle = &right;
    choice._rightToggleLabel = &LabelOf(right);
    choice._selectTextColor = RED;
    choice._deselectTextColor = BLUE;
    std::vector<bool> lefts;
    std::vector<bool> rights;
    Subscription l = choice.LeftToggleStateObservable().Subscribe([&](bool on) { lefts.push_back(on); });
    Subscription r = choice.RightToggleStateObservable().Subscribe([&](bool on) { rights.push_back(on); });
    Frames(1);

    // One call has to change both sides. Each stream gets exactly one value, false for left and
    // true for right, and nothing was published during the first frame.
    choice.SetState(ToggleSide::right);
    EXPECT_FALSE(left.isOn());
    EXPECT_TRUE(right.isOn());
    EXPECT_EQ(LabelOf(right).color, RED);
    EXPECT_EQ(LabelOf(left).color, BLUE);
    EXPECT_EQ(lefts, (std::vector<bool>{false}));
    EXPECT_EQ(rights, (std::vector<bool>{true}));
}

TEST_F(ToggleBindingsTest, AToggleArrayPublishesEachToggleOnItsStreamAndASubscribeEventReplacesTheOneBefore)
{
    auto& array = canvas.AddComponent<ToggleArray>();
    std::vector<Toggle*> toggles;
    // Toggles and labels are added in step, so the same index refers to a toggle and its own label
    // in both arrays.
    for (const char* name : {"Day", "Week", "All"}) {
        toggles.push_back(&MakeToggle(name));
        array._toggleArr.emplace_back(toggles.back());
        array._toggleTextArr.emplace_back(&LabelOf(*toggles.back()));
    }
    array._selectTextColor = RED;
    array._deselectTextColor = BLUE;
    Frames(1);

    std::vector<std::string> first;
    // This form of the action receives only the value, not which toggle changed.
    array.SetSubscribeEvent([&](bool on) { first.push_back(on ? "on" : "off"); });
    std::vector<std::string> indexed;
    bool outsiderCompleted = false;
    std::vector<bool> outsider;
    // Subscribes straight to the stream of "All", to show below that later calls drop subscribers
    // that were not set through the array's own methods.
    Subscription kept = array.ToggleStateObservable(2).Subscribe([&](bool on) { outsider.push_back(on); },
                                                                 [&] { outsiderCompleted = true; });
    // Only "Week" changes its value, because the other two were already off. That is why a single
    // "on" arrives.
    array.SetState(1);
    EXPECT_EQ(first, (std::vector<std::string>{"on"}));
    EXPECT_EQ(LabelOf(*toggles[1]).color, RED);
    EXPECT_EQ(LabelOf(*toggles[0]).color, BLUE);

    // Replaces every subscriber, including the direct one on stream 2, so that one hears nothing
    // when toggle 2 goes on.
    array.SetSubscribeEventAsIndex([&](bool on, int index) { indexed.push_back(std::to_string(index) + (on ? "+" : "-")); });
    array.SetState(2);
    // Repeating the state changes no value and publishes nothing. The first call gave "1-" before
    // "2+", so the old toggle goes off first.
    array.SetState(2);
    EXPECT_EQ(first.size(), 1u) << "the earlier action was dropped";
    EXPECT_EQ(indexed, (std::vector<std::string>{"1-", "2+"}));
    EXPECT_TRUE(outsider.empty()) << "every earlier subscriber is dropped";

    // Two texts for three labels: the first two are replaced and the third keeps its "All".
    array.SetContentText({"Today", "This week"});
    EXPECT_EQ(LabelOf(*toggles[0]).text, "Today");
    EXPECT_EQ(LabelOf(*toggles[2]).text, "All");

    array.SetEnabled(false);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(indexed.size(), 2u) << "disabling drops the subscribers";
    // Being dropped is not the same as completion, so the completion callback has not run.
    EXPECT_FALSE(outsiderCompleted);
}
