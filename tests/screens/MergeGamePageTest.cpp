// The game page hosting the block-merge board: the match starts after the
// overlays without the dice's parts, a full board ends it with the
// GameOver overlay and the result, whose breakdown shows the board's kinds
// of points, and the score goes into the block-merge records only.
#include "GameSceneFixture.h"

#include "game/dice/RollButtonController.h"
#include "game/dice/SectionController.h"
#include "game/merge/NumberBlockController.h"
#include "game/rules/MergeBoard.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "screens/LocalizedText.h"
#include "screens/StatusBarController.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace brindo::testing {
namespace {

class MergeGamePageTest : public GameSceneTest {
protected:
    MergeGamePageTest() { GameDefine::GAME_MODE = eGameMode::BlockMerge; }
    ~MergeGamePageTest() override { GameDefine::GAME_MODE = eGameMode::Dice; }

    [[nodiscard]] static NumberBlockController& Board() { return *GameObject::FindObjectOfType<NumberBlockController>(); }

    // The stored record file's all-time best; 0 when the file is absent.
    [[nodiscard]] long AllTimeBestIn(const char* fileName) const
    {
        std::ifstream file(dataFolder / fileName);
        return file.good() ? nlohmann::json::parse(file)["allScore"].get<long>() : 0;
    }

    // The term of the caption beside a line's value.
    [[nodiscard]] static std::string CaptionTerm(const Text* value)
    {
        const Transform* caption = value != nullptr ? value->transform().parent()->Find("Caption") : nullptr;
        const auto* localized = caption != nullptr ? caption->gameObject().GetComponent<LocalizedText>() : nullptr;
        return localized != nullptr ? localized->Term() : std::string();
    }
};

TEST_F(MergeGamePageTest, AFullBoardEndsTheMatchWithItsOverlayAndAResultThatCountsAsABlockMergeRecord)
{
    GamePageController& page = StartMatch();
    EXPECT_EQ(GameObject::FindObjectOfType<SectionController>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<RollButtonController>(), nullptr);
    EXPECT_EQ(page.statusBarController->textTurn, nullptr) << "a block-merge match has no turns";
    Run(0.3);
    ASSERT_NE(Board().nowNumberBlock(), nullptr) << "the first block has entered";

    // Column 2 stacked to the row below the top with numbers no block is drawn with.
    for (int row = 0; row + 1 < GameDefine::MAX_BOARD_ROW; ++row) Board().CheatSetBlock(2, row, row % 2 == 0 ? 512 : 1024);
    Master().AddScore(320, ScoreType::Merge);
    ASSERT_TRUE(Board().SetNowNumberBlockPosX(2));
    Board().SetNowNumberBlockTouchDown();
    Run(0.2);
    EXPECT_EQ(Master().GameOver().Value(), GameOverReason::GameOver);
    EXPECT_TRUE(page.gameOverAni->gameObject().activeSelf());
    EXPECT_EQ(CountOnStack("ResultPopup"), 0);
    Run(1.5);
    ASSERT_EQ(CountOnStack("ResultPopup"), 1);
    for (int i = 0; i < 200 && Result() == nullptr; ++i) Frames(1, FRAME);
    ASSERT_NE(Result(), nullptr);
    const ResultPopupController& result = *Result();
    EXPECT_EQ(CaptionTerm(result.scoreText), "RESULT/MERGE");
    EXPECT_EQ(CaptionTerm(result.subTotalBonusText), "RESULT/COMBO");
    EXPECT_EQ(CaptionTerm(result.yatzyBonusText), "RESULT/MAKE_2048");
    EXPECT_EQ(result.scoreText->text, "320");
    EXPECT_EQ(result.subTotalBonusText->text, "0");

    EXPECT_EQ(AllTimeBestIn(GameDefines::MergePeriodScoreBundleName), 320);
    EXPECT_EQ(AllTimeBestIn(GameDefines::PeriodScoreBundleName), 0) << "a block-merge score is no dice record";
    EXPECT_EQ(BundleSystem::Instance().GetBundle<PeriodScore>()->allScore, 0);
}

} // namespace
} // namespace brindo::testing
