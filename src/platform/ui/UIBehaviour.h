// UIBehaviour: the base of interface components; they live on objects made
// with a RectTransform (GameObject::Create<RectTransform>).
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

#include <cassert>

namespace brindo {

class UIBehaviour : public Component {
public:
    [[nodiscard]] RectTransform& rectTransform() const
    {
        assert(dynamic_cast<RectTransform*>(&transform()) != nullptr &&
               "an interface component needs a RectTransform: create its object with GameObject::Create<RectTransform>");
        return static_cast<RectTransform&>(transform());
    }
};

} // namespace brindo
