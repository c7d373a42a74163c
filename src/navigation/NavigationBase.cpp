// NavigationBase: the host contract, transitions and view steps of the navigators.
#include "navigation/NavigationBase.h"
#include "navigation/ILoadingStepper.h"
#include "navigation/PooledParameters.h"
#include "navigation/SceneController.h"
#include "navigation/TransitionController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brindo {
namespace {

// A RectTransform is stretched over its parent by anchors at opposite corners with no extra size;
// another node is put at its parent's origin.
void ResetLayout(Transform& node)
{
    if (auto* rect = dynamic_cast<RectTransform*>(&node)) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    } else {
        node.SetLocalPosition({0, 0, 0});
    }
    node.SetLocalScale({1, 1, 1});
}

} // namespace

NavigationBase::TransitionScope::TransitionScope(NavigationBase& navigation) : _navigation(&navigation) {}

// Acts when Begin was called and End did not complete. It lowers the count but leaves the fade
// alone, since a destructor cannot await.
NavigationBase::TransitionScope::~TransitionScope()
{
    if (!_begun) return;
    if (NavigationBase* navigation = _navigation.Get()) navigation->EndTransitionCount();
}

Task<> NavigationBase::TransitionScope::Begin(TransitionType type)
{
    // Set before the await, because the count goes up before the fade that may throw; the
    // destructor then takes it back.
    _begun = true;
    co_await _navigation->BeginTransitionAsync(type);
}

Task<> NavigationBase::TransitionScope::End(TransitionType type)
{
    co_await _navigation->EndTransitionAsync(type);
    // Cleared last: if hiding the cover throws, the count has not been lowered yet and the
    // destructor must do it.
    _begun = false;
}

NavigationBase::ClosingRecord::ClosingRecord(NavigationBase& navigation, ViewDescription desc)
    : _navigation(&navigation), _desc(std::move(desc))
{
}

// The fallback for a closing that failed before Release. The missing-handler case is left out here
// because ReleaseViewDesc would throw, and a throw from a destructor ends the program.
NavigationBase::ClosingRecord::~ClosingRecord()
{
    NavigationBase* navigation = _navigation.Get();
    if (_released || navigation == nullptr || !navigation->Despawn) return;
    navigation->ReleaseViewDesc(_desc);
}

void NavigationBase::ClosingRecord::Release()
{
    // Set first, so that a throw in the release below does not make the destructor run the pop
    // steps a second time.
    _released = true;
    _navigation->ReleaseViewDesc(_desc);
}

void NavigationBase::InitializeNavigation()
{
    _cancellationToken = GetCancellationTokenOnDestroy();
    if (transitionProgressObject != nullptr) transitionProgressObject->SetActive(false);
}

// Despite its name, _isAbleBackKeyProcess is true while the back key is locked.
void NavigationBase::Update()
{
    if (!_isAbleBackKeyProcess && Input::GetKeyDown(KeyCode::Escape)) ProcessBackKey();
}

Transform& NavigationBase::MakeLayer(Transform& parent, const char* name, int order)
{
    GameObject& layer = GameObject::Create<RectTransform>(name, &parent);
    ResetLayout(layer.transform());
    Canvas& canvas = layer.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    return layer.transform();
}

void NavigationBase::BuildLayers()
{
    Transform& root = transform();
    GameObject& cameraObject = GameObject::Create("ViewCamera", &root);
    cameraObject.SetTag(Camera::UI_CAMERA_TAG);
    viewCamera = &cameraObject.AddComponent<Camera>();
    contentViewGroup = &MakeLayer(root, "ContentViewGroup", PAGE_ORDER);
    upperViewGroup = &MakeLayer(root, "UpperViewGroup", PAGE_ORDER + 1);
    popupViewGroup = &MakeLayer(root, "PopupViewGroup", POPUP_ORDER);
    systemViewGroup = &MakeLayer(root, "SystemViewGroup", SYSTEM_ORDER);
    Transform& blocker = MakeLayer(root, "TransitionProgress", TOUCH_BLOCKER_ORDER);
    // Fully transparent: the blocker is there to catch touches, not to be seen.
    blocker.gameObject().AddComponent<Image>().color = Color::Clear();
    transitionProgressObject = &blocker.gameObject();
    // The layers may be built while a transition is running, so the blocker starts in the state
    // the count calls for.
    transitionProgressObject->SetActive(_transitionLockCount > 0);
    Transform& cover = MakeLayer(root, "FadeTransition", FADE_ORDER);
    cover.gameObject().AddComponent<Image>().color = Color::Black();
    fadeTransition = &cover.gameObject().AddComponent<TransitionController>();
}

