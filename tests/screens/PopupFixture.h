// Test support for the popups: the real navigator making views from the
// popups' own layouts through a container that holds a match's clock and
// score, a fresh preference store, English as the language, and helpers
// to open a popup, tap its buttons by name and press the back key.
#pragma once

#include "TestEngine.h"
#include "apphelpers/AudioHelper.h"
#include "game/GameViewModel.h"
#include "game/PeriodScore.h"
#include "game/TimeManager.h"
#include "game/rules/GameDefine.h"
#include "navigation/Configuration.h"
#include "navigation/NavigationHelper.h"
#include "navigation/PageController.h"
#include "navigation/PopupController.h"
#include "navigation/SingleNavigation.h"
#include "navigation/ViewSpawner.h"
#include "platform/device/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/CrossPromotionPopupLayout.h"
#include "screens/ExitPopupLayout.h"
#include "screens/LanguagePopupLayout.h"
#include "screens/MessagePopupLayout.h"
#include "screens/PausePopupLayout.h"
#include "screens/SettingsPopupLayout.h"
#include "screens/TournamentPopupLayout.h"
#include "screens/TutorialPopupLayout.h"
#include "storage/BundleSystem.h"
#include "util/Util.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace brindo::testing {

using Popup = NavigationHelper::Popup;

class PopupTest : public EngineTest {
protected:
    static constexpr const char* FOLDER = "PopupTest";
    // The page under the popups (the navigator keeps its last view).
    static constexpr const char* BASE_PAGE = "BasePage";

    PopupTest()
    {
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        Application::SetDataDirectory(dataFolder.string());
        PlayerPrefs::Load();
        Localization::Main().SetCurrentLanguage("English");
        BundleSystem::Instance().Clear();
        BundleSystem::Instance().Register<PeriodScore>(GameDefines::PeriodScoreBundleName);
        BundleSystem::Instance().Load();
        gameViewModel.Initialize();
        container.Bind<TimeManager>().FromInstance(timeManager);
        container.Bind<GameViewModel>().FromInstance(gameViewModel);
        RegisterLayouts();

        GameObject& host = UIFactory::CreateCanvas("Navigation", 0);
        nav = &host.AddComponent<SingleNavigation>();
        nav->BuildLayers();
        nav->SpawnAsync = ViewSpawner::FromTemplates(container, FOLDER);
        nav->Despawn = ViewSpawner::Destroying();
        nav->PushAsync(Configuration::Builder().SetName(BASE_PAGE, TemplateNaming::SameAsName).Build()).Forget();
        Settle();
    }

    ~PopupTest() override
    {
        Util::ResumeTime();
        gameViewModel.Dispose();
        BundleSystem::Instance().Clear();
        Localization::Main().SetCurrentLanguage("English");
        std::filesystem::remove_all(dataFolder);
    }

    static void RegisterLayouts()
    {
        const auto add = [](Popup popup, GameObject& (*build)(Transform*)) {
            Resources::RegisterTemplate(std::string(FOLDER) + "/" + NavigationHelper::ToName(popup), build);
        };
        add(Popup::PausePopup, &PausePopupLayout::Build);
        add(Popup::SettingsPopup, &SettingsPopupLayout::Build);
        add(Popup::LanguagePopup, &LanguagePopupLayout::Build);
        add(Popup::TutorialPopup, &TutorialPopupLayout::Build);
        add(Popup::MessagePopup, &MessagePopupLayout::Build);
        add(Popup::ExitPopup, &ExitPopupLayout::Build);
        add(Popup::TournamentPopup, &TournamentPopupLayout::Build);
        add(Popup::CrossPromotionPopup, &CrossPromotionPopupLayout::Build);
        Resources::RegisterTemplate(std::string(FOLDER) + "/" + BASE_PAGE, [](Transform* parent) -> GameObject& {
            GameObject& page = GameObject::Create<RectTransform>(BASE_PAGE, parent);
            page.AddComponent<PageController>();
            return page;
        });
    }

    // Pushes the popup and runs frames until it is open; its result lands in `result` once it is popped.
    template <typename T>
    T& Open(Popup popup, Parameters* parameters = nullptr)
    {
        result.reset();
        PopupController* view = nullptr;
        bool opened = false;
        OpenAsync(popup, parameters, &view, &opened).Forget();
        for (int i = 0; i < 100 && !opened; ++i) Frames(1);
        EXPECT_TRUE(opened);
        Settle();
        T* typed = dynamic_cast<T*>(view);
        if (typed == nullptr) throw std::runtime_error(NavigationHelper::ToName(popup) + " did not open as expected");
        return *typed;
    }

    // NOTE: `view` and `opened` are written only before the popup is open; the result afterwards.
    Task<> OpenAsync(Popup popup, Parameters* parameters, PopupController** view, bool* opened)
    {
        PopupController* controller = co_await NavigationHelper::PushPopupAsync(popup, parameters);
        *view = controller;
        *opened = true;
        if (controller != nullptr) result = co_await controller->WaitForPopAsync();
    }

    // Runs frames until the navigator has finished its requests.
    void Settle()
    {
        Frames(1);
        for (int i = 0; i < 100 && nav->IsBusy(); ++i) Frames(1);
        Frames(2);
    }

    // An object of the view by name, or by a path of names ("LanguageItem_1/NowObj"); null when there is none.
    static Transform* Locate(Component& view, const std::string& path)
    {
        Transform* at = &view.transform();
        std::size_t start = 0;
        while (at != nullptr && start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            at = at->Find(path.substr(start, end - start));
            start = end + 1;
        }
        return at;
    }

    template <typename T = Component>
    static T& Part(Component& view, const std::string& path)
    {
        Transform* found = Locate(view, path);
        EXPECT_NE(found, nullptr) << path;
        T* part = found->gameObject().GetComponent<T>();
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }

    static bool Shown(Component& view, const std::string& path)
    {
        Transform* found = Locate(view, path);
        return found != nullptr && found->gameObject().activeInHierarchy();
    }

    // Taps a button of the view and lets the navigator act on it.
    void Tap(Component& view, const std::string& name)
    {
        Part<Button>(view, name).onClick.Invoke();
        Settle();
    }

    void Back()
    {
        NavigationHelper::BackKey();
        Settle();
    }

    // The names on the view stack above the base page.
    [[nodiscard]] std::vector<std::string> StackNames() const
    {
        std::vector<std::string> names;
        for (const auto& record : nav->ViewStack()) {
            if (record.Name != BASE_PAGE) names.push_back(record.Name);
        }
        return names;
    }

    static std::string Caption(Component& view, const std::string& buttonName)
    {
        return Part<Button>(view, buttonName).gameObject().GetComponentInChildren<Text>(true)->text;
    }

    const std::filesystem::path dataFolder =
        std::filesystem::temp_directory_path() /
        ("brindo-popups-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TimeManager timeManager;
    GameViewModel gameViewModel;
    DiContainer container;
    SingleNavigation* nav = nullptr;
    std::optional<DialogResult> result;
};

} // namespace brindo::testing
