// ToggleArray: a row of toggles with a text each (parallel arrays). On each
// new value of a toggle (a repeat of its last value is dropped) its text
// takes the select or deselect colour and the value is published on that
// toggle's stream. Disabling the component drops every subscriber of the
// streams; destroying it completes them.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brindo {

class Text;
class Toggle;

class ToggleArray : public Component {
public:
    std::vector<Handle<Toggle>> _toggleArr;
    std::vector<Handle<Text>> _toggleTextArr;
    Color _selectTextColor = Color::White();
    Color _deselectTextColor = Color::White();

    // The stream of toggle `index`'s values.
    [[nodiscard]] Observable<bool> ToggleStateObservable(int index);
    // Colours every text and turns toggle `index` on and every other off.
    void SetState(int index);
    // Sets the texts in order (extra texts are ignored).
    void SetContentText(const std::vector<std::string>& texts);
    // Drops every earlier subscriber of the streams, then subscribes the action to each of them.
    void SetSubscribeEvent(std::function<void(bool)> action);
    // The same, with the index of the toggle whose value it is.
    void SetSubscribeEventAsIndex(std::function<void(bool, int)> action);

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Stream {
        Subject<bool> subject;
        std::optional<bool> last;
    };

    [[nodiscard]] Stream& StreamAt(std::size_t index);
    void OnToggleChanged(std::size_t index, bool isOn);
    void Colour(std::size_t index, bool selected) const;
    void DropSubscribers();

    std::vector<Stream> _streams;
    std::vector<Subscription> _subscriptions;
};

} // namespace brindo
