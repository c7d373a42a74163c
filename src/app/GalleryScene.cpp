/*
 * Lays the Gallery out as one canvas of stacked bands, with a small physics world beside it. Build
 * makes the canvas and its heading, then hands the canvas to one builder per band; the positions
 * are fixed numbers, so making one band taller means moving those below it. Nothing here runs per
 * frame: the builders leave looping tweens, click listeners and a rigid body that carry on by
 * themselves. The tray differs from the other bands, as its die lives in world space and only its
 * throw button is part of the canvas.
 */
#include "app/GalleryScene.h"

#include "app/GalleryParts.h"
#include "app/GalleryTabCard.h"
#include "app/GalleryWidgetsCard.h"

#include "apphelpers/Palette.h"
#include "apphelpers/AudioEnums.h"
#include "apphelpers/AudioHelper.h"
#include "game/rules/GameDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UITweens.h"
#include "util/Random.h"

#include <array>
#include <string>
#include <utility>

namespace brindo {
namespace {

// At 1920 reference pixels high, the canvas matches 1920 / 100 = 19.2 units, which is what lets
// world objects line up with the cards.
constexpr float WORLD_UNITS_HIGH = 19.2f;  // 100 reference pixels per world unit

using GalleryParts::Label;
using GalleryParts::Section;

// Switches the shared Localization through the languages and reads two strings from each straight
// into a plain label, so a line keeps its language after the switch back. aLanguageName is read
// with the index of aLanguage and must keep the same order.
void BuildLanguages(Transform& canvas)
{
    RectTransform& card = Section(canvas, "Languages", 110, 470);
    Localization& l10n = Localization::Main();
    // The language is shared state, so the one in force is remembered here and set again after the
    // loop; otherwise whatever is built next would come out in the last language of the list.
    const std::string before = l10n.CurrentLanguage();
    for (std::size_t i = 0; i < GameDefine::aLanguage.size(); ++i) {
        l10n.SetCurrentLanguage(GameDefine::aLanguage[i]);
        const std::string line = GameDefine::aLanguageName[i] + " — " + l10n.GetTranslation("COMMON/HOW_TO_PLAY") +
                                 " · " + l10n.GetTranslation("GAME/YATZY");
        Text& text = Label(card, "Language " + std::to_string(i), line, {0.5f, 1}, {940, 46}, 32);
        // Rows step down by 46 from -80: with i = 7 the line is at -80 - 322 = -402. The card is
        // 470 high, so a longer list needs a taller card.
        text.rectTransform().SetAnchoredPosition({0, -80.0f - 46.0f * static_cast<float>(i)});
    }
    l10n.SetCurrentLanguage(before);
}

void BuildWidgets(Transform& canvas)
{
    RectTransform& card = Section(canvas, "Widgets", 590, 320);
    Button& primary = UIFactory::CreateButton("PrimaryButton", card, "Play", Sprites::Load("UI/btn_primary"));
    primary.rectTransform().Place({0, 1}, {260, 110}, {40, -80});
    primary.onClick.AddListener([] { AudioHelper::Play(Fx::button_click); });
    Button& secondary = UIFactory::CreateButton("SecondaryButton", card, "Settings", Sprites::Load("UI/btn_secondary"));
    secondary.rectTransform().Place({0, 1}, {260, 110}, {320, -80});
    // A disabled button takes no clicks, so it gets no listener.
    secondary.interactable = false;

    Slider& slider = UIFactory::CreateSlider("VolumeSlider", card, Sprites::Load("UI/slider_track"),
                                             Sprites::Load("UI/slider_handle"));
    slider.rectTransform().Place({0, 1}, {420, 60}, {40, -205});
    // Set before the listener below exists, so the label starts from its own literal "60%"; change
    // the two together.
    slider.SetValue(0.6f);
    Text& value = Label(card, "SliderValue", "60%", {0, 1}, {120, 60});
    value.rectTransform().SetAnchoredPosition({480, -205});
    // Holds a plain reference to the label, which must therefore live as long as the slider; both
    // are built under this card. The cast drops the decimals: 0.678 shows as "67%".
    slider.onValueChanged.AddListener([&value](float v) { value.text = std::to_string(static_cast<int>(v * 100)) + "%"; });

    auto& group = card.gameObject().AddComponent<ToggleGroup>();
    const std::array<const char*, 3> hands = {"Left", "Right", "Both"};
    for (std::size_t i = 0; i < hands.size(); ++i) {
        Toggle& toggle = UIFactory::CreateToggle(std::string("Toggle ") + hands[i], card, hands[i],
                                                 Sprites::Load("UI/radio_off"), Sprites::Load("UI/radio_on"));
        toggle.rectTransform().Place({1, 1}, {220, 56}, {-40, -70.0f - 58.0f * static_cast<float>(i)});
        toggle.SetGroup(&group);
        // Makes "Right" the starting choice without running any listener.
        toggle.SetIsOnWithoutNotify(i == 1);
    }

    Image& bar = UIFactory::CreateImage("FillBar", card, Sprites::Load("UI/timebar_fill"));
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.rectTransform().Place({0, 0}, {560, 34}, {40, 30});
    // Empties the bar in 3 seconds and, through Yoyo, runs back on the next loop, without end.
    DOFillAmount(bar, 0, 3).SetLoops(Tween::INFINITE_LOOPS, LoopType::Yoyo).SetEase(Ease::Linear);
    Image& track = UIFactory::CreateImage("RingTrack", card, Sprites::Load("UI/ring_track"));
    track.rectTransform().Place({0, 0}, {96, 96}, {640, 14});
    Image& ring = UIFactory::CreateImage("FillRing", card, Sprites::Load("UI/ring_fill"));
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    // Takes the same rectangle as the track created just before it, so the ring draws over the
    // track, which shows wherever the fill is missing.
    ring.rectTransform().Place({0, 0}, {96, 96}, {640, 14});
    DOFillAmount(ring, 0.05f, 2.5f).SetLoops(Tween::INFINITE_LOOPS, LoopType::Yoyo);
}

void BuildEasings(Transform& canvas)
{
    static const std::array<std::pair<Ease, const char*>, 12> curves = {{
        {Ease::Linear, "Linear"},       {Ease::InOutQuad, "InOutQuad"},   {Ease::InOutCubic, "InOutCubic"},
        {Ease::InOutQuart, "InOutQuart"}, {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},
        {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"}, {Ease::OutElastic, "OutElastic"},
        {Ease::InOutSine, "InOutSine"}, {Ease::OutExpo, "OutExpo"},       {Ease::InOutCirc, "InOutCirc"},
    }};
    RectTransform& card = Section(canvas, "Easing curves", 920, 320);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Fills two columns row by row: i = 5 (OutBack) gives column 500 and row -76 - 38 × 2 =
        // -152.
        const float column = static_cast<float>(i % 2) * 500.0f;
        const float row = -76.0f - 38.0f * static_cast<float>(i / 2);
        Text& name = Label(card, curves[i].second, curves[i].second, {0, 1}, {200, 36}, 26);
        name.rectTransform().SetAnchoredPosition({40 + column, row});
        Image& dot = UIFactory::CreateImage(std::string("Dot ") + curves[i].second, card, Sprites::Load("UI/radio_on"));
        dot.rectTransform().Place({0, 1}, {28, 28}, {250 + column, row});
        // Every dot covers the same 220 pixels in the same 1.6 seconds, so the curve is the only
        // difference between them.
        DOAnchorPos(dot.rectTransform(), {470 + column, row}, 1.6f)
            .SetEase(curves[i].first)
            .SetLoops(Tween::INFINITE_LOOPS, LoopType::Yoyo);
    }
}

void BuildSounds(Transform& canvas)
{
    RectTransform& card = Section(canvas, "Sounds", 1250, 260);
    ScrollRect& scroll = UIFactory::CreateScrollView("SoundList", card, {960, 170}, 0);
    scroll.rectTransform().Place({0.5f, 0}, {960, 170}, {0, 16});
    RectTransform& content = *scroll.content;
    constexpr int columns = 4;
    constexpr float cellWidth = 236;
    constexpr float cellHeight = 74;
    int index = 0;
    // Places the next button in a grid of four columns and steps the index, which it holds by
    // reference. Index 6 lands in column 2 of row 1, at x = 8 + 472 = 480 and y = -8 - 74 = -82.
    // Buttons are 12 narrower and 10 lower than their cell, which makes the gaps.
    auto addButton = [&](const std::string& label, std::function<void()> play) {
        Button& button = UIFactory::CreateButton("Sound " + label, content, label, Sprites::Load("UI/btn_light"));
        const float x = 8 + cellWidth * static_cast<float>(index % columns);
        const float y = -8 - cellHeight * static_cast<float>(index / columns);
        button.rectTransform().Place({0, 1}, {cellWidth - 12, cellHeight - 10}, {x, y});
        if (Text* text = button.gameObject().GetComponentInChildren<Text>(true)) text->fontSize = 24;
        button.onClick.AddListener(std::move(play));
        ++index;
    };
    // Walks the enum by number, so the values from button_click to result must have no gaps, and a
    // sound added outside that range gets no button.
    for (int fx = static_cast<int>(Fx::button_click); fx <= static_cast<int>(Fx::result); ++fx) {
        addButton(ToString(static_cast<Fx>(fx)), [fx] { AudioHelper::Play(static_cast<Fx>(fx)); });
    }
    for (Bgm bgm : {Bgm::bgm_title, Bgm::bgm_ingame}) addButton(ToString(bgm), [bgm] { AudioHelper::Play(bgm); });
    addButton("stop music", [] { AudioHelper::StopBus(Bus::bgm); });
    for (int combo = 1; combo <= AudioHelper::MAX_COMBO_SOUND; ++combo) {
        addButton("combo " + std::to_string(combo), [combo] { AudioHelper::Play_Combo(combo); });
    }
    // Rounds up so that a part-filled last row counts: 17 buttons would give (17 + 3) / 4 = 5 rows
    // and a content height of 16 + 74 × 5 = 386. It has to come after the last addButton call.
    const int rows = (index + columns - 1) / columns;
    content.SetSizeDelta({content.sizeDelta().x, 16 + cellHeight * static_cast<float>(rows)});
}

// An impulse adds to the motion already there, so the velocity is cleared first; otherwise quick
// repeated throws would pile up speed. The push is random but upward each time.
void ThrowDie(Rigidbody2D& die)
{
    die.SetVelocity({});
    die.AddForce({Random::Range(-6.0f, 6.0f), Random::Range(3.0f, 7.0f)}, ForceMode2D::Impulse);
    die.AddTorque(Random::Range(-40.0f, 40.0f), ForceMode2D::Impulse);
}

void BuildTray(Transform& canvas)
{
    GameObject& cameraObject = GameObject::Create("GameCamera");
    cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
    Camera& camera = cameraObject.AddComponent<Camera>();
    // This is half of the visible height, 9.6 units.
    camera.orthographicSize = WORLD_UNITS_HIGH / 2;
    camera.backgroundColor = Palette::CREAM;

    GameObject& tray = GameObject::Create("Tray");
    // Seen by a camera at the origin, the 5.6 × 3.6 tray spans 20 to 580 pixels across and 1520 to
    // 1880 down, which ends short of the tab card at 620.
    tray.transform().SetLocalPosition({-2.4f, -7.4f, 0});
    auto& felt = tray.AddComponent<SpriteRenderer>();
    felt.sprite = Sprites::Load("Dice/tray");
    felt.size = Vector2{5.6f, 3.6f};
    struct Wall {
        const char* name;
        Vector2 position;
        Vector2 size;
    };
    // Positions are wall centres in tray space. With walls 0.2 thick the outer faces meet the
    // tray's edge (1.7 + 0.1 = 1.8, half of 3.6), leaving 5.2 × 3.2 inside.
    for (const Wall& wall : {Wall{"Top", {0, 1.7f}, {5.6f, 0.2f}}, Wall{"Bottom", {0, -1.7f}, {5.6f, 0.2f}},
                             Wall{"Left", {-2.7f, 0}, {0.2f, 3.6f}}, Wall{"Right", {2.7f, 0}, {0.2f, 3.6f}}}) {
        GameObject& side = GameObject::Create(wall.name, &tray.transform());
        side.transform().SetLocalPosition(wall.position);
        side.AddComponent<BoxCollider2D>().SetSize(wall.size);
    }

    GameObject& dieObject = GameObject::Create("Die", &tray.transform());
    auto& face = dieObject.AddComponent<SpriteRenderer>();
    face.sprite = Sprites::Load("Dice/dice_5");
    face.size = Vector2{0.9f, 0.9f};
    face.sortingOrder = 1;
    auto& body = dieObject.AddComponent<Rigidbody2D>();
    // Without gravity the die does not drop to the bottom wall; drag and bounces bring it to rest.
    body.SetGravityScale(0);
    body.SetDrag(1.2f);
    body.SetAngularDrag(1.5f);
    auto& collider = dieObject.AddComponent<CircleCollider2D>();
    // Half of the 0.9 face, so the circle touches the middle of each side of the sprite.
    collider.SetRadius(0.45f);
    collider.SetBounciness(0.6f);
    ThrowDie(body);

    Button& again = UIFactory::CreateButton("ThrowButton", canvas, "Throw", Sprites::Load("UI/btn_roll"));
    again.rectTransform().Place({1, 0}, {300, 100}, {-20, 24});
    // A click may come after the body is gone, so the listener asks a handle each time; the sound
    // plays either way.
    Handle<Rigidbody2D> die(body);
    again.onClick.AddListener([die] {
        if (Rigidbody2D* rigidbody = die.Get()) ThrowDie(*rigidbody);
        AudioHelper::Play(Fx::dice_roll);
    });
}

} // namespace

// Children added later draw over earlier ones. The bands leave 10 pixels between them: Languages
// ends at 110 + 470 = 580 and Widgets starts at 590.
void GalleryScene::Build()
{
    GameObject& canvas = UIFactory::CreateCanvas("Gallery", 10);
    Text& title = UIFactory::CreateText("Heading", canvas.transform(), "Brindo toolkit", 56);
    title.color = Palette::CORAL;
    title.fontStyle = FontStyle::Bold;
    title.alignment = TextAnchor::MiddleCenter;
    title.rectTransform().Place({0.5f, 1}, {1000, 100}, {0, -6});
    BuildLanguages(canvas.transform());
    BuildWidgets(canvas.transform());
    BuildEasings(canvas.transform());
    BuildSounds(canvas.transform());
    BuildTray(canvas.transform());
    GalleryTabCard::Build(canvas.transform());
    GalleryWidgetsCard::Build(canvas.transform());
}

} // namespace brindo
