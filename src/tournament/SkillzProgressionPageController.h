// SkillzProgressionPageController: the progression room's page. Its exit
// button and the back key take the player back to the tournament platform;
// the developer panel flashes when the page is pushed.
#pragma once

#include "navigation/PageController.h"

namespace brindo {

class Button;
class GameObject;

class SkillzProgressionPageController : public PageController {
public:
    static constexpr float SHOWN_WAIT_SECONDS = 1.2f;

    Button* exitButton = nullptr;
    GameObject* cheatObj = nullptr;

    // Back to the platform's screens, without waiting.
    void Exit();
    void ExitButton_Click();

protected:
    void OnCreated() override;
    void OnPush(Parameters& parameters) override;
    Task<> OnTransitionCompleteAsync() override;
    void OnBackKey() override;
};

} // namespace brindo
