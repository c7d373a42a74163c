// VideoCrossPromotion: one promotional video on the title page. It picks the
// first game of the spread video list, downloads the game's video once into
// the cache, waits until the app has run long enough for video promotions,
// and then fades in and plays it (looping) in a 191 × 255 render texture; a
// tap opens the game's link. A video that does not download or decode leaves
// the view hidden (logged). Stop fades it out and stops the player; it runs
// when the view is disabled and when the title page is popped.
#pragma once

#include "promotion/CampaignDescriptionSpreadController.h"
#include "promotion/CrossPromotionBase.h"
#include "services/CampaignData.h"

#include <functional>
#include <optional>
#include <string>

namespace brindo {

class Button;
class CanvasGroup;
class GameObject;
class RawImage;
class Text;
class VideoPlayer;

class VideoCrossPromotion : public CrossPromotionBase {
public:
    static constexpr const char* TAG = "VideoCrossPromotion";
    static constexpr int TARGET_WIDTH = 191;
    static constexpr int TARGET_HEIGHT = 255;
    static constexpr const char* NOT_PLAYED_LONG_ENOUGH = "동영상 프로모션을 재생 할 수 있는 플레이 시간이 안됬음.";

    CampaignDescriptionSpreadController campaignDescriptionSpreadController;
    GameObject* rootObj = nullptr;
    RawImage* videoImage = nullptr;
    VideoPlayer* videoPlayer = nullptr;
    Button* button = nullptr;
    Text* titleText = nullptr;
    CanvasGroup* canvasGroup = nullptr;

    void Awake() override;
    void OnDisable() override;

    // The fade action when one is set, else the canvas group's opacity (0..1).
    void SetFadeAnimation(float value);
    void OverrideFadeAction(std::function<void(float)> overrideAction) { _hookingCanvasFadeAction = std::move(overrideAction); }
    void ClearFadeAction() { _hookingCanvasFadeAction = nullptr; }
    void Stop();
    void OnSingleButtonClick();

    [[nodiscard]] const std::optional<CampaignAppDescription>& PickedApp() const { return _pickedVideoAppsData; }

protected:
    bool GetAppList() override;
    Task<> ShowAppList() override;

private:
    Task<> DownloadPromotionSourceRoutine(std::string appName, std::string url);
    void SetVideoPlayer();
    // Hides the view after a video that could not be shown.
    void GiveUp(const std::string& why);

    CampaignAppList _campaignAppDescs;
    std::optional<CampaignAppDescription> _pickedVideoAppsData;
    std::function<void(float)> _hookingCanvasFadeAction;
    std::string _loadLocalPath;
};

} // namespace brindo
