// ToggleConvertLabelColor: colours a graphic (a toggle's label, say) by the
// value of the toggle on its object.
#pragma once

#include "ui/ToggleColorBinding.h"

namespace brindo {

class ToggleConvertLabelColor : public ToggleColorBinding {
public:
    Handle<Graphic> targetGraphic;

protected:
    [[nodiscard]] Toggle* SourceToggle() const override;
    [[nodiscard]] Graphic* TargetGraphic() const override { return targetGraphic.Get(); }
};

} // namespace brindo
