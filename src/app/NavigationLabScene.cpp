// NavigationLab: the lab page, its dialog and alert templates, and the shared navigator with its indicators.
#include "app/NavigationLabScene.h"

#include "app/NavigationLabParts.h"

#include "apphelpers/Palette.h"
#include "navigation/InitSceneController.h"
#include "navigation/PageController.h"
#include "navigation/PopupController.h"
#include "navigation/SceneController.h"
#include "navigation/SingleNavigation.h"
#include "navigation/ToastMessageController.h"
#include "navigation/ViewSpawner.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Sprites.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "navigation/NavigationHelper.h"
#include "screens/NavigatorLayout.h"

#include <functional>
#include <string>
#include <type_traits>

namespace brindo {
namespace {

// Used both to register the templates and to set up the spawner; the two must agree or the views
// are not found.
constexpr const char* VIEW_FOLDER = "NavigationLab";
// Joined to the scene's name, in RegisterTemplates and again in GetRootViewConfiguration, so each
// scene has a page template of its own.
constexpr const char* PAGE_NAME = "Page";
constexpr float NETWORK_SECONDS = 1.5f;
// The two answers stand 300 apart, so a width of 260 leaves a gap of 40 between them; the lab's
// usual 560 would overlap.
constexpr Vector2 ANSWER_SIZE = {260, 110};

using Parts = NavigationLabParts;

// The lab's dialog: a card with a title, a text and the Ok and Cancel
// buttons its on/off flags ask for. On the popup layer it can open an alert
// over itself.
template <typename Base>
class LabDialog : public Base {
protected:
    // Fills the empty frame from the caller's parameters. A missing text key leaves its caption
    // blank and a missing flag leaves its button out. The buttons are created here, so pushing the
    // same instance twice would add them twice.
    void OnPush(Parameters& parameters) override
    {
        Base::OnPush(parameters);
        Transform& card = *this->transform().Find("Card");
        SetText(card, "Title", parameters.GetValueOrDefault<std::string>(NavigationHelper::TITLE_KEY, "", false));
        SetText(card, "Explain", parameters.GetValueOrDefault<std::string>(NavigationHelper::EXPLAIN_KEY, "", false));
        const bool ok = parameters.GetValueOrDefault(NavigationHelper::OK_KEY, false, false);
        const bool cancel = parameters.GetValueOrDefault(NavigationHelper::CANCEL_KEY, false, false);
        // Ok stands in the middle when alone and moves to 150 when Cancel takes -150.
        const float okX = cancel ? 150.0f : 0.0f;
        AddAnswer(card, "OkButton", "OK", {okX, -200}, DialogResult::Ok, ok, "UI/btn_primary");
        AddAnswer(card, "CancelButton", "Cancel", {-150, -200}, DialogResult::Cancel, cancel, "UI/btn_secondary");
        // Only dialogs not built on SystemDialogController get this button, so an alert cannot
        // open another alert over itself.
        if constexpr (!std::is_base_of_v<SystemDialogController, Base>) {
            Parts::LabButton(card, "AlertButton", "Alert over it", {0, -40},
                      [] { NavigationHelper::WaitForPopSystemPopupAsync("An alert over the dialog.").Forget(); },
                      "UI/btn_secondary");
        }
    }

private:
    static void SetText(Transform& card, const std::string& name, std::string text)
    {
        card.Find(name)->gameObject().template GetComponent<Text>()->text = std::move(text);
    }

    void AddAnswer(Transform& card, const char* name, const char* label, Vector2 position, DialogResult result,
                   bool shown, const char* sprite)
    {
        if (!shown) return;
        Button& button = Parts::LabButton(card, name, label, position, [this, result] {
            // The result is set before the close begins, so that whoever waits for the dialog
            // receives this answer.
            this->SetResult(result);
            this->OnClickClose();
        }, sprite);
        button.rectTransform().SetSizeDelta(ANSWER_SIZE);
    }
};

template <typename Dialog>
GameObject& BuildDialog(Transform* parent, const std::string& name)
{
    // The frame comes first because the dialog component looks up its parts by name.
    GameObject& root = Parts::DialogFrame(parent, name);
    root.AddComponent<Dialog>();
    return root;
}

// The lab's page: the buttons, and a line saying how the last dialog ended.
class LabPage : public PageController {
public:
    // Assigned by the page template just after AddComponent returns. OnCreated reads it for the
    // heading and for the scene button, so it must run after that assignment.
    std::string sceneName;

protected:
    void OnCreated() override
    {
        PageController::OnCreated();
        Transform& root = transform();
        UIFactory::CreateImage("Background", root, nullptr, Palette::CREAM).rectTransform().Stretch();
        Parts::Caption(root, "Heading", sceneName, 64, Palette::TEAL).rectTransform().Place({0.5f, 1}, {1000, 120}, {0, -160});
        _result = &Parts::Caption(root, "Result", "No dialog answered yet", 38, Palette::INK);
        _result->rectTransform().Place({0.5f, 1}, {1000, 80}, {0, -280});
        // The four buttons step down by 160 from 380 to -100; at 120 high that leaves 40 between
        // them.
        Parts::LabButton(root, "DialogButton", "Open dialog", {0, 380}, [this] { AskAsync().Forget(); });
        Parts::LabButton(root, "ToastButton", "Show toast", {0, 220}, [] {
            // Looked up at each press; with no toast controller in place the press does nothing.
            if (auto* toast = GameObject::FindObjectOfType<ToastMessageController>()) toast->Show("Hello from the lab", 2);
        });
        Parts::LabButton(root, "NetworkButton", "Network wait", {0, 60}, [] { NetworkMomentAsync().Forget(); });
        // One page class serves both scenes: the button leads to whichever of the two this page is
        // not in.
        const bool isTwin = sceneName == NavigationLabScene::TWIN_NAME;
        const std::string other = isTwin ? NavigationLabScene::NAME : NavigationLabScene::TWIN_NAME;
        Parts::LabButton(root, "SceneButton", isTwin ? "Fade back" : "Fade to the twin", {0, -100}, [other] {
            SingleNavigation::Instance()
                .ChangeSceneAsync(Configuration::Builder()
                                      .SetName(other, TemplateNaming::SameAsName)
                                      .SetTransitionType(TransitionType::Fade)
                                      .Build())
                .Forget();
        }, "UI/btn_secondary");
    }

private:
    Task<> AskAsync()
    {
        // The page may be destroyed while the dialog is open, so after the wait it is reached only
        // through this handle.
        Handle<LabPage> self(this);
        Parameters& parameters = NavigationHelper::SpawnParam();
        // Stored as std::string, the type LabDialog::OnPush asks for; a bare literal would be
        // stored as a pointer.
        parameters.Set(NavigationHelper::TITLE_KEY, std::string("Dialog"));
        parameters.Set(NavigationHelper::EXPLAIN_KEY, std::string("Answer, or open an alert over it."));
        parameters.Set(NavigationHelper::OK_KEY, true);
        parameters.Set(NavigationHelper::CANCEL_KEY, true);
        const DialogResult result =
            co_await NavigationHelper::WaitForPopPushPopupAsync(NavigationHelper::Popup::MessagePopup, &parameters);
        // Indexed by the result's numeric value: 1 shows "Ok". The order must follow DialogResult,
        // and a new value needs its name here.
        static constexpr const char* NAMES[] = {"Close", "Ok", "Cancel", "Other1"};
        if (LabPage* page = self.Get()) page->_result->text = std::string("Dialog result: ") + NAMES[static_cast<int>(result)];
    }

