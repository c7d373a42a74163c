// ChangeColorByToggleValue: colours the graphic on its own object by the
// value of a toggle elsewhere.
#pragma once

#include "ui/ToggleColorBinding.h"

namespace brindo {

class ChangeColorByToggleValue : public ToggleColorBinding {
public:
    Handle<Toggle> targetToggle;

protected:
    [[nodiscard]] Toggle* SourceToggle() const override { return targetToggle.Get(); }
    [[nodiscard]] Graphic* TargetGraphic() const override;
};

} // namespace brindo
