// PausePopupLayout: builds the pause popup and wires its controller.
#include "screens/PausePopupLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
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
    // Created with no term, because the controller writes the figure itself at each push; a
    // translated term would compete with it for the label.
    Text& value = PopupParts::Label(plate, name, "", 76, Palette::INK);
    value.fontStyle = FontStyle::Bold;
    value.alignment = TextAnchor::MiddleCenter;
    // The caption hangs from the plate's top and the value stands on its bottom. Sideways, centres
    // at -200 and 200 with a width of 360 cover -380 to -20 and 20 to 380, which leaves 40 between
    // the columns and stays inside the 800 wide plate.
    value.rectTransform().Place({0.5f, 0}, {360, 100}, {x, 24});
    return value;
}

} // namespace

GameObject& PausePopupLayout::Build(Transform* parent)
{
    [[maybe_unused]] auto [root, blind, card, title, controller] =
        PopupParts::Frame<PausePopupController>("PausePopup", parent, 1150, "PAUSE/TITLE");

    Image& plate = UIFactory::CreateImage("InfoPlate", card, Sprites::Load("UI/panel_inset"));
    plate.type = ImageType::Sliced;
    plate.rectTransform().Place({0.5f, 1}, {800, 200}, {0, -160});
    controller.playTimeText = &InfoColumn(plate.transform(), "PlayTimeText", "PAUSE/TIME_LEFT", -200);
    controller.totalScoreText = &InfoColumn(plate.transform(), "TotalScoreText", "PAUSE/SCORE", 200);

    // The same controller can be passed for the sound controls because it derives from the sound
    // settings popup's controller.
    PopupParts::SoundSettings(card, controller, 400);
    controller.tutorialButton = &PopupParts::WideButton(card, "TutorialButton", "COMMON/HOW_TO_PLAY", 210);
    // MatchReplayer finds this button and "BtnResume" by their object names when it replays a
    // finish or a resume, so renaming either here means changing it there too. The two stand at
    // mirrored offsets on either side of the middle.
    controller.finishButton =
        &PopupParts::BottomButton(card, "FinishButton", "PAUSE/FINISH", "UI/btn_light", -PopupParts::SIDE_X);
    controller.btnResume = &PopupParts::BottomButton(card, "BtnResume", "PAUSE/RESUME", "UI/btn_primary", PopupParts::SIDE_X);
    return PopupParts::Finish(root);
}

} // namespace brindo
