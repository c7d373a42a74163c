// NavigationLabParts: the labs' shared captions, buttons, dialog frame and camera.
#include "app/NavigationLabParts.h"

#include "apphelpers/Palette.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace brindo {

// Sets the text, colour and centring but not the place; callers position the returned caption
// through its rectTransform.
Text& NavigationLabParts::Caption(Transform& parent, const std::string& name, const std::string& text, int size,
                                  Color color)
{
    Text& caption = UIFactory::CreateText(name, parent, text, size);
    caption.color = color;
    caption.alignment = TextAnchor::MiddleCenter;
    return caption;
}

// The position is an offset from the parent's centre. The button starts at BUTTON_SIZE, and
// callers that need another size change it afterwards, as the dialog's answers do.
Button& NavigationLabParts::LabButton(Transform& parent, const std::string& name, const std::string& label,
                                      Vector2 position, std::function<void()> click, const char* sprite)
{
    Button& button = UIFactory::CreateButton(name, parent, label, Sprites::Load(sprite));
    button.rectTransform().Place({0.5f, 0.5f}, BUTTON_SIZE, position);
    button.onClick.AddListener(std::move(click));
    return button;
}

// The names are a contract: LabDialog::OnPush finds "Card" under the root, then "Title" and
// "Explain" under the card, and uses the results without a null test. Renaming or moving one of
// them here breaks the dialogs.
GameObject& NavigationLabParts::DialogFrame(Transform* parent, const std::string& name)
{
    GameObject& root = GameObject::Create<RectTransform>(name, parent);
    root.GetComponent<RectTransform>()->Stretch();
    UIFactory::CreateImage("Dim", root.transform(), nullptr, Color::Black().WithAlpha(0.45f)).rectTransform().Stretch();
    Image& card = UIFactory::CreateImage("Card", root.transform(), Sprites::Load("UI/panel"));
    card.type = ImageType::Sliced;
    card.rectTransform().Place({0.5f, 0.5f}, {860, 640});
    // Both captions hang from the middle of the card's top edge. At 800 wide on a card of 860 they
    // leave 30 on either side.
    Caption(card.transform(), "Title", "", 48, Palette::TEAL).rectTransform().Place({0.5f, 1}, {800, 80}, {0, -60});
    Caption(card.transform(), "Explain", "", 34, Palette::INK).rectTransform().Place({0.5f, 1}, {800, 90}, {0, -150});
    return root;
}

void NavigationLabParts::CreateCamera()
{
    GameObject& cameraObject = GameObject::Create("GameCamera");
    cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
    // The same cream as the lab page's background image, so the scene's colour matches before the
    // page is there.
    cameraObject.AddComponent<Camera>().backgroundColor = Palette::CREAM;
}

} // namespace brindo
