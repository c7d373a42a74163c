/*
 * Picks the graphic on the component's own object as the one to colour.
 */
#include "ui/ChangeColorByToggleValue.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace brindo {

Graphic* ChangeColorByToggleValue::TargetGraphic() const { return GetComponent<Graphic>(); }

} // namespace brindo
