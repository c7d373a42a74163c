// DeviceUniqueIdentifier: a stable identifier of this machine. It is the MD5
// of the first network interface's hardware address (loopback skipped, by
// interface name); without a usable address, the platform's advertising
// identifier when it has one, else the machine identifier (machine-id).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brindo {

class DeviceUniqueIdentifier {
public:
    // The address systems report when apps may not read the real one.
    static constexpr const char* UnsupportMacAddress = "02:00:00:00:00:00";

    using UniqueIdentifierDelegate = std::function<void(const std::string&)>;
    // Asks for the advertising identifier: returns false when the platform has
    // none at all; otherwise calls deliver once, later, with the identifier
    // (empty when the user withholds it).
    using AdvertisingIdentifierSource = std::function<bool(UniqueIdentifierDelegate deliver)>;

    // Where the identifier comes from; tests point these at folders and files of their own.
    struct Sources {
        std::string networkInterfaceFolder = "/sys/class/net";
        // Tried in order; the first that holds a word is the machine identifier.
        std::vector<std::string> machineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
        // A desktop has no advertising identifier.
        AdvertisingIdentifierSource advertisingIdentifier;
    };
    static void SetSources(Sources sources);

    // Same as GetAndroidIdentifier.
    static void GetUniqueIdentifier(UniqueIdentifierDelegate callback);
    // Calls callback exactly once with the identifier, at once or later on the frame loop.
    static void GetAndroidIdentifier(UniqueIdentifierDelegate callback);

    // The MD5 of the text's UTF-8 bytes, 32 lower-case hex digits.
    [[nodiscard]] static std::string ToMd5(std::string_view text);

    // The hardware address of the first interface other than loopback, as the system writes it; empty when none.
    [[nodiscard]] static std::string HardwareAddress();
    // The machine identifier; empty when no file holds one.
    [[nodiscard]] static std::string PlatformDeviceIdentifier();
};

} // namespace brindo
