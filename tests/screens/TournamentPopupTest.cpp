// The tournament popup: a tournament's name is its button caption up to
// the first space, and a tap answers Ok with that name.
#include "PopupFixture.h"

#include "screens/TournamentPopupController.h"

namespace brindo::testing {
namespace {

TEST(TournamentPopupNames, ACaptionGivesTheWordBeforeItsFirstSpace)
{
    const struct {
        const char* label;
        const char* name;
    } cases[] = {{"classic · 10 pts · 300 s", "classic"}, {"solo", "solo"}, {"", ""}, {" lead", ""},
                 {"two  spaces", "two"}};
    for (const auto& c : cases) EXPECT_EQ(TournamentPopupController::NameFromLabel(c.label), c.name) << c.label;
}

class TournamentPopupTest : public PopupTest {
protected:
    // What the title page's test flow reads: the answer, then the name, both after the pop.
    Task<> ChooseAsync()
    {
        PopupController* popup = co_await NavigationHelper::PushPopupAsync(Popup::TournamentPopup);
        auto* tournaments = dynamic_cast<TournamentPopupController*>(popup);
        chosen.answer = co_await popup->WaitForPopAsync();
        chosen.name = tournaments->SelectedTournamentName;
    }

    struct {
        std::optional<DialogResult> answer;
        std::string name;
    } chosen;
};

TEST_F(TournamentPopupTest, ATapAnswersOkWithThatTournamentsName)
{
    ChooseAsync().Forget();
    Settle();
    auto& popup = *nav->GetViewController<TournamentPopupController>("TournamentPopup");
    EXPECT_EQ(popup.TournamentNames(), (std::vector<std::string>{"practice", "classic", "rush"}));
    Tap(popup, "TournamentButton_2");

    EXPECT_EQ(chosen.answer, DialogResult::Ok);
    EXPECT_EQ(chosen.name, "rush");
    EXPECT_TRUE(StackNames().empty());
}

} // namespace
} // namespace brindo::testing