    // Static, and touching no member, so it can run to its end even if the page closes during the
    // wait. Begin and End must stay paired.
    static Task<> NetworkMomentAsync()
    {
        NavigationHelper::BeginNetworkProgress(false);
        co_await Delay(NETWORK_SECONDS, DelayType::UnscaledDeltaTime);
        NavigationHelper::EndNetworkProgress();
    }

    Text* _result = nullptr;
};

// Called once for each lab scene. The page's key contains the scene name, but the two dialog keys
// do not, so the second call registers those again with equal builders. The builders copy their
// names because they run later, when a view is spawned.
void RegisterTemplates(const std::string& sceneName)
{
    const std::string folder = std::string(VIEW_FOLDER) + "/";
    Resources::RegisterTemplate(folder + sceneName + PAGE_NAME, [sceneName](Transform* parent) -> GameObject& {
        GameObject& root = GameObject::Create<RectTransform>(sceneName + PAGE_NAME, parent);
        root.GetComponent<RectTransform>()->Stretch();
        root.AddComponent<LabPage>().sceneName = sceneName;
        return root;
    });
    const std::string message = NavigationHelper::ToName(NavigationHelper::Popup::MessagePopup);
    Resources::RegisterTemplate(folder + message, [message](Transform* parent) -> GameObject& {
        return BuildDialog<LabDialog<PopupController>>(parent, message);
    });
    const std::string alert = NavigationHelper::ToName(NavigationHelper::SystemPopup::Alert);
    Resources::RegisterTemplate(folder + alert, [alert](Transform* parent) -> GameObject& {
        return BuildDialog<LabDialog<SystemDialogController>>(parent, alert);
    });
}

// The lab makes its views from its own templates, on the one navigator kept across scene changes.
void UseLabViews()
{
    // Static, so that the container outlives this call: the spawner made from it stays on the
    // navigator and is used for later views.
    static DiContainer container;
    SingleNavigation& navigation = NavigatorLayout::Build();
    navigation.SpawnAsync = ViewSpawner::FromTemplates(container, VIEW_FOLDER);
    navigation.Despawn = ViewSpawner::Destroying();
}

// Opens the lab's page: as the scene change's root view, or at once when the scene was opened directly.
class LabSceneController : public SceneController {
public:
    std::string sceneName;

    Task<> InitializeAsync(Parameters* parameters) override
    {
        // Parameters come with a scene change; a null pointer marks a scene opened directly, and
        // FinishTransition acts on it.
        _openedDirectly = parameters == nullptr;
        return CompletedTask();
    }
    void FinishTransition() override
    {
        // In a scene change the root view configuration already brings the page, so pushing it
        // here as well would open it twice.
        if (_openedDirectly) SingleNavigation::Instance().PushAsync(*GetRootViewConfiguration()).Forget();
    }
    std::optional<Configuration> GetRootViewConfiguration() override
    {
        // Must spell the name exactly as RegisterTemplates does, without the folder, which the
        // spawner was given separately.
        return Configuration::Builder().SetName(sceneName + PAGE_NAME, TemplateNaming::SameAsName).Build();
    }

private:
    bool _openedDirectly = false;
};

// The navigator is given the lab's spawner before the scene controller exists, because the
// controller pushes its page through that navigator.
void BuildLab(const std::string& sceneName)
{
    Parts::CreateCamera();
    UseLabViews();
    GameObject& root = GameObject::Create(sceneName);
    root.AddComponent<LabSceneController>().sceneName = sceneName;
    root.AddComponent<InitSceneController>();
}

} // namespace

void NavigationLabScene::Register(SceneManager& scenes)
{
    // Templates are registered at once, while the scene itself is built only when the scene
    // manager calls the stored function.
    for (const char* name : {NAME, TWIN_NAME}) {
        RegisterTemplates(name);
        scenes.Register(name, [name] { BuildLab(name); });
    }
}

} // namespace brindo
