// NavigatorLayout: the navigator's canvas, layers and indicators.
#include "screens/NavigatorLayout.h"

#include "navigation/NetworkProgressController.h"
#include "navigation/SingleNavigation.h"
#include "navigation/ToastMessageController.h"
#include "navigation/ViewControllerEffector.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace brindo {
namespace {

// Shared by the network indicator and the toast; it has to stay above the sorting orders of the
// view layers for both to be seen over them.
constexpr int INDICATOR_ORDER = 1050;

// Makes a child that fills its parent and has a canvas of its own. Without overrideSorting the
// nested canvas would sort with its parent and the given order would have no effect.
GameObject& LayerOf(Transform& parent, const char* name, int order)
{
    GameObject& layer = GameObject::Create<RectTransform>(name, &parent);
    layer.GetComponent<RectTransform>()->Stretch();
    Canvas& canvas = layer.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    return layer;
}

NetworkProgressController& BuildNetworkProgress(Transform& parent)
{
    GameObject& progress = LayerOf(parent, "NetworkProgress", INDICATOR_ORDER);
    auto& indicator = progress.AddComponent<NetworkProgressController>();
    // No sprite is given, so this is a plain black sheet at 35 percent opacity over the whole
    // screen, created before the spinner so that it lies behind it.
    Image& blocker = UIFactory::CreateImage("Blocker", progress.transform(), nullptr, Color::Black().WithAlpha(0.35f));
    blocker.rectTransform().Stretch();
    Image& icon = UIFactory::CreateImage("Spinner", progress.transform(), Sprites::Load("UI/spinner"));
    icon.rectTransform().Place({0.5f, 0.5f}, {128, 128});
    indicator.backgroundObject = &blocker.gameObject();
    indicator.iconObject = &icon.gameObject();
    // Called by hand, after both objects are assigned, so that it runs with the fields filled in.
    indicator.Awake();
    return indicator;
}

void BuildToast(Transform& parent)
{
    GameObject& banner = LayerOf(parent, "Toast", INDICATOR_ORDER);
    Image& background = UIFactory::CreateImage("ToastBackground", banner.transform(), Sprites::Load("UI/toast"));
    background.type = ImageType::Sliced;
    background.rectTransform().Place({0.5f, 0}, {900, 120}, {0, 260});
    Text& text = UIFactory::CreateText("ToastText", background.transform(), "", 38);
    text.color = Color::White();
    text.alignment = TextAnchor::MiddleCenter;
    text.rectTransform().Stretch();
    // The group and the effector sit on the background rather than on the layer; the text is a
    // child of the background, so the two are treated as one piece.
    background.gameObject().AddComponent<CanvasGroup>();
    auto& effector = background.gameObject().AddComponent<ViewControllerEffector>();
    effector.style = ViewControllerEffector::Style::None;
    // The banner is only a notice, so it must not catch touches meant for the view beneath.
    effector.raycastTarget = false;
    auto& toast = banner.AddComponent<ToastMessageController>();
    toast.contentEffector = &effector;
    toast.contentBg = &background;
    toast.msgText = &text;
    // Comes last because the controller needs its parts assigned first; the banner then starts out
    // hidden.
    toast.ForceHide();
}

} // namespace

// Calling it again is harmless: an existing navigator is returned before anything is created, so
// there is no second canvas or set of indicators.
SingleNavigation& NavigatorLayout::Build()
{
    if (SingleNavigation::HasInstance()) return SingleNavigation::Instance();
    GameObject& host = UIFactory::CreateCanvas("Navigation", 0);
    auto& navigation = host.AddComponent<SingleNavigation>();
    // The view layers are built first, then the indicators that go over them. The navigator keeps
    // a pointer to the network indicator, while the toast is not handed back here.
    navigation.BuildLayers();
    navigation.networkProgressController = &BuildNetworkProgress(navigation.transform());
    BuildToast(navigation.transform());
    return navigation;
}

} // namespace brindo
