// EntryPointPageLayout: the start-up splash.
#include "screens/EntryPointPageLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "screens/EntryPointPageController.h"

namespace brindo {

// Children are drawn in the order they are made, so the background has to be created first; the
// logo and the spinner then lie on top of it.
GameObject& EntryPointPageLayout::Build(Transform* parent)
{
    GameObject& root = GameObject::Create<RectTransform>("EntryPointPage", parent);
    root.GetComponent<RectTransform>()->Stretch();
    Image& background = UIFactory::CreateImage("Background", root.transform(), Sprites::Load("UI/bg_page"));
    background.rectTransform().Stretch();
    background.envelopeAspect = true;  // a wide window crops the picture instead of stretching it
    // Places are fractions of the page: both pictures are centred across it, the logo at 0.6 of
    // the height and the spinner below it at 0.3.
    UIFactory::CreateImage("Logo", root.transform(), Sprites::Load("UI/logo")).rectTransform().Place({0.5f, 0.6f}, {720, 440});
    UIFactory::CreateImage("Spinner", root.transform(), Sprites::Load("UI/spinner")).rectTransform().Place({0.5f, 0.3f}, {120, 120});
    // The controller is added last, when the pictures under the root already exist.
    root.AddComponent<EntryPointPageController>();
    return root;
}

} // namespace brindo
