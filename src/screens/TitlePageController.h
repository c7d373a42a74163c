// TitlePageController: the title page. Start hands the player to the
// tournament platform; settings and (when the backend is usable) the
// cross-promotion popup open from here; the back key asks to quit. Each
// time the page is shown it checks the backend again (then starts the
// promotional video) and, after enough
// played matches, asks for a store review once. When the data folder cannot
// be used, the first title of the run says so in a toast.
#pragma once

#include "navigation/PageController.h"

#include <string>

namespace brindo {

class Button;
class GameObject;
class MainCrossPromotion;
class VideoCrossPromotion;

class TitlePageController : public PageController {
public:
    static constexpr const char* TAG = "TitlePageController";
    static constexpr float REVIEW_DELAY_SECONDS = 1.2f;
    // How long the toast says that this run saves nothing.
    static constexpr float NOT_SAVED_NOTICE_SECONDS = 6.0f;
    static constexpr int START_BOARD_SIZE = 5;

    Button* startButton = nullptr;
    Button* settingsButton = nullptr;
    Button* dworlaButton = nullptr;
    // The banner row of the maker's other games; it shows itself once the campaign list has them.
    MainCrossPromotion* crossPromotion = nullptr;
    // The promotional video; started after the backend check, stopped when the page is popped.
    VideoCrossPromotion* videoCrossPromotion = nullptr;
    GameObject* cheatObj = nullptr;

    void SettingsButton_Click();
    void StartButton_Click();
    void Start_Mode(int col, int row);
    void GoToGame();
    void DworlaButton_Click();
    // Picks a tournament in the tournament popup, then enters it (no flow calls it).
    [[nodiscard]] Task<> ShowTestWorkflowAsync();
    void OnClick_CheatMode(int row);
    void OnClick_CheatSkillzProgression();

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;
    void OnPop() override;
    Task<> OnTransitionCompleteAsync() override;
    void OnBackKey() override;

private:
    Task<> CheckServerAsync();
    static void TellIfNothingIsSaved();
};

} // namespace brindo
