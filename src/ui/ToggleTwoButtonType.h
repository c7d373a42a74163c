// ToggleTwoButtonType: a choice between two toggles (left and right). On
// each new value of a toggle (a repeat of its last value is dropped) its
// label takes the select or deselect colour and the value is published on
// that side's stream; both streams complete when the component is destroyed.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

#include <optional>

namespace brindo {

class Text;
class Toggle;

enum class ToggleSide { left = 0, right = 1 };

class ToggleTwoButtonType : public Component {
public:
    Handle<Toggle> _leftToggle;
    Handle<Text> _leftToggleLabel;
    Handle<Toggle> _rightToggle;
    Handle<Text> _rightToggleLabel;
    Color _selectTextColor = Color::White();
    Color _deselectTextColor = Color::White();

    [[nodiscard]] Observable<bool> LeftToggleStateObservable() const { return _left.stream.AsObservable(); }
    [[nodiscard]] Observable<bool> RightToggleStateObservable() const { return _right.stream.AsObservable(); }
    // Colours both labels and turns the chosen toggle on and the other off.
    void SetState(ToggleSide side);

    void Start() override;
    void OnDestroy() override;

private:
    struct Side {
        Subject<bool> stream;
        std::optional<bool> last;
    };

    void OnLeftChanged(bool isOn) { Changed(_left, _leftToggleLabel.Get(), isOn); }
    void OnRightChanged(bool isOn) { Changed(_right, _rightToggleLabel.Get(), isOn); }
    void Changed(Side& side, Text* label, bool isOn);
    void Colour(Text* label, bool selected) const;

    Side _left;
    Side _right;
};

} // namespace brindo
