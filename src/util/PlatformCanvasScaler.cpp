/*
 * Writes a preset's size and match mode into the canvas scaler on its own object; applying another
 * preset replaces all three values.
 */
#include "util/PlatformCanvasScaler.h"

#include "platform/engine/GameObject.h"
#include "util/EngineExtension.h"

namespace brindo {

void PlatformCanvasScaler::Apply(const PlatformScaler& preset)
{
    CanvasScaler& scaler = EngineExtension::GetOrAddComponent<CanvasScaler>(gameObject());
    scaler.referenceResolution = {static_cast<float>(preset.Width), static_cast<float>(preset.Height)};
    scaler.screenMatchMode = preset.MatchMode;
}

} // namespace brindo
