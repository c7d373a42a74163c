// SystemInformation: read-only facts about the device the game runs on.
#pragma once

#include "platform/locale/SystemLanguage.h"

#include <string>
#include <string_view>

namespace brindo {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class SystemInformation {
public:
    [[nodiscard]] static SystemLanguage Language();
    [[nodiscard]] static RuntimePlatform Platform();
    // "Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))"
    [[nodiscard]] static std::string OSName();
    // Megabytes; 0, since the software renderer has no memory of its own.
    [[nodiscard]] static int GraphicsMemorySize();
    // Megabytes of main memory.
    [[nodiscard]] static int SystemMemorySize();
    [[nodiscard]] static std::string ProcessorType();
    // 0: the software renderer runs no shaders.
    [[nodiscard]] static int ShaderLevel();
    [[nodiscard]] static bool FlagShadow();
    [[nodiscard]] static std::string EngineVersion();
    // The machine's model name with every space replaced by "_".
    [[nodiscard]] static std::string DeviceModel();
    // A model name as DeviceModel writes it.
    [[nodiscard]] static std::string ToDeviceModel(std::string_view modelName);

    [[nodiscard]] static bool IsCountry(SystemLanguage language);
    [[nodiscard]] static bool IsMobileDevice();
    [[nodiscard]] static bool IsAndroid();
    [[nodiscard]] static bool IsIPhone();
};

} // namespace brindo
