// The device identifier from the network interfaces and the machine id.
#include "services/DeviceUniqueIdentifier.h"

#include "platform/crypto/Md5.h"
#include "toolkit/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace brindo {
namespace {

namespace fs = std::filesystem;

constexpr const char* TAG = "DeviceUniqueIdentifier";

DeviceUniqueIdentifier::Sources& TheSources()
{
    static DeviceUniqueIdentifier::Sources sources;
    return sources;
}

std::string ReadWord(const fs::path& file)
{
    std::ifstream stream(file);
    std::string word;
    stream >> word;
    return word;
}

bool IsLoopback(const fs::path& interface)
{
    // 772 is the kernel's hardware type of a loopback device (ARPHRD_LOOPBACK).
    return interface.filename() == "lo" || ReadWord(interface / "type") == "772";
}

// The interface folders in name order (files such as bonding_masters are no
// interfaces); nothing (logged) when the folder cannot be read.
std::vector<fs::path> Interfaces()
{
    std::vector<fs::path> interfaces;
    std::error_code error;
    fs::directory_iterator entry(TheSources().networkInterfaceFolder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code notFolder;
        if (fs::is_directory(entry->path(), notFolder)) interfaces.push_back(entry->path());
    }
    if (error) {
        Log::Warning(TAG, "No android.permission.ACCESS_WIFI_STATE.");
        return {};
    }
    std::sort(interfaces.begin(), interfaces.end());
    return interfaces;
}

} // namespace

void DeviceUniqueIdentifier::SetSources(Sources sources) { TheSources() = std::move(sources); }

void DeviceUniqueIdentifier::GetUniqueIdentifier(UniqueIdentifierDelegate callback)
{
    GetAndroidIdentifier(std::move(callback));
}

void DeviceUniqueIdentifier::GetAndroidIdentifier(UniqueIdentifierDelegate callback)
{
    const std::string address = HardwareAddress();
    if (!address.empty() && address != UnsupportMacAddress) {
        callback(ToMd5(address));
        return;
    }
    const AdvertisingIdentifierSource& advertising = TheSources().advertisingIdentifier;
    const bool asked = advertising && advertising([callback](const std::string& identifier) {
        callback(identifier.empty() ? PlatformDeviceIdentifier() : identifier);
    });
    if (!asked) callback(PlatformDeviceIdentifier());
}

std::string DeviceUniqueIdentifier::ToMd5(std::string_view text) { return Md5::Hex(text).value_or(""); }

std::string DeviceUniqueIdentifier::HardwareAddress()
{
    for (const fs::path& interface : Interfaces()) {
        if (!IsLoopback(interface)) return ReadWord(interface / "address");
    }
    return {};
}

std::string DeviceUniqueIdentifier::PlatformDeviceIdentifier()
{
    for (const std::string& file : TheSources().machineIdFiles) {
        if (std::string identifier = ReadWord(file); !identifier.empty()) return identifier;
    }
    Log::Warning(TAG, "this machine has no machine identifier");
    return {};
}

} // namespace brindo
