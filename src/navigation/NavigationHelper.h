// NavigationHelper: the game's static facade over the single navigator. Every
// scene, page, popup and system popup has an enumeration value whose name is
// its view name, its template name and (for scenes) its engine scene name.
//
//   auto result = co_await NavigationHelper::WaitForPopPushPopupAsync(NavigationHelper::Popup::PausePopup);
#pragma once
#include "navigation/Configuration.h"
#include "navigation/NavigationEnums.h"
#include "navigation/Parameters.h"
#include "navigation/SingleNavigation.h"
#include "platform/core/Task.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brindo {

class Camera;
class PageController;
class PopupController;
class SystemDialogController;

class NavigationHelper {
public:
    enum class Scene { None = 0, Blank = 1, EntryPoint = 2, Title = 3, Game = 4, SkillzProgression = 5 };
    enum class Page { None = 0, EntryPointPage = 1, TitlePage = 2, GamePage = 3, SkillzProgressionPage = 4 };
    enum class Popup {
        None = 0,
        PausePopup = 1,
        ResultPopup = 2,
        SettingsPopup = 3,
        MessagePopup = 4,
        TutorialPopup = 5,
        TournamentPopup = 6,
        ExitPopup = 7,
        CrossPromotionPopup = 8,
        LanguagePopup = 9,
    };
    enum class SystemPopup { Alert = 0, UpdatePopup = 1, AntiTamperPopup = 2 };

    // The keys the message popup reads. "ok" and "cancel" hold on/off flags
    // (bool): a button shows when its flag is present and true.
    static constexpr const char* TITLE_KEY = "title";
    static constexpr const char* EXPLAIN_KEY = "explain";
    static constexpr const char* OK_KEY = "ok";
    static constexpr const char* CANCEL_KEY = "cancel";
    static constexpr const char* ACTIVE_LAST_VIEW_KEY = "active_last_view";

    // A scene's root page: the page's name as view and template name, on the page layer.
    [[nodiscard]] static Configuration RootPageConfiguration(Page page, TransitionType transition = TransitionType::None);

    static void ChangeScene(Scene scene, Parameters* parameters = nullptr,
                            TransitionType transition = TransitionType::Fade);
    [[nodiscard]] static Task<> ChangeSceneAsync(Scene scene, Parameters* parameters = nullptr,
                                                 TransitionType transition = TransitionType::Fade);
    [[nodiscard]] static Task<PageController*> PushPageAsync(Page page, Parameters* parameters = nullptr,
                                                             TransitionType transition = TransitionType::None);
    static void PushPage(Page page, Parameters* parameters = nullptr, TransitionType transition = TransitionType::None);
    [[nodiscard]] static Task<PopupController*> PushPopupAsync(Popup popup, Parameters* parameters = nullptr);
    static void PushPopup(Popup popup, Parameters* parameters = nullptr);
    // Pushes the popup and completes with its result once it has been popped.
    [[nodiscard]] static Task<DialogResult> WaitForPopPushPopupAsync(Popup popup, Parameters* parameters = nullptr);
    [[nodiscard]] static Task<SystemDialogController*> PushSystemAsync(SystemPopup popup,
                                                                      Parameters* parameters = nullptr);
    [[nodiscard]] static Task<DialogResult> WaitForPopPushSystemAsync(SystemPopup popup,
                                                                     Parameters* parameters = nullptr);

    static void Pop(bool restoreLast = true, TransitionType transition = TransitionType::None);
    static void PopTo(Page page, bool restoreLast = true, TransitionType transition = TransitionType::None);
    static void PopTo(Popup popup, bool restoreLast = true, TransitionType transition = TransitionType::None);
    [[nodiscard]] static Task<PageController*> GoBackHomeAsync(TransitionType transition = TransitionType::None);
    static void GoBackHome(TransitionType transition = TransitionType::None);
    // Covers the screen with the transition, runs `between`, uncovers it, then runs `complete`.
    [[nodiscard]] static Task<> TransitionActionAsync(TransitionType transition, std::function<void()> between,
                                                      std::function<void()> complete);

    // True: the back key is ignored; false: it is handled again.
    static void LockBackKeyProcess(bool active) { Navigator().LockBackKey(active); }
    static void BackKey() { Navigator().ProcessBackKey(); }
    [[nodiscard]] static bool IsTopMostView(Page page) { return Navigator().IsTopMostView(ToName(page)); }
    [[nodiscard]] static bool IsTopMostView(Popup popup) { return Navigator().IsTopMostView(ToName(popup)); }
    template <typename T>
    [[nodiscard]] static T* GetViewController(Page page) { return Navigator().GetViewController<T>(ToName(page)); }
    template <typename T>
    [[nodiscard]] static T* GetViewController(Popup popup) { return Navigator().GetViewController<T>(ToName(popup)); }
    template <typename T>
    [[nodiscard]] static T* GetViewController(SystemPopup popup);

    [[nodiscard]] static Parameters& SpawnParam();
    static void DespawnParam(Parameters& parameters);
    static void BeginNetworkProgress(bool isLazy);
    static void EndNetworkProgress();
    static void SetLockTouch(bool active) { Navigator().LockTouch(active); }
    // The navigator's view camera.
    [[nodiscard]] static Camera* GetContentCamera() { return Navigator().ViewCamera(); }

    // The ask-again dialog: a message popup with both buttons; runs the action on Ok only.
    [[nodiscard]] static Task<> WaitForHidePushAskAgainAsync(std::string title, std::string explain,
                                                             std::function<void()> okEndCodeAction);
    // The alert: a system dialog with the common alert title and an Ok button.
    [[nodiscard]] static Task<> WaitForPopSystemPopupAsync(std::string explain);

    [[nodiscard]] static std::string ToName(Scene scene);
    [[nodiscard]] static std::string ToName(Page page);
    [[nodiscard]] static std::string ToName(Popup popup);
    [[nodiscard]] static std::string ToName(SystemPopup popup);
    // Exact, case-sensitive value names, or the value's number.
    [[nodiscard]] static std::optional<Page> ParsePage(std::string_view name);
    [[nodiscard]] static std::optional<Popup> ParsePopup(std::string_view name);
    [[nodiscard]] static bool IsPage(std::string_view viewName) { return ParsePage(viewName).has_value(); }
    [[nodiscard]] static bool IsPopup(std::string_view viewName) { return ParsePopup(viewName).has_value(); }
    // The page's name in snake case followed by "_page" (TitlePage: "title_page_page").
    [[nodiscard]] static std::string ToPageTemplateName(Page page);

private:
    [[nodiscard]] static SingleNavigation& Navigator() { return SingleNavigation::Instance(); }
    [[nodiscard]] static SystemDialogController* FindSystemView(const std::string& name);
};

template <typename T>
T* NavigationHelper::GetViewController(SystemPopup popup)
{
    return dynamic_cast<T*>(FindSystemView(ToName(popup)));
}

} // namespace brindo