Task<> NavigationBase::BeginTransitionAsync(TransitionType type)
{
    // The count and both locks are set before the first wait, so input is already blocked while
    // the cover fades in.
    ++_transitionLockCount;
    LockTouch(true);
    _isAbleBackKeyProcess = true;
    switch (type) {
    case TransitionType::None:
        co_return;
    case TransitionType::Fade:
        if (fadeTransition != nullptr) co_await fadeTransition->ShowAsync();
        co_return;
    default:
        // The count is already raised at this point; a TransitionScope around the call lowers it
        // again.
        throw std::out_of_range("type: unsupported transition " + std::to_string(static_cast<int>(type)));
    }
}

// The count is lowered after the cover has gone, so touches stay blocked until the view can be
// seen. An unsupported type throws without lowering it.
Task<> NavigationBase::EndTransitionAsync(TransitionType type)
{
    switch (type) {
    case TransitionType::None:
        break;
    case TransitionType::Fade:
        if (fadeTransition != nullptr) co_await fadeTransition->HideAsync();
        break;
    default:
        throw std::out_of_range("type");
    }
    EndTransitionCount();
}

// Transitions may overlap: of two, the first to end takes the count from 2 to 1 and input stays
// locked. The floor of 0 covers a transition that ends after ResetTransitionCount. The back key
// state is overwritten here, including one set through LockBackKey.
void NavigationBase::EndTransitionCount()
{
    _transitionLockCount = std::max(_transitionLockCount - 1, 0);
    LockTouch(_transitionLockCount > 0);
    _isAbleBackKeyProcess = _transitionLockCount > 0;
}

void NavigationBase::LockTouch(bool active)
{
    if (transitionProgressObject != nullptr) transitionProgressObject->SetActive(active);
}

// A group that has not been set comes back as null and is handed to the spawn handler like that.
// Custom views go directly under the navigator.
Transform* NavigationBase::ParentFor(ContentLayer layer)
{
    switch (layer) {
    case ContentLayer::Page: return contentViewGroup;
    case ContentLayer::Popup: return popupViewGroup;
    case ContentLayer::System: return systemViewGroup;
    case ContentLayer::Custom: return &transform();
    }
    throw ArgumentException("layer: unknown content layer " + std::to_string(static_cast<int>(layer)));
}

Task<ViewController*> NavigationBase::SpawnViewAsync(const Configuration& configuration)
{
    Transform* parent = ParentFor(configuration.Layer());
    if (!SpawnAsync) throw ArgumentException("SpawnAsync: no spawn handler is set");
    ViewController* view = co_await SpawnAsync(configuration.TemplateName(), parent);
    if (view == nullptr) throw NullReferenceException("SpawnAsync gave no view for " + configuration.TemplateName());
    // Set before the view is handed on, so it can reach its navigator from its first push.
    view->Navigation = this;
    co_return view;
}

Task<ViewDescription> NavigationBase::SpawnViewDescAsync(const Configuration& configuration)
{
    ViewDescription desc(configuration.Layer(), configuration.Name());
    ViewController* view = co_await SpawnViewAsync(configuration);
    desc.View = view;
    view->gameObject().SetActive(true);
    ResetLayout(view->transform());
    co_return desc;
}

// The description is taken by value, so the coroutine keeps its own copy while the view shows. The
// parameters are a reference and must stay valid until the view's Push returns.
Task<> NavigationBase::PushAndShowView(ViewDescription desc, Parameters& parameters)
{
    ViewController& view = *desc.View;
    if (Push) Push(desc.Name, view);
    view.Push(parameters);
    if (Pushed) Pushed(desc.Name, view);
    co_await view.ShowAsync();
    if (Showed) Showed(desc.Name, view);
}

