// AppHelper: applies the saved settings at start-up.
#include "apphelpers/AppHelper.h"

#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "apphelpers/AudioHelper.h"
#include "apphelpers/ConfigHelper.h"

namespace brindo {

// Carries the saved volumes and vibration switch from ConfigHelper into the audio and haptics
// layers and sets the frame rate; quitting and destroying are plain forwards.
void AppHelper::Initialize()
{
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    AudioHelper::SetBgmVolume(ConfigHelper::MusicVolume());
    AudioHelper::SetFxVolume(ConfigHelper::SfxVolume());
    // Current() is asked for only after HasCurrent(), so start-up simply skips this setting
    // without haptics.
    if (Haptics::HasCurrent()) Haptics::Current().SetActive(ConfigHelper::Vibration());
}

void AppHelper::Quit() { Application::Quit(); }

void AppHelper::Destroy(GameObject& object) { GameObject::Destroy(object); }

void AppHelper::Destroy(Component& component) { GameObject::Destroy(component); }

} // namespace brindo
