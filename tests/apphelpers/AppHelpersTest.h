// Test support for the app helpers: a fresh preference store in a folder of
// its own, the audio switches back at their start values, the log captured,
// and the folders of the generated sounds and the haptic presets.
#pragma once

#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "apphelpers/AudioHelper.h"
#include "toolkit/Log.h"
#include "toolkit/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace brindo::testing {

inline const std::filesystem::path SOUNDS = BRINDO_SOUNDS_DIR;
inline const std::filesystem::path HAPTICS = BRINDO_HAPTICS_DIR;

// The preference store of a first launch, in a folder removed afterwards.
class FreshPreferences {
public:
    FreshPreferences()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Application::SetDataDirectory(folder.string());
        PlayerPrefs::Load();
    }
    ~FreshPreferences() { std::filesystem::remove_all(folder); }
    FreshPreferences(const FreshPreferences&) = delete;
    FreshPreferences& operator=(const FreshPreferences&) = delete;

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("brindo-screens-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// Switches the sound back on and forgets the last music. Make it before the
// audio manager, so switching on plays nothing.
struct AudioSwitchesReset {
    AudioSwitchesReset()
    {
        AudioHelper::SetActive(true);
        AudioHelper::SetBgmActive(true);
        AudioHelper::SetFxActive(true);
        AudioHelper::SetLastPlayedBgm(Bgm::None);
    }
};

// Every log line from Verbose up, captured instead of echoed, while it lives.
struct CapturedLog : LogCapture {
    CapturedLog()
    {
        Log::SetLevel(Log::LogLevel::Verbose);
        Debug::SetEchoToStandardError(false);
    }
    ~CapturedLog()
    {
        Debug::SetEchoToStandardError(true);
        Log::SetLevel(Log::LogLevel::None);
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
};

} // namespace brindo::testing
