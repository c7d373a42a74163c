// CanvasGroup: opacity and interaction for a whole subtree. Its alpha
// multiplies every graphic below it; with blocksRaycasts off nothing below
// it is hit by touches; with interactable off the controls below it stop
// reacting (they still catch touches). A group with ignoreParentGroups
// starts afresh instead of combining with the groups above it.
#pragma once

#include "platform/engine/SceneChanges.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/tween/IColorTweenTarget.h"

namespace brindo {

class GameObject;

class CanvasGroup : public UIBehaviour, public IColorTweenTarget {
public:
    float alpha = 1;
    Tracked<bool> interactable{true};
    Tracked<bool> blocksRaycasts{true};
    Tracked<bool> ignoreParentGroups{false};

    // Whether the enabled groups on the object and above it allow interaction.
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    // Whether the enabled groups on the object and above it let touches reach it.
    [[nodiscard]] static bool AllowsRaycasts(const GameObject& object);

    [[nodiscard]] Color GetTweenColor() const override { return Color::White().WithAlpha(alpha); }
    void SetTweenColor(Color color) override { alpha = color.a; }
};

} // namespace brindo
