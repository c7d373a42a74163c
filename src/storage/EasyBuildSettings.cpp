#include "storage/EasyBuildSettings.h"

#include "platform/device/Application.h"

#ifndef BRINDO_BUNDLE_CODE
#define BRINDO_BUNDLE_CODE 1
#endif

namespace brindo {

EasyBuildSettings EasyBuildSettings::Load()
{
    return {.BundleVersion = Application::Version(), .BundleCode = BRINDO_BUNDLE_CODE};
}

std::string EasyBuildSettings::GetDisplayVersion() const { return "Ver " + BundleVersion; }

std::string EasyBuildSettings::GetDisplayBuildVersion() const
{
    return GetDisplayVersion() + " (" + std::to_string(BundleCode) + ")";
}

} // namespace brindo
