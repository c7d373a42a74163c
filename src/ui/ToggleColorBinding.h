// ToggleColorBinding: the base of the components that colour one graphic by
// a toggle's value, from the start and on every change.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace brindo {

class Graphic;
class Toggle;

class ToggleColorBinding : public Component {
public:
    Color isOnColor = Color::White();
    Color isOffColor = Color::White();

    void Start() override;

protected:
    [[nodiscard]] virtual Toggle* SourceToggle() const = 0;
    [[nodiscard]] virtual Graphic* TargetGraphic() const = 0;

private:
    void Apply(bool isOn);
};

} // namespace brindo