// The view may already be destroyed: its Pop and the despawn are then skipped, but Popped is still
// raised with the recorded name. Popped comes before the despawn, so its listeners run while the
// instance is still there.
void NavigationBase::ReleaseViewDesc(const ViewDescription& desc)
{
    ViewController* view = desc.View.Get();
    if (view != nullptr) view->Pop();
    Log::Verbose(LogTag(), "Pop : " + desc.Name);
    if (Popped) Popped(desc.Name);
    if (!Despawn) throw ArgumentException("Despawn: no despawn handler is set");
    if (view != nullptr) Despawn(view->gameObject());
}

// Does nothing when no despawn handler is set, where ReleaseViewDesc throws.
void NavigationBase::DiscardView(const ViewDescription& desc)
{
    if (ViewController* view = desc.View.Get(); view != nullptr && Despawn) Despawn(view->gameObject());
}

Task<SceneController*> NavigationBase::LoadScene(const Configuration& configuration, ILoadingStepper* stepper)
{
    if (stepper != nullptr) {
        stepper->StartLoading();
        co_await NextFrame(_cancellationToken);
    }
    co_await LoadSceneAsync(configuration.Name(), _cancellationToken);
    if (stepper != nullptr) stepper->SetLoadingStep(1);
    // The first root object with a SceneController wins. A scene without one is allowed and gives
    // null, which the scene change takes as having no root view.
    SceneController* found = nullptr;
    for (const auto& root : Engine::Current().scenes().ActiveScene().roots()) {
        found = root->GetComponent<SceneController>();
        if (found != nullptr) break;
    }
    if (found != nullptr) co_await found->InitializeAsync(&configuration.GetParameters());
    if (stepper != nullptr) stepper->FinishLoading();
    co_return found;
}

Task<> NavigationBase::RunSceneChangeAsync(const Configuration& sceneConfig, ILoadingStepper* stepper)
{
    // Starts from zero, so that counts left by earlier transitions cannot keep touches locked
    // after the change; Begin then makes it 1.
    ResetTransitionCount();
    TransitionScope transition(*this);
    co_await transition.Begin(sceneConfig.GetTransitionType());
    // Done once the cover is up, so with a fade the views do not vanish in sight, and before the
    // unload, which can then drop the sprites they held.
    ReleaseAllViews();
    co_await UnloadUnusedAssetsAsync();
    SceneController* loaded = co_await LoadScene(sceneConfig, stepper);
    // Opening the root view and ending the transition both wait, and the controller may be
    // destroyed meanwhile; the handle shows that at the end.
    Handle<SceneController> controller(loaded);
    // Asked for after LoadScene has awaited InitializeAsync, so the controller can settle its root
    // view while it initialises.
    std::optional<Configuration> root = loaded != nullptr ? loaded->GetRootViewConfiguration() : std::nullopt;
    if (root) co_await OpenSceneRootAsync(*root, sceneConfig.GetParameters());
    co_await transition.End(sceneConfig.GetTransitionType());
    if (SceneController* alive = controller.Get()) alive->FinishTransition();
}

Task<> NavigationBase::OpenSceneRootAsync(Configuration& root, const Parameters& sceneParameters)
{
    // Set up before the merge and the spawn, so the set is already in its care when one of them
    // fails.
    PooledParameters rootParameters(root.GetParameters());
    Parameters& parameters = root.GetParameters();
    for (const auto& [key, value] : sceneParameters.Entries()) parameters.Add(key, value);
    ViewDescription desc = co_await SpawnViewDescAsync(root);
    // Recorded before the view prepares, so the navigator knows of it even if preparing or showing
    // throws.
    RecordSceneRoot(desc);
    ViewController& view = *desc.View;
    co_await view.PrepareAsync(parameters);
    // Spawning already activated the view; this makes sure it is active if it was switched off
    // while preparing.
    view.gameObject().SetActive(true);
    co_await PushAndShowView(desc, parameters);
    // The set is given back before the last step, so parameters must not be used below this line.
    rootParameters.Release();
    view.TransitionComplete();
}

Task<> NavigationBase::UnloadUnusedAssetsAsync()
{
    co_await Yield(FramePhase::EndOfFrame, _cancellationToken);
    Sprites::UnloadUnused();
}

} // namespace brindo
