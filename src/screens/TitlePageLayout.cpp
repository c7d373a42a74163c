// TitlePageLayout: the title page's objects, wired to its controller.
#include "screens/TitlePageLayout.h"

#include "apphelpers/Palette.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "promotion/ScrollCrossPromotionButton.h"
#include "screens/PopupParts.h"
#include "screens/PromotionLayouts.h"
#include "screens/TitlePageController.h"

#include <string>

namespace brindo {
namespace {

constexpr Vector2 START_SIZE = {620, 170};
constexpr Vector2 WIDE_SIZE = {520, 130};
constexpr float ROUND_SIZE = 132;
constexpr float BANNER_BOTTOM = 100;

Text& Label(Transform& parent, const std::string& name, const std::string& text, int size, Color color)
{
    Text& label = UIFactory::CreateText(name, parent, text, size);
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    return label;
}

// Builds on the shared text button and then overrides its size and font. It relies on TextButton
// giving the button a Text child, which is used without a null test.
Button& CaptionButton(Transform& parent, const std::string& name, const char* term, const char* sprite, Vector2 size,
                      int fontSize)
{
    Button& button = PopupParts::TextButton(parent, name, term, sprite);
    button.rectTransform().SetSizeDelta(size);
    Text& caption = *button.gameObject().GetComponentInChildren<Text>(true);
    caption.fontSize = fontSize;
    // The upper limit for automatic sizing is set along with the font size, so the two agree and a
    // large caption is not held to the shared button's limit.
    caption.resizeTextMaxSize = fontSize;
    return button;
}

void BuildBrand(Transform& root)
{
    RectTransform& brand = UIFactory::CreateRect("Brand", root);
    // Anchors are fractions of the parent: the block sits at 62% of the page's height, the logo is
    // tied to the block's top edge and the name to its bottom edge, raised by 40.
    brand.Place({0.5f, 0.62f}, {1000, 760});
    UIFactory::CreateImage("Logo", brand, Sprites::Load("UI/logo")).rectTransform().Place({0.5f, 1}, {720, 440});
    Label(brand, "GameName", "Brindo", 168, Palette::TERRACOTTA).rectTransform().Place({0.5f, 0}, {1000, 220}, {0, 40});
}

// The developer panel: a board size for the merge mode and the progression room.
GameObject& BuildCheatPanel(Transform& root, TitlePageController& page)
{
    RectTransform& panel = UIFactory::CreateRect("CheatPanel", root);
    panel.Place({0, 0}, {320, 300}, {30, 30});
    for (int row = 5; row <= 7; ++row) {
        Button& mode = UIFactory::CreateButton("CheatMode_" + std::to_string(row), panel, "5x" + std::to_string(row),
                                               Sprites::Load("UI/btn_light"));
        // Buttons stack upwards in steps of 90, which leaves 10 between buttons 80 high: rows 5, 6
        // and 7 get offsets 0, 90 and 180. The topmost ends at 260, inside the panel's 300.
        mode.rectTransform().Place({0, 0}, {300, 80}, {0, static_cast<float>((row - 5) * 90)});
        // The row is copied because the loop variable is gone by the time of a click. The page is
        // held by reference and must live as long as the button; both belong to the same root
        // object.
        mode.onClick.AddListener([&page, row] { page.OnClick_CheatMode(row); });
    }
    return panel.gameObject();
}

} // namespace

GameObject& TitlePageLayout::Build(Transform* parent)
{
    GameObject& root = GameObject::Create<RectTransform>("TitlePage", parent);
    root.GetComponent<RectTransform>()->Stretch();
    Transform& view = root.transform();
    Image& background = UIFactory::CreateImage("Background", view, Sprites::Load("UI/bg_page"));
    background.rectTransform().Stretch();
    background.envelopeAspect = true;  // a wide window crops the picture instead of stretching it
    BuildBrand(view);

    Button& start = CaptionButton(view, "StartButton", "COMMON/START", "UI/btn_primary", START_SIZE, 68);
    start.rectTransform().Place({0.5f, 0.3f}, START_SIZE);
    Button& promotion = CaptionButton(view, "DworlaButton", "COMMON/MORE_GAMES", "UI/btn_light", WIDE_SIZE, 46);
    // Shares the start button's anchor and hangs 190 below it, so a change to that anchor has to
    // be made in both places to keep the pair together.
    promotion.rectTransform().Place({0.5f, 0.3f}, WIDE_SIZE, {0, -190});
    promotion.gameObject().AddComponent<ScrollCrossPromotionButton>();
    MainCrossPromotion& banners = PromotionLayouts::BannerRow(view, BANNER_BOTTOM);

    Button& settings = PopupParts::IconButton(view, "SettingsButton", "UI/btn_round", "UI/icon_settings");
    // Anchored to the top right corner, so the negative offsets move the button inwards, to the
    // left and down.
    settings.rectTransform().Place({1, 1}, {ROUND_SIZE, ROUND_SIZE}, {-40, -60});
    Label(view, "Version", "v" + Application::Version(), 30, Palette::SLATE).rectTransform().Place({0.5f, 0}, {600, 50}, {0, 40});

    // The controller tests only the video for null. The three buttons and cheatObj are used
    // directly in OnCreated and OnPush, so they must be wired before those run.
    auto& page = root.AddComponent<TitlePageController>();
    page.startButton = &start;
    page.settingsButton = &settings;
    page.dworlaButton = &promotion;
    page.crossPromotion = &banners;
    page.videoCrossPromotion = &PromotionLayouts::Video(view);
    // Built after the controller exists, because the panel's click handlers need a reference to
    // it.
    page.cheatObj = &BuildCheatPanel(view, page);
    return root;
}

} // namespace brindo
