// AnimationEventObserver: a keyed hub for animation events. Animation clips
// call OnAnimationEvent(key) at their marked frames; game code registers an
// action per key, or waits for the next event of a key.
#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace brindo {

class AnimationEventObserver : public Component {
public:
    // Adds the action for the key; a key already present is refused (and
    // logged), returning false.
    bool Register(const std::string& key, std::function<void()> action);
    // Removes the key's action; a missing key is logged.
    void Unregister(const std::string& key);
    [[nodiscard]] bool IsRegistered(const std::string& key) const;

    // Called by animation events: runs the key's action if there is one.
    void OnAnimationEvent(const std::string& key);

    // Completes on the first frame after the key's next event, looking once
    // per frame after the late update; the key is unregistered however the
    // wait ends. Ends as cancelled with the token or with this observer. A
    // key that is already registered fails the task with ArgumentException
    // (it would never be told of the event).
    Task<> WaitForEventAsync(std::string key, CancellationToken cancellation = {});
    // The same, to be started as a routine of a component.
    Task<> WaitForEvent(std::string key);

private:
    std::unordered_map<std::string, std::function<void()>> _eventHandlerDic;
};

} // namespace brindo
