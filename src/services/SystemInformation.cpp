// Device facts from the kernel, /proc and /sys.
#include "services/SystemInformation.h"

#include "platform/device/Application.h"
#include "platform/locale/ProcessLocale.h"

#include <algorithm>
#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace brindo {
namespace {

// The value of the first line "key<sep>value" of a file, trimmed of spaces and quotes.
std::string ReadValue(const char* file, std::string_view key, char separator)
{
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (!line.starts_with(key)) continue;
        const std::size_t at = line.find(separator, key.size());
        if (at == std::string::npos) continue;
        const std::size_t first = line.find_first_not_of(" \t\"", at + 1);
        const std::size_t last = line.find_last_not_of(" \t\"");
        return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
    }
    return {};
}

std::string ReadLine(const char* file)
{
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

} // namespace

SystemLanguage SystemInformation::Language() { return ProcessLocale::Language(); }

RuntimePlatform SystemInformation::Platform() { return RuntimePlatform::LinuxPlayer; }

std::string SystemInformation::OSName()
{
    utsname name{};
    std::string text = ::uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "Linux";
    if (const std::string release = ReadValue("/etc/os-release", "PRETTY_NAME", '='); !release.empty()) {
        text += " (" + release + ")";
    }
    return text;
}

int SystemInformation::GraphicsMemorySize() { return 0; }

int SystemInformation::SystemMemorySize()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string SystemInformation::ProcessorType() { return ReadValue("/proc/cpuinfo", "model name", ':'); }

int SystemInformation::ShaderLevel() { return 0; }

bool SystemInformation::FlagShadow() { return false; }

std::string SystemInformation::EngineVersion() { return Application::Version(); }

std::string SystemInformation::DeviceModel()
{
    std::string model = ReadLine("/sys/devices/virtual/dmi/id/product_name");
    if (model.empty()) {
        utsname name{};
        if (::uname(&name) == 0) model = name.machine;
    }
    return ToDeviceModel(model);
}

std::string SystemInformation::ToDeviceModel(std::string_view modelName)
{
    std::string model(modelName);
    std::replace(model.begin(), model.end(), ' ', '_');
    return model;
}

bool SystemInformation::IsCountry(SystemLanguage language) { return Language() == language; }

bool SystemInformation::IsMobileDevice() { return IsAndroid() || IsIPhone(); }

bool SystemInformation::IsAndroid() { return Platform() == RuntimePlatform::Android; }

bool SystemInformation::IsIPhone() { return Platform() == RuntimePlatform::IPhonePlayer; }

} // namespace brindo
