#include "ui/ToggleConvertLabelColor.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace brindo {

Toggle* ToggleConvertLabelColor::SourceToggle() const { return GetComponent<Toggle>(); }

} // namespace brindo
