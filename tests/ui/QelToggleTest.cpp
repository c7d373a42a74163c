// QelToggle and its group: the radio rules, the predicate, switching every
// toggle off, the refusal of a stranger and the fade of the on-group.
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "ui/QelToggle.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace brindo;

namespace {

// The group sits on the fixture's canvas, and toggles join it only through SetGroup, so a test can
// also work with a toggle that has no group.
class QelToggleTest : public brindo::testing::UiTest {
protected:
    // The listener adds one entry such as "T0 on" to changes for each event, so the tests can
    // check both which toggles reported and in what order.
    QelToggle& MakeToggle(const std::string& name)
    {
        QelToggle& toggle = Box(name, {540, 960}).gameObject().AddComponent<QelToggle>();
        toggle.onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    std::vector<QelToggle*> Grouped(int count)
    {
        std::vector<QelToggle*> toggles;
        for (int i = 0; i < count; ++i) {
            toggles.push_back(&MakeToggle("T" + std::to_string(i)));
            toggles.back()->SetGroup(&group);
        }
        // The frame lets the group settle on its starting toggle. The changes this causes are then
        // cleared, so a test sees only what its own calls trigger.
        Frames(1);
        changes.clear();
        return toggles;
    }
    // Calls the handler directly with a default event, so no raycast or screen position decides
    // whether the click arrives.
    void Click(QelToggle& toggle) { toggle.OnPointerClick(data); }

    QelToggleGroup& group = canvas.AddComponent<QelToggleGroup>();
    PointerEventData data;
    std::vector<std::string> changes;
};

} // namespace

TEST_F(QelToggleTest, InAGroupWithoutSwitchOffTheOnToggleStaysOnAndAnotherTakesOver)
{
    std::vector<QelToggle*> toggles = Grouped(3);
    ASSERT_EQ(group.GetFirstActiveToggle(), toggles[0]) << "the group starts with its first toggle on";

    // Clicking the toggle that is already on must leave it on and also raise no event, which is
    // why changes stays empty.
    Click(*toggles[0]);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(changes.empty());

    Click(*toggles[2]);
    // The order matters: the old toggle reports off before the new one reports on, so listeners
    // never see two toggles on.
    EXPECT_EQ(changes, (std::vector<std::string>{"T0 off", "T2 on"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
}

TEST_F(QelToggleTest, APredicateRefusesThePlayersClicksAndSubmitsButNotCode)
{
    QelToggle& toggle = MakeToggle("Locked");
    toggle.onPredicateToggle = [] { return false; };
    Click(toggle);
    toggle.OnSubmit();
    EXPECT_FALSE(toggle.isOn());
    // SetIsOn doesn't ask the predicate, which still returns false here, so code can switch on a
    // toggle that the player can't.
    toggle.SetIsOn(true);
    EXPECT_TRUE(toggle.isOn());

    bool allow = true;
    toggle.onPredicateToggle = [&allow] { return allow; };
    // Now the predicate allows the change, and with no group to hold it on, a submit switches the
    // toggle off. The two refused attempts above left no entry in changes.
    toggle.OnSubmit();
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"Locked on", "Locked off"}));
}

TEST_F(QelToggleTest, SetAllTogglesOffEmptiesTheGroupUntilItEnsuresAValidStateAgain)
{
    std::vector<QelToggle*> toggles = Grouped(3);
    Click(*toggles[1]);
    changes.clear();
    // All toggles go off although the group forbids switching off, and the flag still reads false
    // afterwards.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_FALSE(group.allowSwitchOff);
    EXPECT_EQ(changes, (std::vector<std::string>{"T1 off"}));

    // The group falls back to its first toggle, T0, and not to T1, which was on last.
    group.EnsureValidState();
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));

}

TEST_F(QelToggleTest, NotifyingAboutAToggleOutsideTheGroupIsRefusedWithItsNames)
{
    group.gameObject().SetName("Tabs");
    QelToggle& stranger = MakeToggle("Stranger");
    // The message is part of the contract, so the exception is caught and its text compared. FAIL
    // covers the case where nothing is thrown.
    try {
        group.NotifyToggleOn(stranger);
        FAIL() << "no refusal";
    } catch (const std::invalid_argument& refusal) {
        EXPECT_STREQ(refusal.what(), "Toggle Stranger is not part of ToggleGroup Tabs");
    }
}

TEST_F(QelToggleTest, TheOnGroupFadesInLinearlyOverATenthAndTheOffGroupSwitchesAtOnce)
{
    QelToggle& toggle = MakeToggle("Faded");
    auto& on = UIFactory::CreateRect("On", toggle.transform()).gameObject().AddComponent<CanvasGroup>();
    auto& off = UIFactory::CreateRect("Off", toggle.transform()).gameObject().AddComponent<CanvasGroup>();
    toggle.onGroup = &on;
    toggle.offGroup = &off;
    // Both canvas groups are assigned before this frame, so the starting off state is applied to
    // them.
    Frames(1);
    EXPECT_EQ(on.alpha, 0);
    EXPECT_EQ(off.alpha, 1);

    toggle.SetIsOn(true);
    EXPECT_EQ(off.alpha, 0);
    EXPECT_EQ(on.alpha, 0);
    // Half of the 0.1 second fade gives an alpha of 0.5, and the second step of 0.05 must land on
    // exactly 1.
    Frames(1, 0.05);
    EXPECT_NEAR(on.alpha, 0.5f, 1e-4);
    Frames(1, 0.05);
    EXPECT_EQ(on.alpha, 1);

    toggle.SetIsOn(false);
    EXPECT_EQ(on.alpha, 0);
    EXPECT_EQ(off.alpha, 1);
    // Without a transition the on-group reaches full alpha inside SetIsOn, with no frame in
    // between.
    toggle.toggleTransition = ToggleTransition::None;
    toggle.SetIsOn(true);
    EXPECT_EQ(on.alpha, 1);
}
