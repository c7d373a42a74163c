// ToggleSwitchType: a switch drawn with an on image and label and an off
// image and label. On every change of its toggle the pair for the value
// shows (the other hides), the toggle's target graphic becomes the shown
// image, and the value is published on ToggleStateObservable, which
// completes when the component is destroyed.
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace brindo {

class Image;
class Text;
class Toggle;

class ToggleSwitchType : public Component {
public:
    Handle<Toggle> _toggle;
    Handle<Image> _onImage;
    Handle<Text> _onLabel;
    Handle<Image> _offImage;
    Handle<Text> _offLabel;

    [[nodiscard]] Observable<bool> ToggleStateObservable() const { return _state.AsObservable(); }
    // Shows the value and sets the toggle to it (which publishes it, when it changes the toggle).
    void SetState(bool isOn);

    void Start() override;
    void OnDestroy() override;

private:
    void ShowState(bool isOn);
    void OnValueChanged(bool isOn);

    Subject<bool> _state;
};

} // namespace brindo
