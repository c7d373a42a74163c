// NavigationHelper: requests built from enumeration values and handed to the navigator.
#include "navigation/NavigationHelper.h"

#include "apphelpers/LocalizeHelper.h"
#include "navigation/Configuration.h"
#include "navigation/NetworkProgressController.h"
#include "navigation/PageController.h"
#include "navigation/ParametersPool.h"
#include "navigation/PopupController.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace brindo {
namespace {

using Scene = NavigationHelper::Scene;
using Page = NavigationHelper::Page;
using Popup = NavigationHelper::Popup;
using SystemPopup = NavigationHelper::SystemPopup;

// Turns enumeration values into view names, packs name, layer, parameters and transition into a
// Configuration and passes it to the single navigator, which does the navigating. The Async
// methods return the navigator's task; the plain ones drop it with Forget, so their callers get
// neither a result nor a moment to wait for. The dialog coroutines push a view, wait until it is
// popped and hand on or act on its DialogResult. The name tables are indexed by enumeration value,
// so their order must match the enumerations.
constexpr std::array<const char*, 6> SCENE_NAMES = {"None", "Blank", "EntryPoint", "Title", "Game", "SkillzProgression"};
constexpr std::array<const char*, 5> PAGE_NAMES = {"None", "EntryPointPage", "TitlePage", "GamePage",
                                                   "SkillzProgressionPage"};
// Popup::MessagePopup is 4 and so reads the fifth entry. A new value needs its name at the
// matching place and a larger array size; a size raised without a name leaves a null pointer at
// the end, which std::string cannot be built from.
constexpr std::array<const char*, 10> POPUP_NAMES = {
    "None",         "PausePopup",      "ResultPopup", "SettingsPopup",       "MessagePopup",
    "TutorialPopup", "TournamentPopup", "ExitPopup",   "CrossPromotionPopup", "LanguagePopup"};
constexpr std::array<const char*, 3> SYSTEM_POPUP_NAMES = {"Alert", "UpdatePopup", "AntiTamperPopup"};

// A value beyond the table becomes its number as text: a Page of 42 gives "42", which Parse turns
// back into the same value.
template <typename E, std::size_t N>
std::string NameOf(E value, const std::array<const char*, N>& names)
{
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::to_string(index);
}

template <typename E, std::size_t N>
std::optional<E> Parse(std::string_view name, const std::array<const char*, N>& names)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (name == names[index]) return static_cast<E>(index);
    }
    // Text that is not in the table may still be a number: "3" gives the value 3, which is
    // GamePage for a page. "3x" fails because parsing stops before the end, and a number too large
    // for int fails with an error. The number need not belong to an enumerator.
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size() || name.empty()) return std::nullopt;
    return static_cast<E>(number);
}

Configuration Request(const std::string& name, ContentLayer layer, Parameters* parameters,
                      TransitionType transition = TransitionType::None)
{
    Configuration::Builder builder;
    builder.SetName(name, TemplateNaming::SameAsName).SetLayer(layer).SetTransitionType(transition);
    // Null parameters leave the builder's own untouched, so callers can pass their optional
    // argument straight through.
    if (parameters != nullptr) builder.SetParameters(*parameters);
    return builder.Build();
}

} // namespace

Configuration NavigationHelper::RootPageConfiguration(Page page, TransitionType transition)
{
    return Request(ToName(page), ContentLayer::Page, nullptr, transition);
}

void NavigationHelper::ChangeScene(Scene scene, Parameters* parameters, TransitionType transition)
{
    ChangeSceneAsync(scene, parameters, transition).Forget();
}

Task<> NavigationHelper::ChangeSceneAsync(Scene scene, Parameters* parameters, TransitionType transition)
{
    return Navigator().ChangeSceneAsync(Request(ToName(scene), ContentLayer::Page, parameters, transition));
}

Task<PageController*> NavigationHelper::PushPageAsync(Page page, Parameters* parameters, TransitionType transition)
{
    return Navigator().PushAsync<PageController>(Request(ToName(page), ContentLayer::Page, parameters, transition));
}

void NavigationHelper::PushPage(Page page, Parameters* parameters, TransitionType transition)
{
    PushPageAsync(page, parameters, transition).Forget();
}

Task<PopupController*> NavigationHelper::PushPopupAsync(Popup popup, Parameters* parameters)
{
    return Navigator().PushAsync<PopupController>(Request(ToName(popup), ContentLayer::Popup, parameters));
}

void NavigationHelper::PushPopup(Popup popup, Parameters* parameters) { PushPopupAsync(popup, parameters).Forget(); }

Task<DialogResult> NavigationHelper::WaitForPopPushPopupAsync(Popup popup, Parameters* parameters)
{
    // The controller must exist before its pop can be awaited, hence two waits in a row: the first
    // yields the view, the second its result.
    PopupController* view = co_await PushPopupAsync(popup, parameters);
    co_return co_await view->WaitForPopAsync();
}

Task<SystemDialogController*> NavigationHelper::PushSystemAsync(SystemPopup popup, Parameters* parameters)
{
    Configuration::Builder builder;
    // Built here and not through Request, because a system dialog turns auto sorting off and
    // Request has no argument for that.
    builder.SetName(ToName(popup), TemplateNaming::SameAsName).SetLayer(ContentLayer::System).SetAutoSorting(false);
    if (parameters != nullptr) builder.SetParameters(*parameters);
    return Navigator().PushAsync<SystemDialogController>(builder.Build());
}

