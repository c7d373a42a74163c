// PausePopupLayout: builds the pause popup and wires its controller.
#include "screens/PausePopupLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/PausePopupController.h"
#include "screens/PopupParts.h"

namespace brindo {
namespace {

// A caption over a big value, in one half of the info plate.
Text& InfoColumn(Transform& plate, const std::string& name, const std::string& term, float x)
{
    Text& caption = PopupParts::Label(plate, name + "Caption", term, 40, Palette::SLATE);
    caption.alignment = TextAnchor::MiddleCenter;
    caption.rectTransform().Place({0.5f, 1}, {360, 60}, {x, -30});
    Text& value = PopupParts::Label(plate, name, "", 76, Palette::INK);
    value.fontStyle = FontStyle::Bold;
    value.alignment = TextAnchor::MiddleCenter;
    value.rectTransform().Place({0.5f, 0}, {360, 100}, {x, 24});
    return value;
}

} // namespace

GameObject& PausePopupLayout::Build(Transform* parent)
{
    GameObject& root = PopupParts::Root("PausePopup", parent);
    PopupParts::Blind(root);
    RectTransform& card = PopupParts::Card(root, {PopupParts::CARD_WIDTH, 1150});
    auto& controller = root.AddComponent<PausePopupController>();
    PopupParts::Title(card, "PAUSE/TITLE");

    Image& plate = UIFactory::CreateImage("InfoPlate", card, Sprites::Load("UI/panel_inset"));
    plate.type = ImageType::Sliced;
    plate.rectTransform().Place({0.5f, 1}, {800, 200}, {0, -160});
    controller.playTimeText = &InfoColumn(plate.transform(), "PlayTimeText", "PAUSE/TIME_LEFT", -200);
    controller.totalScoreText = &InfoColumn(plate.transform(), "TotalScoreText", "PAUSE/SCORE", 200);

    controller.sfxSlider = &PopupParts::VolumeSlider(
        PopupParts::SettingRow(card, "SoundRow", "UI/icon_sound_on", "SETTINGS/SOUND", 400), "SfxSlider");
    controller.musicSlider = &PopupParts::VolumeSlider(
        PopupParts::SettingRow(card, "MusicRow", "UI/icon_music_on", "SETTINGS/MUSIC", 530), "MusicSlider");
    RectTransform& vibrationRow = PopupParts::SettingRow(card, "VibrationRow", "UI/icon_vibration_on",
                                                         "SETTINGS/VIBRATION", 660);
    controller.vibrateToggle = &PopupParts::Switch(vibrationRow, "VibrateToggle");
    controller.imageVibrateOff = &PopupParts::VibrationOffMark(vibrationRow);

    Button& tutorial = PopupParts::TextButton(card, "TutorialButton", "COMMON/HOW_TO_PLAY", "UI/btn_secondary");
    tutorial.rectTransform().Place({0.5f, 0}, {780, 130}, {0, 210});
    controller.tutorialButton = &tutorial;
    Button& finish = PopupParts::TextButton(card, "FinishButton", "PAUSE/FINISH", "UI/btn_light");
    finish.rectTransform().Place({0.5f, 0}, PopupParts::BUTTON_SIZE, {-200, 60});
    controller.finishButton = &finish;
    Button& resume = PopupParts::TextButton(card, "BtnResume", "PAUSE/RESUME");
    resume.rectTransform().Place({0.5f, 0}, PopupParts::BUTTON_SIZE, {200, 60});
    controller.btnResume = &resume;
    return PopupParts::Finish(root);
}

} // namespace brindo
