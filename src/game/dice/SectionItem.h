// SectionItem: one row of the score sheet, a view of the match's row. An
// open row previews the points the kept dice would give there, offers the
// Yatzy bonus with a badge and asks for its writing by its score button; the
// written row shows its points and a judgement word and sends flying copies
// of its points to the score display.
// The sub-total row instead counts the upper sum up towards the bonus, one
// point per fixed step. Every row has a tooltip that explains it.
#pragma once

#include "game/rules/GameEnums.h"
#include "game/rules/ScoreRules.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

#include <array>

namespace brindo {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class ISectionSheet;
class RectTransform;
class Text;
class TweenAnimation;

class SectionItem : public Component {
public:
    // Preview of a row without one (before the first roll of a turn, while the dice roll).
    static constexpr int NO_PREVIEW = -1;
    static constexpr float FLY_DELAY_SECONDS = 0.5f;
    static constexpr float FLY_BONUS_DELAY_SECONDS = 0.7f;
    static constexpr float FLY_SECONDS = 0.5f;
    static constexpr float TOOLTIP_SHOW_SECONDS = 2.0f;
    static constexpr float TOOLTIP_FADE_SECONDS = 0.3f;
    static constexpr int PREVIEW_FONT_SIZE = 60;
    static constexpr int PREVIEW_ZERO_FONT_SIZE = 50;

    // Resets the row: open, no preview, nothing written, everything extra hidden.
    void Init(ISectionSheet& sectionController, int index, Transform* scoreTarget);

    // Shows the match's preview and Yatzy-bonus offer for the kept faces; written rows are left alone.
    void CheckViewButtonScore(const DiceFaces& faces);
    // Shows a preview; NO_PREVIEW hides it.
    void SetViewBtnScore(int points);
    // Asks for the row to be written; ignored without a preview.
    void OnClick_BtnScore();
    // The match wrote the row with these points and Yatzy bonus.
    void ShowWritten(int points, int bonus);
    // Opens this row's tooltip (closing the others) unless tooltips are disabled.
    void OnClick_BtnTooltip();

    [[nodiscard]] int GetFinalScore() const;
    [[nodiscard]] bool IsYatzyBonus() const;
    // The row is still open (its score button shows).
    [[nodiscard]] bool IsActiveBtnScore() const;
    [[nodiscard]] int GetViewBtnScore() const { return _viewBtnScore; }
    [[nodiscard]] int GetYatzyBonus() const { return _yatzyBonus; }
    [[nodiscard]] eSectionItemType sectionItemType() const { return _sectionItemType; }
    [[nodiscard]] eImageText imageTextType() const { return _imageTextType; }

    // Sub-total row: the value the counter runs to (the upper sum, capped at the bonus line).
    void SetLastSubTotal(int lastSubTotal) { _lastSubTotal = lastSubTotal; }
    [[nodiscard]] int nowSubTotal() const { return _nowSubTotal; }
    [[nodiscard]] int lastSubTotal() const { return _lastSubTotal; }
    // Sub-total row: the bonus animation and its flying +50.
    void PlaySubTotalBonus();

    // The keyboard's selection frame around the row.
    void SetSelected(bool selected);
    [[nodiscard]] bool IsSelected() const;

    // Tooltip control for the owner.
    void HideTooltip();
    void SetTooltipInfo();

    // The counter's fixed step (only the sub-total row has work).
    void FixedUpdate() override;

    // Set in the scene.
    GameObject* NormalSectionObj = nullptr;
    GameObject* SubTotalBonusObj = nullptr;
    Image* imageSectionItemOff = nullptr;
    Image* imageSectionItemOn = nullptr;
    Button* btnViewScore = nullptr;
    Text* textBtnViewScore = nullptr;
    Text* textMoveBtnViewScore = nullptr;
    Text* textFinalScore = nullptr;
    Image* imageYatzyBonusObj = nullptr;
    std::array<Color, 2> colorImageYatzyBonus{Color::White(), Color::White()};
    Text* textYatzyBonus = nullptr;
    Text* textMoveYatzyBonus = nullptr;
    TweenAnimation* imageTextAni = nullptr;
    // One word picture per eImageText value.
    std::array<GameObject*, 4> imageTextObjs{};
    GameObject* yatzyGuideObj = nullptr;
    Image* imageSubTotalBar = nullptr;
    Text* textSubTotalBonus = nullptr;
    Text* textMoveSubTotalBonus = nullptr;
    Text* textSubTotal = nullptr;
    TweenAnimation* successSubTotalBonusAni = nullptr;
    CanvasGroup* tooltipCanvasGroup = nullptr;
    Button* btnTooltip = nullptr;
    RectTransform* tooltipRectTransform = nullptr;
    Text* textTooltipInfo = nullptr;
    GameObject* selectionObj = nullptr;

private:
    void AssertWired() const;
    void ResetView();
    void ShowSubTotal();
    void ShowJudgement();
    void PlayWriteFeedback(int points);
    void FlyToScore(Text& flying, float delay, int score);
    void PlaceTooltip();
    [[nodiscard]] Task<> HideTooltipLaterAsync();
    void ShowBadge(bool shown);

    ISectionSheet* _sectionController = nullptr;
    eSectionItemType _sectionItemType = eSectionItemType::Dice_1;
    Transform* _targetMoveScoreTransform = nullptr;
    int _viewBtnScore = NO_PREVIEW;
    // The Yatzy bonus offered with the preview shown.
    int _yatzyBonus = 0;
    eImageText _imageTextType = eImageText::Oops;
    int _nowSubTotal = 0;
    int _lastSubTotal = 0;
    RoutineHandle _tooltipHide;
};

} // namespace brindo