Task<DialogResult> NavigationHelper::WaitForPopPushSystemAsync(SystemPopup popup, Parameters* parameters)
{
    SystemDialogController* view = co_await PushSystemAsync(popup, parameters);
    co_return co_await view->WaitForPopAsync();
}

void NavigationHelper::Pop(bool restoreLast, TransitionType transition)
{
    Navigator().PopAsync(restoreLast, transition).Forget();
}

void NavigationHelper::PopTo(Page page, bool restoreLast, TransitionType transition)
{
    Navigator().PopToAsync(ToName(page), restoreLast, transition).Forget();
}

void NavigationHelper::PopTo(Popup popup, bool restoreLast, TransitionType transition)
{
    Navigator().PopToAsync(ToName(popup), restoreLast, transition).Forget();
}

Task<PageController*> NavigationHelper::GoBackHomeAsync(TransitionType transition)
{
    return Navigator().GoBackRoot<PageController>(transition);
}

void NavigationHelper::GoBackHome(TransitionType transition) { GoBackHomeAsync(transition).Forget(); }

Task<> NavigationHelper::TransitionActionAsync(TransitionType transition, std::function<void()> between,
                                               std::function<void()> complete)
{
    SingleNavigation& navigator = Navigator();
    co_await navigator.BeginTransitionAsync(transition);
    // Runs after the begin step has finished and before the end step starts, so content can be
    // swapped while the screen is covered. Both callbacks are tested first because calling an
    // empty std::function throws.
    if (between) between();
    co_await navigator.EndTransitionAsync(transition);
    if (complete) complete();
}

Parameters& NavigationHelper::SpawnParam() { return ParametersPool::Get(); }

void NavigationHelper::DespawnParam(Parameters& parameters) { ParametersPool::Release(&parameters); }

void NavigationHelper::BeginNetworkProgress(bool isLazy)
{
    // A navigator without a progress controller makes this call do nothing.
    if (NetworkProgressController* progress = Navigator().networkProgressController) progress->Play(isLazy);
}

void NavigationHelper::EndNetworkProgress()
{
    if (NetworkProgressController* progress = Navigator().networkProgressController) progress->Stop();
}

// The action is taken by value so that the coroutine still owns it when the popup closes, which
// may be long after the caller has returned. It runs after the pop, not at the button press.
Task<> NavigationHelper::WaitForHidePushAskAgainAsync(std::string title, std::string explain,
                                                      std::function<void()> okEndCodeAction)
{
    Parameters& parameters = SpawnParam();
    parameters.Set(TITLE_KEY, std::move(title));
    parameters.Set(EXPLAIN_KEY, std::move(explain));
    parameters.Set(CANCEL_KEY, true);
    parameters.Set(OK_KEY, true);
    parameters.Set(ACTIVE_LAST_VIEW_KEY, false);
    const DialogResult result = co_await WaitForPopPushPopupAsync(Popup::MessagePopup, &parameters);
    if (result == DialogResult::Ok && okEndCodeAction) okEndCodeAction();
}

Task<> NavigationHelper::WaitForPopSystemPopupAsync(std::string explain)
{
    Parameters& parameters = SpawnParam();
    parameters.Set(TITLE_KEY, LocalizeHelper::FromCommon("SUI000134"));
    parameters.Set(EXPLAIN_KEY, std::move(explain));
    parameters.Set(CANCEL_KEY, false);
    parameters.Set(OK_KEY, true);
    // The result is dropped: with Ok as the only button there is no choice to report, and the task
    // just marks the moment the alert is gone.
    co_await WaitForPopPushSystemAsync(SystemPopup::Alert, &parameters);
}

std::string NavigationHelper::ToName(Scene scene) { return NameOf(scene, SCENE_NAMES); }
std::string NavigationHelper::ToName(Page page) { return NameOf(page, PAGE_NAMES); }
std::string NavigationHelper::ToName(Popup popup) { return NameOf(popup, POPUP_NAMES); }
std::string NavigationHelper::ToName(SystemPopup popup) { return NameOf(popup, SYSTEM_POPUP_NAMES); }

std::optional<Page> NavigationHelper::ParsePage(std::string_view name) { return Parse<Page>(name, PAGE_NAMES); }
std::optional<Popup> NavigationHelper::ParsePopup(std::string_view name) { return Parse<Popup>(name, POPUP_NAMES); }

std::string NavigationHelper::ToPageTemplateName(Page page)
{
    std::string snake;
    for (const char letter : ToName(page)) {
        // The underscore goes before each capital but the first, so TitlePage becomes "title_page"
        // before the suffix. The casts to unsigned char are needed because the cctype functions
        // are undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(letter)) != 0 && !snake.empty()) snake += '_';
        snake += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return snake + "_page";
}

SystemDialogController* NavigationHelper::FindSystemView(const std::string& name)
{
    for (const auto& record : Navigator().SystemViewStack()) {
        // The first record of that name decides: if its view is not a SystemDialogController, the
        // cast gives null and the search still ends here.
        if (record.Name == name) return dynamic_cast<SystemDialogController*>(record.View.Get());
    }
    return nullptr;
}

} // namespace brindo
