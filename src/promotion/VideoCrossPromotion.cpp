// VideoCrossPromotion: download, wait for the running time, prepare, fade in and play.
#include "promotion/VideoCrossPromotion.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "promotion/CampaignCache.h"
#include "promotion/CampaignHelper.h"
#include "services/ServerConnector.h"
#include "toolkit/Log.h"

namespace brindo {

void VideoCrossPromotion::Awake()
{
    SetFadeAnimation(0);
    if (rootObj != nullptr) rootObj->SetActive(false);
    if (button != nullptr) button->onClick.AddListener([this] { OnSingleButtonClick(); });
}

void VideoCrossPromotion::OnDisable() { Stop(); }

void VideoCrossPromotion::SetFadeAnimation(float value)
{
    // A set hook replaces the canvas group's fade; the two are not applied together.
    if (_hookingCanvasFadeAction) {
        _hookingCanvasFadeAction(value);
    } else if (canvasGroup != nullptr) {
        canvasGroup->alpha = value;
    }
}

void VideoCrossPromotion::Stop()
{
    // During a download the state is RequestPromotionApps, so Stop returns at once and leaves the
    // player alone.
    if (_promotionState != PromotionState::ResponsePromotionData) return;
    SetFadeAnimation(0);
    if (videoPlayer != nullptr) videoPlayer->Stop();
}

void VideoCrossPromotion::OnSingleButtonClick()
{
    if (_pickedVideoAppsData) CampaignHelper::OpenLink(_pickedVideoAppsData->link);
}

bool VideoCrossPromotion::GetAppList()
{
    _campaignAppDescs = ServerConnector::Instance().GetVideoAppsData();
    if (CampaignHelper::NotNullAndAny(_campaignAppDescs)) return true;
    Log::Debug(TAG, NO_APP_DATA);
    return false;
}

Task<> VideoCrossPromotion::ShowAppList()
{
    if (!CampaignHelper::NotNullAndAny(_campaignAppDescs)) {
        Log::Debug(TAG, NO_APP_DATA);
        co_return;
    }
    campaignDescriptionSpreadController.SetCampaignListBySpreadMethod(*_campaignAppDescs);
    // The pick is read after the spread, which decides what stands in front. It is stored as a
    // copy, so the link for OnSingleButtonClick does not depend on the list staying unchanged.
    _pickedVideoAppsData = _campaignAppDescs->front();
    if (titleText != nullptr) titleText->text = _pickedVideoAppsData->name;
    if (rootObj != nullptr) rootObj->SetActive(true);
    // Show arrives here with ResponsePromotionData already set. The state is put back so that,
    // after the download, it tells whether SetVideoPlayer ran; otherwise a failed download would
    // pass for a finished one.
    _promotionState = PromotionState::RequestPromotionApps;
    Task<> downloading = DownloadPromotionSourceRoutine(_pickedVideoAppsData->name, _pickedVideoAppsData->videoUrl);
    co_await std::move(downloading);
    if (_promotionState != PromotionState::ResponsePromotionData) {
        GiveUp("the video of " + _pickedVideoAppsData->name + " did not download");
        co_return;
    }
    ServerConnector& connector = ServerConnector::Instance();
    // The running time is checked after the download, so a video fetched early is already on disk
    // when the wait ends.
    if (!connector.CanPlayVideoPromotion()) {
        Log::Debug(TAG, NOT_PLAYED_LONG_ENOUGH);
        Task<> waiting = connector.WaitForVideoCheckSeconds();
        co_await std::move(waiting);
    }
    videoPlayer->Prepare();
    // Failure has to end the wait as well, since a video that cannot be decoded would never report
    // itself prepared.
    auto settled = WaitUntil([this] { return videoPlayer->isPrepared() || videoPlayer->HasFailed(); });
    co_await settled;
    if (videoPlayer->HasFailed()) {
        GiveUp(videoPlayer->Error());
        co_return;
    }
    SetFadeAnimation(1);
    videoPlayer->Play();
    // SetVideoPlayer made the image fully transparent, which hides the still empty texture; it
    // turns opaque only once playback has been started.
    if (videoImage != nullptr) videoImage->color = Color::White();
}

// Both strings are taken by value so that they live in the coroutine's frame across the wait.
Task<> VideoCrossPromotion::DownloadPromotionSourceRoutine(std::string appName, std::string url)
{
    Task<std::optional<std::filesystem::path>> downloading = CampaignCache::DownloadVideoAsync(appName, url);
    const std::optional<std::filesystem::path> path = co_await std::move(downloading);
    // Without a path the state stays at RequestPromotionApps, which ShowAppList reads as a failed
    // download.
    if (!path) co_return;
    _loadLocalPath = path->string();
    SetVideoPlayer();
}

void VideoCrossPromotion::SetVideoPlayer()
{
    _promotionState = PromotionState::ResponsePromotionData;
    // The image and the player share one texture: what the player renders is what the image shows,
    // and shared ownership keeps it alive for both.
    auto target = std::make_shared<RenderTexture>(TARGET_WIDTH, TARGET_HEIGHT);
    if (videoImage != nullptr) {
        videoImage->color = Color::White().WithAlpha(0);
        videoImage->texture = target;
    }
    videoPlayer->url = _loadLocalPath;
    videoPlayer->targetTexture = std::move(target);
}

// The state is left alone. After a failed download the next Show therefore asks for the list
// again, while after a failed preparation it goes straight to ShowAppList.
void VideoCrossPromotion::GiveUp(const std::string& why)
{
    Log::Info(TAG, "no promotion video: " + why);
    SetFadeAnimation(0);
    if (videoPlayer != nullptr) videoPlayer->Stop();
    if (rootObj != nullptr) rootObj->SetActive(false);
}

} // namespace brindo
