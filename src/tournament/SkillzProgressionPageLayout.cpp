// SkillzProgressionPageLayout: the progression page's objects, wired to its controller.
#include "tournament/SkillzProgressionPageLayout.h"

#include "apphelpers/Palette.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "tournament/SkillzProgressionPageController.h"

namespace brindo {
namespace {

constexpr Vector2 EXIT_SIZE = {620, 160};

Text& Heading(Transform& parent)
{
    // The text comes from the translations, so its length varies by language; best fit picks a
    // size from 96 down to 48 to keep it inside the 960 by 160 box.
    Text& heading = UIFactory::CreateText("Title", parent, Localization::Main().GetTranslation("PLATFORM/PROGRESSION_TITLE"), 96);
    heading.color = Palette::TEAL;
    heading.fontStyle = FontStyle::Bold;
    heading.alignment = TextAnchor::MiddleCenter;
    heading.resizeTextForBestFit = true;
    heading.resizeTextMinSize = 48;
    heading.resizeTextMaxSize = 96;
    // Anchored to the top centre of the page, where a negative y moves the heading down.
    heading.rectTransform().Place({0.5f, 1}, {960, 160}, {0, -200});
    return heading;
}

Button& ExitButton(Transform& parent)
{
    Button& exit = UIFactory::CreateButton("ExitButton", parent, Localization::Main().GetTranslation("PLATFORM/EXIT"),
                                           Sprites::Load("UI/btn_primary"));
    // Anchored to the bottom centre, so a positive y lifts the button off the edge.
    exit.rectTransform().Place({0.5f, 0}, EXIT_SIZE, {0, 220});
    // The result is dereferenced unchecked, which relies on CreateButton giving the button a Text
    // child.
    Text& caption = *exit.gameObject().GetComponentInChildren<Text>(true);
    caption.fontSize = 64;
    caption.color = Color::White();
    caption.resizeTextForBestFit = true;
    caption.resizeTextMinSize = 32;
    caption.resizeTextMaxSize = 64;
    // Anchored to the middle of the button's left edge and shifted 40 units inwards.
    UIFactory::CreateImage("Icon", exit.transform(), Sprites::Load("UI/icon_exit"))
        .rectTransform()
        .Place({0, 0.5f}, {80, 80}, {40, 0});
    return exit;
}

// The developer panel, hidden.
GameObject& CheatPanel(Transform& parent)
{
    Image& panel = UIFactory::CreateImage("CheatPanel", parent, Sprites::Load("UI/panel_inset"));
    panel.type = ImageType::Sliced;
    // Sits in the page's lower left corner, 30 units in from both edges.
    panel.rectTransform().Place({0, 0}, {320, 120}, {30, 30});
    Text& label = UIFactory::CreateText("Label", panel.transform(), "Developer", 32);
    label.alignment = TextAnchor::MiddleCenter;
    label.rectTransform().Stretch();
    // Starts hidden; the page controller's OnPush also leaves it that way.
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

} // namespace

GameObject& SkillzProgressionPageLayout::Build(Transform* parent)
{
    // Created with a RectTransform because the next line dereferences that component to fill the
    // parent.
    GameObject& root = GameObject::Create<RectTransform>("SkillzProgressionPage", parent);
    root.GetComponent<RectTransform>()->Stretch();
    Transform& view = root.transform();
    // Made before the other children so that the heading, emblem and button are drawn over it.
    Image& background = UIFactory::CreateImage("Background", view, Sprites::Load("UI/bg_page"));
    background.rectTransform().Stretch();
    background.envelopeAspect = true;  // a wide window crops the picture instead of stretching it
    Heading(view);
    // Anchored at 55% of the page's height, a little above the middle.
    UIFactory::CreateImage("Emblem", view, Sprites::Load("UI/emblem_trophy"))
        .rectTransform()
        .Place({0.5f, 0.55f}, {420, 420});
    Button& exit = ExitButton(view);
    GameObject& cheat = CheatPanel(view);

    // OnCreated adds the click listener only when exitButton is already set, so both fields have
    // to be filled in before it runs.
    auto& page = root.AddComponent<SkillzProgressionPageController>();
    page.exitButton = &exit;
    page.cheatObj = &cheat;
    return root;
}

} // namespace brindo
